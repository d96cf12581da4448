// The main window's menu bar as a person sees it before logging on: the menus in their order
// with their items and captions, which can be chosen, and that choosing reaches a command only
// through enabled menus.
#include "frm_main_fixture.h"

#include <algorithm>
#include <vector>

namespace caseform::testing {
namespace {

// Builds a text outline of the menu tree so that a whole menu bar can be compared with one vector
// of strings.
class FrmMainMenusTest : public FrmMainTest {
protected:
    // "&File[&Choose Canine,...]" for a menu and its items, recursively.
    static std::string outline(const controls::Menu& m) {
        // A menu with no items gives only its caption, such as "&About"; otherwise its items
        // follow in brackets.
        std::string r = m.caption();
        if (m.items().empty())
            return r;
        r += "[";
        // The comma is left off after the item that is the last pointer in items(), so "&Search"
        // gives "[a,b,c]" with no trailing comma, and submenus nest through the recursion.
        for (const controls::Menu* item : m.items())
            r += outline(*item) + (item == m.items().back() ? "" : ",");
        return r + "]";
    }
    std::vector<std::string> menuBar() {
        std::vector<std::string> bar;
        // Top-level menus are those with no parent, taken in form.controls() order, so the
        // expected list also checks that order.
        for (controls::Control* c : form.controls())
            if (c->kind() == controls::ControlKind::Menu &&
                static_cast<controls::Menu*>(c)->parent() == nullptr)
                bar.push_back(outline(*static_cast<controls::Menu*>(c)));
        return bar;
    }
};

TEST_F(FrmMainMenusTest, MenuBarShowsEveryMenuWithItsItemsInOrder) {
    const std::vector<std::string> expected = {
        "&File[&Choose Canine,&Update Case,&Back up Database,&Printer Setup,E&xit]",
        "&Reports[01  Print This Report,02  Activity by Date or Range,03  Charts[Summary of "
        "Activities by Agency,Summary of Arrests by Officer,Summary of Drugs Seized]]",
        "&Search[&Clear All Search Fields,Search &Now,&Hit / Miss Ratio Search]",
        "Sec&urity",
        "&Tables[&Activity,A&gencies,A&rea Type,&Body Style,&Canine History,Co&lors,Currency "
        "T&ype,D&irections,&Drugs,Ge&neral Conditions,Lig&hting Conditions,Ma&ke,&Model,&Officer,"
        "&Paraphernalia,&States,&Temperature,T&errain,&Violations,&Wind Type]",
        "Uti&lities[&Compact Data&base,&Repair Database]",
        "&View Help",
        "&About",
    };
    EXPECT_EQ(menuBar(), expected);
}

TEST_F(FrmMainMenusTest, TheTwentyTableEntriesAreInAlphabeticalOrderOfTheirCaptions) {
    std::vector<std::string> captions;
    for (const controls::Menu* item : form.MnuTables.items()) {
        std::string c = item->caption();
        // Ampersands are dropped before sorting, so "A&gencies" sorts as "Agencies";
        // std::is_sorted then compares bytes, case included.
        std::erase(c, '&');
        captions.push_back(c);
    }
    EXPECT_EQ(captions.size(), 20u);
    EXPECT_TRUE(std::is_sorted(captions.begin(), captions.end()));
}

TEST_F(FrmMainMenusTest, MenusCarryTheirDesignState) {
    const std::vector<std::pair<controls::Menu*, bool>> cases = {
        {&form.MnuChooseCanine, true}, {&form.MnuBackup, false},      {&form.MnuExit, true},
        {&form.MnuReports, false},     {&form.MnuFieldReport, false}, {&form.MnuSearch, true},
        {&form.MnuClearSearch, true},  {&form.MnuHitMiss, false},     {&form.MnuSecurity, false},
        {&form.MnuTables, false},      {&form.MnuUtilities, false},   {&form.MnuHelp, true},
        {&form.MnuAbout, true},
    };
    // The design's enabled state of each menu; the Security entry has no items, yet is disabled
    // itself.
    for (const auto& [menu, enabled] : cases)
        EXPECT_EQ(menu->enabled(), enabled) << menu->name();
    // Lookup by name returns the member itself, and an unknown name gives nullptr.
    EXPECT_EQ(form.menu("MnuStates"), &form.MnuStates);
    EXPECT_EQ(form.menu("MnuNothing"), nullptr);
}

TEST_F(FrmMainMenusTest, ChoosingReachesACommandOnlyThroughEnabledMenus) {
    std::vector<std::string> chosen;
    for (controls::Menu* m : {&form.MnuExit, &form.MnuBackup, &form.MnuCompact, &form.MnuAbout,
                              &form.MnuChartDrugs, &form.MnuStates, &form.MnuSecurity})
        m->on().click = [&chosen, m](int) { chosen.push_back(m->name()); };
    form.show();
    for (controls::Menu* m : {&form.MnuExit, &form.MnuBackup, &form.MnuCompact, &form.MnuAbout,
                              &form.MnuChartDrugs, &form.MnuStates, &form.MnuSecurity})
        user.chooseMenu(*m);
    // Only Exit and About are recorded: the others are disabled themselves or sit under a disabled
    // menu.
    EXPECT_EQ(chosen, (std::vector<std::string>{"MnuExit", "MnuAbout"}));

    // Once Tables and Reports are enabled, States and the drug chart are reached, which shows that
    // the disabled parent menus were what blocked them before.
    form.MnuTables.setEnabled(true);
    form.MnuReports.setEnabled(true);
    chosen.clear();
    user.chooseMenu(form.MnuStates);
    user.chooseMenu(form.MnuChartDrugs);
    EXPECT_EQ(chosen, (std::vector<std::string>{"MnuStates", "MnuChartDrugs"}));
}

} // namespace
} // namespace caseform::testing
