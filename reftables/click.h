// What the branches of the record buttons' click operation share: the click's failure convention
// (its Procedure), the window, and the running counter that the "NOT INDEXED" answer reads (the
// row whose box and label it disables). Used only inside the reference-table part.
#pragma once

#include "core/frm_tables.h"
#include "core/procedure.h"
#include "reftables/referrers.h"

#include <cstdint>

namespace reftables {

struct Click {
    core::Procedure& p;
    core::FrmTables& w;
    int counter = 0;
};

// Whether any row of the referrer's table names `key` in the referrer's column: one indexed Seek
// where the column has an index, else one selection with the key bound. The scratch record set
// holds the referring table meanwhile and is released after.
bool referred(Click& c, const Referrer& r, std::int32_t key);

// The update guard of a non-administrator: false (after its message) when a row refers to the
// row shown.
bool Check_Master_Update(Click& c, std::int32_t key);

// "&Delete": see deleting.cpp.
void deleteShownRow(Click& c);
// "&List": fills, shows and sizes the grid.
void Fill_Grid(Click& c);
// "&Close": the neutral layout, the main window's lists of the table rebuilt, Rs closed.
void closeStep(Click& c);

} // namespace reftables
