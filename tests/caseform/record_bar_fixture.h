// The record command bar driven as a person drives it: a handler (or viewer) logged on over the
// case store's fixture, its buttons clicked, the case picker opened from its menu and a case
// chosen in it, and the messages the bar shows expected one by one.
#pragma once

#include "caseform/record_bar.h"
#include "caseform/row_navigation.h"
#include "tests/casestore/case_store_fixture.h"
#include "tests/casestore/section_rows.h"

#include <string>

namespace caseform::testing {

using caseform::Section;
using casestore::testing::TypedRow;

class RecordBarFixture : public casestore::testing::CaseStoreFixture {
protected:
    controls::CommandButton& bar(int i) { return main().CmdRecords(i); }
    void click(int i) { user.click(bar(i)); }
    void clickTab(int tab) { user.clickTab(main().SSTab1, tab); }
    void showTabOf(Section s) { clickTab(caseform::sectionDef(s).tab.number); }

    void expectMessage(const std::string& text, const std::string& title, int style,
                       int answer = controls::vbOK) {
        fx.host.expectMessage(text, title, style, answer);
    }
    void expectUpdated() { expectMessage(kUpdatedText, kUpdatedTitle, controls::vbInformation); }
    void expectDeleted() { expectMessage(kDeletedText, kDeletedTitle, controls::vbInformation); }

    // The picker opened from its menu, the case chosen in its list, and "OK".
    void openFromPicker(const std::string& cad) {
        user.chooseMenu(main().MnuUpdateCase);
        user.pick(main().Combo1(15), cad);
        user.click(main().Command2(0));
    }

    // A new case typed on the main tab and saved with "&Save": the bar is put into add mode
    // first when it is not in it.
    void enterCase(const std::string& cad) {
        clickTab(0);
        if (bar(0).caption() == kAddCaption)
            click(0);
        type(mainTab(cad));
        tickFirst(0);
        tickFirst(1);
        click(0);
    }

    // A new row typed on the tab shown and saved with "&Add" then "&Save".
    void enterRow(const TypedRow& row) {
        click(0);
        type(row);
        click(0);
    }

    // Whether every tab but the one shown is unavailable and the menus an add switches off are
    // off: the state of add mode.
    void expectAddModeLimits() {
        for (int t = 0; t < main().SSTab1.tabs(); ++t)
            EXPECT_EQ(main().SSTab1.tabEnabled(t), t == main().SSTab1.tab()) << "tab " << t;
        EXPECT_FALSE(main().MnuUpdateCase.enabled());
        EXPECT_FALSE(main().MnuChooseCanine.enabled());
        EXPECT_FALSE(main().MnuSecurity.enabled());
        EXPECT_FALSE(main().MnuSearch.enabled());
        EXPECT_FALSE(main().MnuFieldReport.enabled());
        EXPECT_EQ(bar(0).caption(), kSaveCaption);
    }

    std::string oh() const { return std::to_string(ohio); }
    TypedRow vehicleRow(const std::string& plate) {
        return {{{11, "2001"},
                 {12, "1"},
                 {13, "1"},
                 {14, "1"},
                 {15, "1"},
                 {16, plate},
                 {17, oh()},
                 {18, "2019"},
                 {19, "VIN1"}},
                {}};
    }
    TypedRow suspectRow(const std::string& last) {
        return {{{20, last},
                 {21, "Jane"},
                 {22, "Q"},
                 {23, "01/02/1990"},
                 {24, "D123"},
                 {25, oh()},
                 {26, "123-45-6789"},
                 {27, std::to_string(baker)},
                 {28, std::to_string(violations[1])},
                 {29, std::to_string(violations[1])},
                 {30, "CIT-9"}},
                {{6, 0}, {7, 1}, {8, 1}, {9, 0}}};
    }
    static TypedRow missingPersonRow() { return casestore::testing::missingPersonRow("Red coat"); }
    void expectShown(const TypedRow& row) {
        for (const auto& [i, text] : row.boxes)
            EXPECT_EQ(main().Text1(i).text(), text) << "Text1(" << i << ")";
        for (const auto& [i, v] : row.checks)
            EXPECT_EQ(main().Check1(i).value(), v) << "Check1(" << i << ")";
    }
};

} // namespace caseform::testing
