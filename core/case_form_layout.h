// The design of the main window as data: the ten tabs of the case form, where every control
// lies (tab page or container, position and size in twips), its design caption, tooltip,
// colour and state, the rules of the main tab, the order of the controls outside the tabs in
// the window's tab sequence, and the menus. One table per kind of fact; the main window reads
// them all in one builder, so the design is written down once.
#pragma once

#include "platform/controls/control.h"

#include <span>
#include <string_view>

namespace caseform {

// The controls of the main window, by their names. An array member is named with its index.
enum class Name {
    None, // the form itself, as a container
    SSTab1,
    Text1,
    Label1,
    Check1,
    Combo1,
    List1,
    Frame2,
    Line1,
    CmdRecords,
    Text2,
    List2,
    List3,
    Calendar1,
    FraCaseNo,
    Command2,
    Frame1,
    Combo2,
    TxtPassword,
    Command1,
    Label2,
    CMDialog1,
};

struct Ref {
    Name name = Name::None;
    int index = -1; // -1 for a control that is not in an array
    friend bool operator==(const Ref&, const Ref&) = default;
};

inline constexpr int kTabCount = 10;
// The captions of SSTab1's tabs, tab 0 first.
std::span<const std::string_view> tabCaptions();
// Tabs are shown in two rows.
inline constexpr int kTabsPerRow = 5;

// Where a control lies: on the form, on a page of SSTab1, or inside a frame.
struct Where {
    Ref container; // Name::None: the form
    int tab = -1;  // the page, when the container is SSTab1
};

struct Placement {
    Ref control;
    Where where;
    float left, top, width, height;
};
// Every control but the lines, the common dialog and the menus, in the order the window creates
// them: a control created later lies in front of one created earlier, so each ID box comes
// before the combo laid over it and a label lying behind its box comes before the box.
std::span<const Placement> placements();

// The main window's client area and the record command bar's row.
inline constexpr float kClientWidth = 9600;
inline constexpr float kClientHeight = 6720;

struct Caption {
    Ref control;
    std::string_view text;
};
// Design captions of labels, check boxes, frames and buttons (the field labels are blank until
// start-up binds them to the columns; the check boxes carry a placeholder).
std::span<const Caption> captions();

struct ToolTip {
    Ref control;
    std::string_view text;
};
std::span<const ToolTip> toolTips();

// Design state flags.
enum StateFlag : unsigned {
    Hidden = 1u << 0,
    Disabled = 1u << 1,
    Locked = 1u << 2,
    MultiLine = 1u << 3, // with a vertical scroll bar
    NoTabStop = 1u << 4,
    Sorted = 1u << 5,
    CheckBoxes = 1u << 6,   // a list with a check box before each entry
    RightAligned = 1u << 7, // a label's text
    Heading = 1u << 8,      // a label in bold underlined type, centred
    Password = 1u << 9,     // every character shown as "*"
};

// A state applied to array members first..last (both -1 for a single control).
struct DesignState {
    Name name;
    int first, last;
    unsigned flags;
};
std::span<const DesignState> designStates();

struct BackColor {
    Ref control;
    controls::Color color;
};
// Colours from design: the two lists that are required from design are yellow; the search list
// is cyan.
std::span<const BackColor> backColors();
inline constexpr controls::Color kSearchListColor = 0x00FFFF00;

struct Rule {
    int index;
    float x1, y1, x2, y2;
};
// The rules Line1 0..2 across the main tab, above its three heading groups.
std::span<const Rule> rules();

// The controls outside the tabs, in their order in the window's tab sequence.
std::span<const Ref> outsideTabSequence();

struct MenuDesign {
    std::string_view name;
    std::string_view parent; // empty for a menu of the menu bar
    std::string_view caption;
    bool enabled;
};
// The menus in the order of the menu bar, each item after its menu.
std::span<const MenuDesign> menus();

// The main window's caption from design (start-up writes the product title).
inline constexpr std::string_view kFormCaption = "Trelmor";

} // namespace caseform
