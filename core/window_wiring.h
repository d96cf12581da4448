// What the program's parts attach to its windows. A part's attach (called once, by the wiring
// point, before anything starts) adds here what connects its handlers to a window; the program
// runs them in order on each window right after making it, before the window loads.
#pragma once

#include <functional>
#include <vector>

namespace core {

class FrmMain;
class FrmTables;
class FrmSplash;
class FrmAbout;

struct WindowWiring {
    std::vector<std::function<void(FrmMain&)>> frmMain;
    std::vector<std::function<void(FrmTables&)>> frmTables;
    std::vector<std::function<void(FrmSplash&)>> frmSplash;
    std::vector<std::function<void(FrmAbout&)>> frmAbout;
};

} // namespace core
