// The start-up procedure that prepares the main window from the database: it opens the
// database, fills the lists and combos from the reference tables, binds captions and lengths
// to the columns, marks the required fields, lays the lookup combos over their ID boxes and
// sets the first tab order.
#pragma once

namespace core {
class Program;
class FrmMain;
} // namespace core

namespace app {

void Start_Up(core::Program& program, core::FrmMain& main);

} // namespace app
