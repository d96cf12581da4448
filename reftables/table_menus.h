// Opening a reference table: the twenty entries of the "&Tables" menu and the "Sec&urity" menu
// each open their table whole into the program's Rs and lay the reference-table window out for
// it (Set_Up_Table_Form), which shows the window modally and returns when it is closed. The
// empty-table wizards of the log-on open the agency, officer and canine tables the same way.
#pragma once

#include <string_view>

namespace core {
class Program;
}

namespace reftables {

// The menu command of the table opened under `table` (one of the rules' names): opens it and
// shows the window; failures under the command's routine name ("MnuStates" for "&States").
void openTableWindow(core::Program& program, std::string_view table);

// Lays the window out for the table in Rs and shows it modally: the caption "Updating Table - "
// and the table's name, one row per column (the column's name as its label, its size as the box's
// length limit), the lookup combos filled and laid over their ID boxes, the security row's window
// without "&Add", "&Delete" and "&List", the key box locked.
void Set_Up_Table_Form(core::Program& program);

} // namespace reftables
