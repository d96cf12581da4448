// Short names for the main window's controls in the design tables: T(23) is Text1(23), C(4)
// Combo1(4), and so on. The layout, the properties and the tab orders are long tables of
// controls; these keep each entry to its facts and are written once for all of them.
#pragma once

#include "core/case_form_layout.h"

namespace core::refs {

constexpr Ref T(int i) {
    return {"Text1", i};
}
constexpr Ref L(int i) {
    return {"Label1", i};
}
constexpr Ref X(int i) {
    return {"Check1", i};
}
constexpr Ref C(int i) {
    return {"Combo1", i};
}
constexpr Ref LB(int i) {
    return {"List1", i};
}
constexpr Ref F2(int i) {
    return {"Frame2", i};
}
constexpr Ref CR(int i) {
    return {"CmdRecords", i};
}
// A control that is not in an array.
constexpr Ref one(std::string_view n) {
    return {n, -1};
}

} // namespace core::refs
