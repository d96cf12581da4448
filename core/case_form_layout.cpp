// Where every control of the main window lies, in twips: the ten pages of the case form, the
// record command bar below it, the search list, the calendar, the case picker and the log-on
// frame. Positions on a page or in a frame are relative to that container.
#include "core/case_form_layout.h"
#include "core/control_refs.h"

#include <array>

namespace core {

namespace {

using namespace refs;

constexpr Where kForm{};
constexpr Where page(int tab) {
    return {one("SSTab1"), tab};
}
constexpr Where in(Ref frame) {
    return {frame, -1};
}

// The case form and the bar below it.
constexpr float kTabLeft = 120, kTabTop = 120, kTabWidth = 9360, kTabHeight = 5760;
constexpr float kBarTop = kTabTop + kTabHeight + 90;

// Common sizes.
constexpr float kBox = 315;   // one-line box, combo, check box
constexpr float kLabel = 255; // label height; a label sits 60 below its box's top

// The main tab's search flags: three columns of check-box pairs ending at the page's right
// margin (the rules' right end).
constexpr float kFlagsLeft = 4320;
constexpr float kFlagWidths[3] = {1680, 1710, 1530};
constexpr float flagLeft(int column) {
    float left = kFlagsLeft;
    for (int c = 0; c < column; ++c)
        left += kFlagWidths[c];
    return left;
}
static_assert(flagLeft(3) == 9240);

// The pages in rows: the caption on the left, right-aligned against the input on the right.
constexpr float kFirstRow = 900;
constexpr float kCaptionLeft = 240, kCaptionWidth = 2760;
constexpr float kInputLeft = 3120, kInputWidth = 3600, kLongInputWidth = 5400;
constexpr float kMemoHeight = 1260;

constexpr float rowTop(float step, int row) {
    return kFirstRow + step * static_cast<float>(row);
}
constexpr Placement caption(Ref label, int tab, float step, int row) {
    return {label, page(tab), kCaptionLeft, rowTop(step, row) + 60, kCaptionWidth, kLabel};
}
constexpr Placement input(Ref box, int tab, float step, int row, float width = kInputWidth,
                          float height = kBox) {
    return {box, page(tab), kInputLeft, rowTop(step, row), width, height};
}

constexpr float kVehicleStep = 420, kSuspectStep = 360, kSectionStep = 420, kMissingStep = 345;

// The Conditions page: frames down the left and the right half, each holding its list.
constexpr float kFrameWidth = 4320, kFrameHeight = 1125, kFrameStep = 1185;
constexpr float kLeftFrames = 240, kRightFrames = 4800;
constexpr Placement frame(int i) {
    const int row = i < 4 ? i : i - 4;
    return {F2(i),
            page(3),
            i < 4 ? kLeftFrames : kRightFrames,
            kFirstRow + kFrameStep * static_cast<float>(row),
            kFrameWidth,
            kFrameHeight};
}
constexpr Placement frameList(int i) {
    return {LB(i + 2), in(F2(i)), 120, 270, kFrameWidth - 240, kFrameHeight - 390};
}

// The record command bar: wide buttons, the search-list button one and a half times as wide,
// narrow navigation buttons a third as wide, and the counter as wide as a wide button.
constexpr float kButton = 1095, kButtonHeight = 435, kNarrow = 375, kGap = 60;
constexpr float kBarLeft = 225;
constexpr float barX(int wide, int narrow, int searchList) {
    return kBarLeft + kButton * static_cast<float>(wide) + kNarrow * static_cast<float>(narrow) +
           1635.0f * static_cast<float>(searchList) +
           kGap * static_cast<float>(wide + narrow + searchList);
}

constexpr auto kPlacements = std::to_array<Placement>({
    {one("SSTab1"), kForm, kTabLeft, kTabTop, kTabWidth, kTabHeight},

    // Main: case number and date, start and end time, the three check-box pairs to their right,
    // each pair's column as wide as its longer caption and the room for the box beside it.
    {L(0), page(0), 120, 960, 1020, kLabel},
    {T(0), page(0), 1200, 900, 1500, kBox},
    {L(1), page(0), 2760, 960, 480, kLabel},
    {T(1), page(0), 3300, 900, 960, kBox},
    // The times take four digits, which leaves room for the end time's caption.
    {L(2), page(0), 120, 1380, 1020, kLabel},
    {T(2), page(0), 1200, 1320, 900, kBox},
    {L(3), page(0), 2160, 1380, 1080, kLabel},
    {T(3), page(0), 3300, 1320, 900, kBox},
    {X(0), page(0), kFlagsLeft, 900, kFlagWidths[0], kBox},
    {X(1), page(0), kFlagsLeft, 1320, kFlagWidths[0], kBox},
    {X(2), page(0), flagLeft(1), 900, kFlagWidths[1], kBox},
    {X(3), page(0), flagLeft(1), 1320, kFlagWidths[1], kBox},
    {X(4), page(0), flagLeft(2), 900, kFlagWidths[2], kBox},
    {X(5), page(0), flagLeft(2), 1320, kFlagWidths[2], kBox},
    // The activity types and the agencies, each with its heading on the left.
    {L(200), page(0), 120, 1860, 1800, kLabel},
    {LB(1), page(0), 2040, 1800, 7200, 1020},
    {L(201), page(0), 120, 3000, 1800, kLabel},
    {LB(0), page(0), 2040, 2940, 7200, 840},
    // The location: common name across, address lines down the left, city, state and zip
    // code down the right.
    {L(202), page(0), 120, 3960, 1800, kLabel},
    {L(4), page(0), 2040, 3960, 1200, kLabel},
    {T(4), page(0), 3300, 3900, 5940, kBox},
    {L(5), page(0), 2040, 4380, 1200, kLabel},
    {T(5), page(0), 3300, 4320, 2400, kBox},
    {L(6), page(0), 2040, 4800, 1200, kLabel},
    {T(6), page(0), 3300, 4740, 2400, kBox},
    {L(7), page(0), 2040, 5220, 1200, kLabel},
    {T(7), page(0), 3300, 5160, 2400, kBox},
    {L(8), page(0), 5760, 4380, 900, kLabel},
    {T(8), page(0), 6720, 4320, 2520, kBox},
    {L(9), page(0), 5760, 4800, 900, kLabel},
    {T(9), page(0), 6720, 4740, 2520, kBox},
    {C(14), page(0), 6720, 4740, 2520, kBox},
    {L(10), page(0), 5760, 5220, 900, kLabel},
    {T(10), page(0), 6720, 5160, 2520, kBox},

    // Vehicle.
    caption(L(11), 1, kVehicleStep, 0),
    input(T(11), 1, kVehicleStep, 0),
    caption(L(12), 1, kVehicleStep, 1),
    input(T(12), 1, kVehicleStep, 1),
    input(C(1), 1, kVehicleStep, 1),
    caption(L(13), 1, kVehicleStep, 2),
    input(T(13), 1, kVehicleStep, 2),
    input(C(2), 1, kVehicleStep, 2),
    caption(L(14), 1, kVehicleStep, 3),
    input(T(14), 1, kVehicleStep, 3),
    input(C(3), 1, kVehicleStep, 3),
    caption(L(15), 1, kVehicleStep, 4),
    input(T(15), 1, kVehicleStep, 4),
    input(C(4), 1, kVehicleStep, 4),
    caption(L(16), 1, kVehicleStep, 5),
    input(T(16), 1, kVehicleStep, 5),
    caption(L(17), 1, kVehicleStep, 6),
    input(T(17), 1, kVehicleStep, 6),
    input(C(5), 1, kVehicleStep, 6),
    caption(L(18), 1, kVehicleStep, 7),
    input(T(18), 1, kVehicleStep, 7),
    caption(L(19), 1, kVehicleStep, 8),
    input(T(19), 1, kVehicleStep, 8),

    // Suspect; the sex pair on one row, the arrest pair below it with the same left edges.
    caption(L(20), 2, kSuspectStep, 0),
    input(T(20), 2, kSuspectStep, 0),
    caption(L(21), 2, kSuspectStep, 1),
    input(T(21), 2, kSuspectStep, 1),
    caption(L(22), 2, kSuspectStep, 2),
    input(T(22), 2, kSuspectStep, 2),
    caption(L(23), 2, kSuspectStep, 3),
    input(T(23), 2, kSuspectStep, 3),
    caption(L(24), 2, kSuspectStep, 4),
    input(T(24), 2, kSuspectStep, 4),
    caption(L(25), 2, kSuspectStep, 5),
    input(T(25), 2, kSuspectStep, 5),
    input(C(6), 2, kSuspectStep, 5),
    caption(L(26), 2, kSuspectStep, 6),
    input(T(26), 2, kSuspectStep, 6),
    {X(6), page(2), kInputLeft, rowTop(kSuspectStep, 7), 1500, kBox},
    {X(7), page(2), kInputLeft + 1680, rowTop(kSuspectStep, 7), 1500, kBox},
    {X(8), page(2), kInputLeft, rowTop(kSuspectStep, 8), 1500, kBox},
    {X(9), page(2), kInputLeft + 1680, rowTop(kSuspectStep, 8), 1500, kBox},
    caption(L(27), 2, kSuspectStep, 9),
    input(T(27), 2, kSuspectStep, 9),
    input(C(7), 2, kSuspectStep, 9),
    caption(L(28), 2, kSuspectStep, 10),
    input(T(28), 2, kSuspectStep, 10),
    input(C(8), 2, kSuspectStep, 10),
    caption(L(29), 2, kSuspectStep, 11),
    input(T(29), 2, kSuspectStep, 11),
    input(C(9), 2, kSuspectStep, 11),
    caption(L(30), 2, kSuspectStep, 12),
    input(T(30), 2, kSuspectStep, 12),

    // Conditions.
    frame(0),
    frameList(0),
    frame(1),
    frameList(1),
    frame(2),
    frameList(2),
    frame(3),
    frameList(3),
    frame(4),
    frameList(4),
    frame(5),
    frameList(5),
    frame(6),
    frameList(6),

    // Drugs; the hidden unit-of-measure box and its combo lie under the value box.
    caption(L(31), 4, kSectionStep, 0),
    input(T(31), 4, kSectionStep, 0),
    input(C(10), 4, kSectionStep, 0),
    caption(L(32), 4, kSectionStep, 1),
    input(T(32), 4, kSectionStep, 1),
    caption(L(33), 4, kSectionStep, 2),
    input(T(33), 4, kSectionStep, 2),
    input(C(11), 4, kSectionStep, 2),
    caption(L(34), 4, kSectionStep, 2),
    input(T(34), 4, kSectionStep, 2),
    caption(L(35), 4, kSectionStep, 3),
    input(T(35), 4, kSectionStep, 3, kLongInputWidth, kMemoHeight),

    // Narrative: the box fills nearly the whole page, its caption lies behind it.
    {L(47), page(5), 120, 960, 1800, kLabel},
    {T(47), page(5), 120, 900, 9120, 4740},

    // Missing Person.
    caption(L(48), 6, kMissingStep, 0),
    input(T(48), 6, kMissingStep, 0),
    caption(L(49), 6, kMissingStep, 1),
    input(T(49), 6, kMissingStep, 1),
    caption(L(50), 6, kMissingStep, 2),
    input(T(50), 6, kMissingStep, 2),
    caption(L(51), 6, kMissingStep, 3),
    input(T(51), 6, kMissingStep, 3),
    {X(10), page(6), kInputLeft, rowTop(kMissingStep, 4), 1500, kBox},
    {X(11), page(6), kInputLeft + 1680, rowTop(kMissingStep, 4), 1500, kBox},
    caption(L(52), 6, kMissingStep, 5),
    input(T(52), 6, kMissingStep, 5),
    caption(L(53), 6, kMissingStep, 6),
    input(T(53), 6, kMissingStep, 6),
    caption(L(54), 6, kMissingStep, 7),
    input(T(54), 6, kMissingStep, 7),
    caption(L(55), 6, kMissingStep, 8),
    input(T(55), 6, kMissingStep, 8),
    input(C(16), 6, kMissingStep, 8),
    caption(L(56), 6, kMissingStep, 9),
    input(T(56), 6, kMissingStep, 9),
    input(C(17), 6, kMissingStep, 9),
    caption(L(57), 6, kMissingStep, 10),
    input(T(57), 6, kMissingStep, 10),
    caption(L(58), 6, kMissingStep, 11),
    input(T(58), 6, kMissingStep, 11, kLongInputWidth),
    caption(L(59), 6, kMissingStep, 12),
    input(T(59), 6, kMissingStep, 12, kLongInputWidth, 600),

    // Paraphernalia.
    caption(L(36), 7, kSectionStep, 0),
    input(T(36), 7, kSectionStep, 0),
    input(C(12), 7, kSectionStep, 0),
    caption(L(37), 7, kSectionStep, 1),
    input(T(37), 7, kSectionStep, 1),
    caption(L(38), 7, kSectionStep, 2),
    input(T(38), 7, kSectionStep, 2),
    caption(L(39), 7, kSectionStep, 3),
    input(T(39), 7, kSectionStep, 3, kLongInputWidth, kMemoHeight),

    // Currency.
    caption(L(40), 8, kSectionStep, 0),
    input(T(40), 8, kSectionStep, 0),
    input(C(13), 8, kSectionStep, 0),
    caption(L(41), 8, kSectionStep, 1),
    input(T(41), 8, kSectionStep, 1),
    caption(L(42), 8, kSectionStep, 2),
    input(T(42), 8, kSectionStep, 2),
    caption(L(43), 8, kSectionStep, 3),
    input(T(43), 8, kSectionStep, 3, kLongInputWidth, kMemoHeight),

    // Confiscation.
    caption(L(44), 9, kSectionStep, 0),
    input(T(44), 9, kSectionStep, 0, kLongInputWidth),
    caption(L(45), 9, kSectionStep, 1),
    input(T(45), 9, kSectionStep, 1),
    caption(L(46), 9, kSectionStep, 2),
    input(T(46), 9, kSectionStep, 2),

    // The record command bar, left to right.
    {CR(kAddSaveButton), kForm, barX(0, 0, 0), kBarTop, kButton, kButtonHeight},
    {CR(kUpdateButton), kForm, barX(1, 0, 0), kBarTop, kButton, kButtonHeight},
    {CR(kDeleteButton), kForm, barX(2, 0, 0), kBarTop, kButton, kButtonHeight},
    {CR(kCancelCloseButton), kForm, barX(3, 0, 0), kBarTop, kButton, kButtonHeight},
    {CR(kSearchListButton), kForm, barX(4, 0, 0), kBarTop, 1635, kButtonHeight},
    {CR(kFirstButton), kForm, barX(4, 0, 1), kBarTop, kNarrow, kButtonHeight},
    {CR(kPreviousButton), kForm, barX(4, 1, 1), kBarTop, kNarrow, kButtonHeight},
    {one("Text2"), kForm, barX(4, 2, 1), kBarTop + 60, kButton, kBox},
    {CR(kNextButton), kForm, barX(5, 2, 1), kBarTop, kNarrow, kButtonHeight},
    {CR(kLastButton), kForm, barX(5, 3, 1), kBarTop, kNarrow, kButtonHeight},

    // The search list covers the right-hand part of the tab area; the work list is never
    // shown; the calendar waits outside the visible area until it is laid over the tabs.
    {one("List3"), kForm, 6240, kTabTop + 840, 3120, 4800},
    {one("List2"), kForm, 120, 120, 1215, 450},
    {one("Calendar1"), kForm, kClientWidth + 120, 120, 4320, 3240},

    // The case picker, laid over the case form and its bar.
    {one("FraCaseNo"), kForm, kTabLeft, kTabTop, kTabWidth, kTabHeight + 660},
    {C(kCaseList), in(one("FraCaseNo")), 240, 420, 2775, 315},
    {{"Command2", 0}, in(one("FraCaseNo")), 3180, 360, 855, 435},
    {{"Command2", 1}, in(one("FraCaseNo")), 4140, 360, 855, 435},

    // The log-on frame, centred on the window at start-up.
    {one("Frame1"), kForm, (kClientWidth - 6135) / 2, 1440, 6135, 2775},
    {{"Label2", 0}, in(one("Frame1")), 540, 420, 1755, 195},
    {one("Combo2"), in(one("Frame1")), 2340, 360, 2955, 315},
    {{"Label2", 1}, in(one("Frame1")), 600, 900, 1695, 195},
    {C(kCanineList), in(one("Frame1")), 2340, 840, 2955, 315},
    {{"Label2", 2}, in(one("Frame1")), 660, 1380, 1635, 195},
    {one("TxtPassword"), in(one("Frame1")), 2340, 1320, 2955, 315},
    {one("Command1"), in(one("Frame1")), 2700, 1800, 1095, 495},
});

// How many members an array has in the layout: one more than its highest index.
consteval int membersOf(std::string_view array) {
    int n = 0;
    for (const Placement& p : kPlacements)
        if (p.control.name == array && p.control.index >= n)
            n = p.control.index + 1;
    return n;
}
static_assert(membersOf("Text1") == kText1Count);
static_assert(membersOf("Check1") == kCheck1Count);
static_assert(membersOf("List1") == kList1Count);
static_assert(membersOf("Combo1") == kCombo1Count);
static_assert(membersOf("CmdRecords") == kSearchListButton + 1);

constexpr auto kTabCaptions = std::to_array<std::string_view>({
    "Main",
    "Vehicle",
    "Suspect",
    "Conditions",
    "Drugs",
    "Narrative",
    "Missing Person",
    "Paraphernalia",
    "Currency",
    "Confiscation",
});
static_assert(kTabCaptions.size() == kTabCount);

// Rules across the main tab, above the activity types, the agencies and the location.
constexpr controls::LineDesign rule(int index, float y) {
    return {{"Line1", index}, page(0), 120, y, 9240, y};
}
constexpr auto kRules = std::to_array<controls::LineDesign>({
    rule(0, 1740),
    rule(1, 2880),
    rule(2, 3840),
});

} // namespace

std::span<const std::string_view> tabCaptions() {
    return kTabCaptions;
}

std::span<const Placement> placements() {
    return kPlacements;
}

std::span<const controls::LineDesign> rules() {
    return kRules;
}

} // namespace core

namespace core {

const controls::Design& frmMainDesign() {
    static const std::array<controls::TabsDesign, 1> tabs = {
        controls::TabsDesign{{"SSTab1"}, kTabCount, kTabsPerRow, tabCaptions()}};
    static const controls::Design design{
        .caption = kFormCaption,
        .clientWidth = kClientWidth,
        .clientHeight = kClientHeight,
        .tabs = tabs,
        .placements = placements(),
        .lines = rules(),
        .captions = captions(),
        .toolTips = toolTips(),
        .captionPairs = captionPairs(),
        .styles = designStates(),
        .backColors = backColors(),
        .lastInTabOrder = outsideTabSequence(),
        .menus = menus(),
    };
    return design;
}

} // namespace core
