// The list grid of the reference-table window: "&List" lists every row of the open table in the
// grid over the window, the IDs of the lookup columns shown by the name they refer to (the raw ID
// when no row has it) and a password column left empty; a double-click on a row shows that row
// in the boxes and hides the grid again.
#pragma once

namespace core {
class FrmTables;
}

namespace reftables {

void MSFlexGrid1_DblClick(core::FrmTables& w);

} // namespace reftables
