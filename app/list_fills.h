// The fills of the main window's lists and combos from the reference tables: Populate and
// PopulateCombo, the one fill they and start-up share, and start-up's fill of every lookup list
// and lookup combo in its fixed order. The caller opens the reference table whole into the
// scratch record set LookupRs; the fill reads it from its first row to its last and closes it.
#pragma once

#include "platform/controls/combo_box.h"
#include "platform/controls/list_box.h"
#include "platform/dao/recordset.h"

namespace core {
class FrmMain;
class Procedure;
} // namespace core

namespace app {

// What an entry shows of a row: one column, or two joined by a tab character.
struct DisplayColumns {
    int first = 1;
    int second = -1; // -1: none
};

// The one fill, each action a step of `p`: the control is cleared; `rs` is moved to its last
// and first rows (an empty table fails there with "no current record", which the convention
// rides over); one entry is added per row with the row's ID (column 0) as the item data of the
// entry just added, wherever a sorted control placed it; `rs` is closed. An empty (Null) value
// shows as empty text, and every row is added however many the table has.
void fillFromLookup(core::Procedure& p, dao::Recordset& rs, controls::ListBox& list,
                    DisplayColumns shown);
void fillFromLookup(core::Procedure& p, dao::Recordset& rs, controls::ComboBox& combo,
                    DisplayColumns shown);

// List1(index) from LookupRs: text column 1, item data column 0; LookupRs closed.
void Populate(core::FrmMain& main, int index);
// Combo1(index) from LookupRs: text column 4 for the arresting officer's combo (7, filled from
// TblOfficer), column 1 for every other one; item data column 0; LookupRs closed.
void PopulateCombo(core::FrmMain& main, int index);

// Start-up's lookup fills, as steps of its procedure: every list of the case form, the log-on
// frame's officer and canine combos and every lookup combo, each from its reference table
// opened afresh into LookupRs, in their fixed order.
void fillLookupLists(core::Procedure& p, core::FrmMain& main);

} // namespace app
