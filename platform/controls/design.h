// A window's design as data: its caption and size, the tabs of its tab controls, where each
// control lies, its lines, captions, tooltips, fonts, styles and colours, the controls that
// close the tab sequence, and its menus; one table per kind of fact, written as constexpr
// arrays by the window that owns them. applyDesign turns a design into the window's controls,
// in one fixed order, so that every window built from data is built the same way.
#pragma once

#include "platform/controls/visual.h"

#include <compare>
#include <span>
#include <string_view>

namespace controls {

class Form;

// A control of a form by its name and, for a member of a control array, its index.
struct ControlRef {
    std::string_view name;
    int index = -1; // -1 for a control that is not in an array
    friend constexpr auto operator<=>(const ControlRef&, const ControlRef&) = default;
};

// Where a control lies: inside a container (frame, picture box or tab control) or, when the
// container's name is empty, on the form itself.
struct Where {
    ControlRef container{};
    int tab = -1; // the page, when the container is a tab control
};

// A control and its place, in twips.
struct Placement {
    ControlRef control{};
    Where where{};
    float left = 0, top = 0, width = 0, height = 0;
};

// A tab control's tabs: how many, how many to a row, and their captions from tab 0 (as many as
// there are tabs, or fewer).
struct TabsDesign {
    ControlRef control{};
    int count = 1;
    int perRow = 1;
    std::span<const std::string_view> captions{};
};

// A line and its end points, relative to where it lies.
struct LineDesign {
    ControlRef line{};
    Where where{};
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// A caption or a tooltip.
struct TextDesign {
    ControlRef control{};
    std::string_view text{};
};

// The label or frame whose caption names a control (Control::captionedBy).
struct CaptionPair {
    ControlRef caption{};
    ControlRef control{};
};

// A control's whole font; the name and the size must be given.
struct FontDesign {
    ControlRef control{};
    std::string_view name{};
    float size = 0;
    bool bold = false, italic = false, underline = false;
};

// Styles (Style bits) for the members first..last of a control array, or for the single
// control of that name when first and last are -1.
struct StyleRange {
    std::string_view name{};
    int first = -1, last = -1;
    unsigned styles = 0;
};

struct ColorDesign {
    ControlRef control{};
    Color color = 0;
};

// A menu the window declares, found by its name: its caption, whether it can be chosen, and
// the menu it stands under (empty for a menu of the menu bar).
struct MenuDesign {
    std::string_view name{};
    std::string_view parent{};
    std::string_view caption{};
    bool enabled = true;
};

struct Design {
    std::string_view caption{};
    float clientWidth = 0, clientHeight = 0;
    std::span<const TabsDesign> tabs{};
    // In creation order: a member of a control array is created here; a single control (a
    // member of the window) is only placed.
    std::span<const Placement> placements{};
    // Created after the placements, in their order, like them.
    std::span<const LineDesign> lines{};
    std::span<const TextDesign> captions{};
    std::span<const TextDesign> toolTips{};
    std::span<const CaptionPair> captionPairs{};
    std::span<const FontDesign> fonts{};
    std::span<const StyleRange> styles{};
    std::span<const ColorDesign> backColors{};
    // The controls that follow all others in the tab sequence, in this order.
    std::span<const ControlRef> lastInTabOrder{};
    std::span<const MenuDesign> menus{};
};

// Builds the design into the form, in this order: caption and client size, tabs, placements,
// lines, captions, tooltips, caption pairs, fonts, styles, back colours, the end of the tab
// sequence, menus.
// A control the design names that the form lacks, or of a kind that cannot take the fact, is
// an error in the design: std::logic_error, but error 340 for a missing array member and 438
// for a caption on a kind without one, as the form and the control raise them.
void applyDesign(Form& form, const Design& design);

} // namespace controls
