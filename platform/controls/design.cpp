// The one builder of windows designed as data: see design.h.
#include "platform/controls/design.h"

#include "platform/controls/form.h"
#include "platform/controls/line.h"
#include "platform/controls/menu.h"
#include "platform/controls/tab_control.h"

#include <stdexcept>
#include <string>

namespace controls {

namespace {

// Marked noreturn so that callers such as as() and menu() can check a fact and go on without
// returning after the failed case; the message names the form first, then what is wrong.
[[noreturn]] void designError(const Form& form, const std::string& what) {
    throw std::logic_error("design of " + form.name() + ": " + what);
}

// Looks a control up by name and index, where index -1 is a control outside any array; per
// design.h, a missing array member raises error 340 from the form.
Control& control(const Form& form, ControlRef ref) {
    return form.control(ref.name, ref.index);
}

// A control the design creates: a member of a control array is created, a single control (a
// member of the window) is found.
Control& create(Form& form, ControlRef ref) {
    // Only a name the form knows as an array gets a new member at that index; any other name must
    // already be a control of the form.
    if (form.hasArray(ref.name))
        return form.addMember(ref.name, ref.index);
    return control(form, ref);
}

// The kind is checked before the static_cast, so the downcast only happens on a control of the
// matching kind; otherwise the design is in error.
template <class T> T& as(Form& form, Control& c, ControlKind kind, const char* what) {
    if (c.kind() != kind)
        designError(form, c.reference() + " is no " + what);
    return static_cast<T&>(c);
}

// An empty container name leaves the control on the form; the tab is passed as given, -1 when the
// container is no tab control.
void place(Form& form, Control& c, const Where& where) {
    if (!where.container.name.empty())
        c.setContainer(&control(form, where.container), where.tab);
}

void applyTabs(Form& form, const TabsDesign& t) {
    auto& tabs =
        as<TabControl>(form, control(form, t.control), ControlKind::TabControl, "tab control");
    // Fewer captions than tabs are allowed: with count 3 and two captions, tab 2 keeps the caption
    // setTabs gives it.
    if (static_cast<int>(t.captions.size()) > t.count)
        designError(form, "more captions than tabs on " + tabs.reference());
    tabs.setTabs(t.count);
    tabs.setTabsPerRow(t.perRow);
    for (int tab = 0; tab < static_cast<int>(t.captions.size()); ++tab)
        tabs.setTabCaption(tab, std::string(t.captions[static_cast<std::size_t>(tab)]));
}

void applyFont(Form& form, const FontDesign& f) {
    Control& c = control(form, f.control);
    // The font is checked whole before setFont, so a faulty entry changes nothing on the control.
    if (f.name.empty() || f.size <= 0)
        designError(form, "a font without a name or a size on " + c.reference());
    c.setFont({std::string(f.name), f.size, f.bold, f.italic, f.underline});
}

void applyStyles(Form& form, const StyleRange& s) {
    // A negative first stands for the single control of that name; otherwise first..last is
    // inclusive, so 2..4 styles members 2, 3 and 4, and a first above last styles none.
    if (s.first < 0) {
        form.control(s.name).applyStyle(s.styles);
        return;
    }
    for (int i = s.first; i <= s.last; ++i)
        form.control(s.name, i).applyStyle(s.styles);
}

Menu& menu(Form& form, std::string_view name) {
    Control* c = form.find(name);
    // A missing menu and a control of another kind both end in the same error.
    if (c == nullptr || c->kind() != ControlKind::Menu)
        designError(form, "no menu " + std::string(name));
    return static_cast<Menu&>(*c);
}

void applyMenu(Form& form, const MenuDesign& m) {
    Menu& item = menu(form, m.name);
    item.setCaption(std::string(m.caption));
    item.setEnabled(m.enabled);
    // The parent is found, not created, so it must already be a menu of the form.
    if (!m.parent.empty())
        item.setParent(&menu(form, m.parent));
}

} // namespace

void applyDesign(Form& form, const Design& design) {
    form.setCaption(std::string(design.caption));
    form.setClientSize(design.clientWidth, design.clientHeight);

    // Tabs are set before the placements, which can put controls on a tab control's pages.
    for (const TabsDesign& t : design.tabs)
        applyTabs(form, t);

    for (const Placement& p : design.placements) {
        // Created, sized, then put in its container; a later fact can only name an array member
        // once this loop or the lines loop has created it.
        Control& c = create(form, p.control);
        c.move(p.left, p.top, p.width, p.height);
        place(form, c, p.where);
    }
    for (const LineDesign& l : design.lines) {
        auto& line = as<Line>(form, create(form, l.line), ControlKind::Line, "line");
        place(form, line, l.where);
        line.setPoints(l.x1, l.y1, l.x2, l.y2);
    }

    // Texts, pairs, fonts, styles and colours come after all creation, so each may name any placed
    // member.
    for (const TextDesign& t : design.captions)
        control(form, t.control).setCaption(std::string(t.text));
    for (const TextDesign& t : design.toolTips)
        control(form, t.control).setToolTipText(std::string(t.text));
    for (const CaptionPair& c : design.captionPairs)
        control(form, c.control).setCaptionedBy(&control(form, c.caption));
    for (const FontDesign& f : design.fonts)
        applyFont(form, f);
    for (const StyleRange& s : design.styles)
        applyStyles(form, s);
    for (const ColorDesign& b : design.backColors)
        control(form, b.control).setBackColor(b.color);

    // Moved one after the other to the last place, they follow all others in their order.
    const int end = static_cast<int>(form.tabOrder().size());
    for (const ControlRef& r : design.lastInTabOrder)
        control(form, r).setTabIndex(end);

    // Menus are only looked up, so their place last depends on nothing above.
    for (const MenuDesign& m : design.menus)
        applyMenu(form, m);
}

} // namespace controls
