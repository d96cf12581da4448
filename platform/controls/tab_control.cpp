// The tab control: see tab_control.h.
#include "platform/controls/tab_control.h"

#include "platform/controls/errors.h"
#include "platform/controls/keys.h"
#include "platform/controls/screen.h"

namespace controls {

// A new control starts with three pages, which setTabs captions "Tab 0" to "Tab 2", with tab_
// still 0.
TabControl::TabControl(Form& form, std::string name, int index)
    : Control(form, ControlKind::TabControl, std::move(name), index) {
    setTabs(3);
}

// Both overloads raise kInvalidPropertyArrayIndex for a tab outside 0 to tabs()-1, so every
// per-tab getter and setter below is range-checked through them.
const TabControl::Page& TabControl::page(int tab) const {
    if (tab < 0 || tab >= tabs())
        raise(kInvalidPropertyArrayIndex);
    return pages_[static_cast<std::size_t>(tab)];
}

TabControl::Page& TabControl::page(int tab) {
    if (tab < 0 || tab >= tabs())
        raise(kInvalidPropertyArrayIndex);
    return pages_[static_cast<std::size_t>(tab)];
}

void TabControl::setTabs(int count) {
    if (count < 1)
        raise(kInvalidPropertyValue);
    const int old = tabs();
    pages_.resize(static_cast<std::size_t>(count));
    // Only the added pages get a default caption, and the kept pages keep theirs: growing from 3
    // to 5 adds "Tab 3" and "Tab 4".
    for (int i = old; i < count; ++i)
        pages_[static_cast<std::size_t>(i)].caption = "Tab " + std::to_string(i);
    // Shrinking below the current tab moves it to the last page left, without tabClick: tab 4 with
    // a count of 2 becomes 1.
    if (tab_ >= count)
        tab_ = count - 1;
    notify(Property::Tab);
    // The focus is checked again because the current page may have changed or gone.
    screen().revalidateFocus();
}

void TabControl::setTabsPerRow(int v) {
    if (v < 1)
        raise(kInvalidPropertyValue);
    tabsPerRow_ = v;
    notify(Property::Tab);
}

void TabControl::setTab(int v) {
    if (v < 0 || v >= tabs())
        raise(kInvalidPropertyValue);
    if (v == tab_)
        return;
    const int previous = tab_;
    // tab_ changes before notify and tabClick, so the handler sees the new tab and gets the
    // previous one as its argument.
    tab_ = v;
    notify(Property::Tab);
    screen().revalidateFocus();
    if (on().tabClick)
        on().tabClick(index(), previous);
}

const std::string& TabControl::tabCaption(int tab) const {
    return page(tab).caption;
}

void TabControl::setTabCaption(int tab, const std::string& v) {
    page(tab).caption = v;
    notify(Property::Caption);
}

const std::string& TabControl::caption() const {
    return tabCaption(tab_);
}

void TabControl::setCaption(const std::string& v) {
    setTabCaption(tab_, v);
}

void TabControl::applyStyle(unsigned styles) {
    // Bold is masked off for the base and applied here as the font's bold.
    Control::applyStyle(styles & ~Bold);
    if (styles & Bold)
        setFontBold(true);
}

bool TabControl::tabEnabled(int tab) const {
    return page(tab).enabled;
}

void TabControl::setTabEnabled(int tab, bool v) {
    page(tab).enabled = v;
    notify(Property::Tab);
}

bool TabControl::tabVisible(int tab) const {
    return page(tab).visible;
}

void TabControl::setTabVisible(int tab, bool v) {
    page(tab).visible = v;
    notify(Property::Tab);
}

bool TabControl::tabAvailable(int tab) const {
    // The range test comes first, so an out-of-range tab answers false here instead of raising in
    // page().
    return tab >= 0 && tab < tabs() && page(tab).enabled && page(tab).visible;
}

void TabControl::userChooseTab(int tab) {
    if (!isUsable() || !tabAvailable(tab))
        return;
    if (!hasFocus() && canFocus())
        screen().transferFocus(*this, Screen::FocusBy::Mouse);
    // isUsable is asked again after the focus transfer, so a control left unusable by it does not
    // switch tabs.
    if (tab != tab_ && isUsable())
        setTab(tab);
}

void TabControl::userClick() {}

} // namespace controls
