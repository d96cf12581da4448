// The tab control: tabs with captions, the current Tab, and per-tab TabEnabled/TabVisible.
// Controls placed on a tab page (container = the tab control, containerTab = the page) are
// seen and can take the focus only while their tab is current. Assigning a different Tab by
// code makes it current and raises Click(previous tab), nested, even while the control is
// hidden and onto a tab the user could not choose; switching away from the focused control's
// page leaves no control focused, without LostFocus.
#pragma once

#include "platform/controls/control.h"

#include <string>
#include <vector>

namespace controls {

class TabControl : public Control {
public:
    TabControl(Form& form, std::string name, int index = -1);

    int tabs() const { return static_cast<int>(pages_.size()); }
    void setTabs(int count);
    int tabsPerRow() const { return tabsPerRow_; }
    void setTabsPerRow(int v);

    int tab() const { return tab_; }
    void setTab(int v);

    // The caption of a tab; caption() is the current tab's.
    const std::string& tabCaption(int tab) const;
    void setTabCaption(int tab, const std::string& v);
    const std::string& caption() const override;
    void setCaption(const std::string& v) override;
    // Bold.
    void applyStyle(unsigned styles) override;

    bool tabEnabled(int tab) const;
    void setTabEnabled(int tab, bool v);
    bool tabVisible(int tab) const;
    void setTabVisible(int tab, bool v);
    // Whether the user may choose this tab: it is visible and enabled.
    bool tabAvailable(int tab) const;

    // The user clicks a tab header: the focus moves to the tab control, then the tab switches
    // and Click(previous) runs. An unavailable tab does nothing.
    void userChooseTab(int tab);

    // A click on the control itself raises nothing of its own.
    void userClick() override;

private:
    struct Page {
        std::string caption;
        bool enabled = true;
        bool visible = true;
    };
    const Page& page(int tab) const;
    Page& page(int tab);

    std::vector<Page> pages_;
    int tab_ = 0;
    int tabsPerRow_ = 3;
};

} // namespace controls
