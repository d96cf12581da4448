// The main window's lists and combos that show a reference table, rebuilt from the table as it
// stands when the reference-table window closes: the case form's check-box lists and lookup
// combos whose case column refers to the table (the case sections say which), and the log-on
// frame's officer and canine lists. Each holds one entry per row, the row's ID as item data.
#pragma once

#include <string_view>

namespace core {
class FrmMain;
class Procedure;
} // namespace core

namespace reftables {

// Rebuilds every control of the main window that lists `table`, each from the table opened
// afresh into the scratch record set, which is closed after each; steps of `p`.
void rebuildMainLists(core::Procedure& p, core::FrmMain& main, std::string_view table);

} // namespace reftables
