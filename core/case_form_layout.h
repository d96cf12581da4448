// The design of the main window as data: the ten tabs of the case form, where every control
// lies (tab page or container, position and size in twips), its design caption, tooltip,
// colour and state, the rules of the main tab, the order of the controls outside the tabs in
// the window's tab sequence, and the menus. One table per kind of fact; the main window reads
// them all in one builder, so the design is written down once.
#pragma once

#include "platform/controls/design.h"
#include "platform/controls/style.h"
#include "platform/controls/visual.h"

#include <span>
#include <string_view>

namespace core {

// A control of the main window by its name and, for an array member, its index.
using Ref = controls::ControlRef;

inline constexpr int kTabCount = 10;
// The captions of SSTab1's tabs, tab 0 first.
std::span<const std::string_view> tabCaptions();
// Tabs are shown in two rows.
inline constexpr int kTabsPerRow = 5;

// How many members the case form's control arrays have: the boxes Text1 0..59, the check boxes
// Check1 0..11, the check-box lists List1 0..8 and the combos Combo1 0..17, whose indices lie
// within the boxes' range.
inline constexpr int kText1Count = 60;
inline constexpr int kCheck1Count = 12;
inline constexpr int kList1Count = 9;
inline constexpr int kCombo1Count = 18;

// The two combos that belong to no case column; the others are named by the case columns
// entered in them.
inline constexpr int kCanineList = 0; // Combo1(0): the log-on frame's canines
inline constexpr int kCaseList = 15;  // Combo1(15): the case picker's CAD numbers

// The record command bar's buttons, CmdRecords 0..8; 0 to 6 are the ones that wait for a log-on,
// 3 to 6 move through a section's rows.
enum RecordButton : int {
    kAddSaveButton = 0,
    kUpdateButton = 1,
    kDeleteButton = 2,
    kFirstButton = 3,
    kPreviousButton = 4,
    kNextButton = 5,
    kLastButton = 6,
    kCancelCloseButton = 7,
    kSearchListButton = 8,
};

using controls::Placement;
using controls::Where;
// Every control but the lines, the common dialog and the menus, in the order the window creates
// them: a control created later lies in front of one created earlier, so each ID box comes
// before the combo laid over it and a label lying behind its box comes before the box.
std::span<const Placement> placements();

// The main window's client area and the record command bar's row.
inline constexpr float kClientWidth = 9600;
inline constexpr float kClientHeight = 6720;

using Caption = controls::TextDesign;
// Design captions of labels, check boxes, frames and buttons (the field labels are blank until
// start-up binds them to the columns; the check boxes carry a placeholder).
std::span<const Caption> captions();

using CaptionPair = controls::CaptionPair;
// The label or frame whose caption names each input for a screen reader.
std::span<const CaptionPair> captionPairs();

using ToolTip = controls::TextDesign;
std::span<const ToolTip> toolTips();

// Design states (controls::Style) over ranges of array members, or of single controls.
using DesignState = controls::StyleRange;
std::span<const DesignState> designStates();

using BackColor = controls::ColorDesign;
// Colours from design: the two lists that are required from design are yellow; the search list
// is cyan.
std::span<const BackColor> backColors();
inline constexpr controls::Color kSearchListColor = 0x00FFFF00;

// The rules Line1 0..2 across the main tab, above its three heading groups.
std::span<const controls::LineDesign> rules();

// The controls outside the tabs, in their order in the window's tab sequence.
std::span<const Ref> outsideTabSequence();

using controls::MenuDesign;
// The menus in the order of the menu bar, each item after its menu (frm_main_menus.h).
std::span<const MenuDesign> menus();

// The main window's caption from design (start-up writes the product title).
inline constexpr std::string_view kFormCaption = "Trelmor";

// All of the above as one design, which the main window is built from.
const controls::Design& frmMainDesign();

} // namespace core
