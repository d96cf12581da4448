// The reference-table window's design as data: the fourteen field rows (a right-aligned label
// ending just before its box, one row every 360 twips, row 7 a taller box of several lines), the
// lookup combos, the record buttons with the row counter between the move buttons, and the grid
// and the calendar lying over the rows. Creation order is the window's tab sequence: the boxes in
// row order, the counter and the move buttons, the five command buttons, then the combos, the
// grid and the calendar (a combo takes an ID box's place in the sequence when it is laid over it).
#include "core/frm_tables.h"

#include <array>
#include <cstddef>

namespace core {

namespace {

using enum controls::Style;
using controls::Placement;
using namespace tables_layout;

constexpr float kBoxLeft = 2760, kBoxWidth = 3735, kBoxHeight = 315;
constexpr float kLabelLeft = -480, kLabelWidth = 3075, kLabelHeight = 255, kLabelDrop = 60;
constexpr float kTallBoxHeight = 675; // row 7

constexpr float boxTop(int row) {
    return row <= 7 ? 300.0f + 360.0f * static_cast<float>(row)
                    : 3540.0f + 360.0f * static_cast<float>(row - 8);
}

constexpr float kComboTops[kCombos] = {3540, 3900, 4980};
constexpr float kComboWidth = 1215;
constexpr float kMoveLefts[4] = {2760, 3120, 5460, 5820};
constexpr float kMoveTop = 5820, kMoveWidth = 375, kMoveHeight = 255;
constexpr float kCommandLeft = 6960, kCommandFirstTop = 1440, kCommandStep = 480;
constexpr float kCommandWidth = 1515, kCommandHeight = 375;

constexpr auto makePlacements() {
    std::array<Placement, 2 * kRows + 1 + kButtons + kCombos + 2> p{};
    std::size_t n = 0;
    for (int i = 0; i < kRows; ++i) {
        p[n++] = {{"LblTable", i},        {},          kLabelLeft,
                  boxTop(i) + kLabelDrop, kLabelWidth, kLabelHeight};
        p[n++] = {{"TxtTable", i}, {},        kBoxLeft,
                  boxTop(i),       kBoxWidth, i == 7 ? kTallBoxHeight : kBoxHeight};
    }
    p[n++] = {{"TxtRecCount"}, {}, 3480, kMoveTop, 1995, kMoveHeight};
    for (int i = 0; i < 4; ++i)
        p[n++] = {{"CmdRecordControls", i}, {}, kMoveLefts[i], kMoveTop, kMoveWidth, kMoveHeight};
    for (int i = 4; i < kButtons; ++i)
        p[n++] = {{"CmdRecordControls", i},
                  {},
                  kCommandLeft,
                  kCommandFirstTop + kCommandStep * static_cast<float>(i - 4),
                  kCommandWidth,
                  kCommandHeight};
    p[n++] = {{"Combo1", 0}, {}, kBoxLeft, kComboTops[0], kComboWidth, kBoxHeight};
    p[n++] = {{"Combo1", 1}, {}, kBoxLeft, kComboTops[1], kComboWidth, kBoxHeight};
    p[n++] = {{"MSFlexGrid1"}, {}, 360, 180, 8175, 5955};
    p[n++] = {{"Combo1", 2}, {}, kBoxLeft, kComboTops[2], kComboWidth, kBoxHeight};
    p[n++] = {{"Calendar1"}, {}, -120, 180, 8655, 6075};
    return p;
}
constexpr auto kPlacements = makePlacements();

constexpr controls::TextDesign kCaptions[] = {
    {{"CmdRecordControls", 0}, "|<<"},     {{"CmdRecordControls", 1}, "<"},
    {{"CmdRecordControls", 2}, ">"},       {{"CmdRecordControls", 3}, ">>|"},
    {{"CmdRecordControls", 4}, "&Add"},    {{"CmdRecordControls", 5}, "&Update"},
    {{"CmdRecordControls", 6}, "&Delete"}, {{"CmdRecordControls", 7}, "&List"},
    {{"CmdRecordControls", 8}, "&Close"},
};
constexpr controls::TextDesign kToolTips[] = {
    {{"MSFlexGrid1"}, kGridToolTip},
};

// Each row's label names its box for a screen reader; a lookup combo takes the label of the box
// it is laid over.
constexpr auto makeCaptionPairs() {
    std::array<controls::CaptionPair, kRows> pairs{};
    for (int i = 0; i < kRows; ++i)
        pairs[static_cast<std::size_t>(i)] = {{"LblTable", i}, {"TxtTable", i}};
    return pairs;
}
constexpr auto kCaptionPairs = makeCaptionPairs();

constexpr controls::StyleRange kStyles[] = {
    {"LblTable", 0, kRows - 1, Hidden | RightAligned},
    {"TxtTable", 0, 0, Hidden | NoTabStop},
    {"TxtTable", 1, 6, Hidden},
    {"TxtTable", 7, 7, Hidden | MultiLine},
    {"TxtTable", 8, 11, Hidden},
    {"TxtTable", 12, 12, Hidden | MultiLine | Locked | NoTabStop},
    {"TxtTable", 13, 13, Hidden},
    {"Combo1", 0, kCombos - 1, Hidden | Sorted},
    {"CmdRecordControls", 0, 3, NoTabStop},
    {"TxtRecCount", -1, -1, Locked | NoTabStop},
    {"MSFlexGrid1", -1, -1, Hidden},
    {"Calendar1", -1, -1, Hidden},
};

const controls::Design kDesign{
    .caption = "Updating Table - ",
    .clientWidth = kWidth - controls::kFormBorderWidth,
    .clientHeight = kHeight - controls::kFormCaptionHeight,
    .placements = kPlacements,
    .captions = kCaptions,
    .toolTips = kToolTips,
    .captionPairs = kCaptionPairs,
    .styles = kStyles,
};

} // namespace

const controls::Design& frmTablesDesign() {
    return kDesign;
}

} // namespace core
