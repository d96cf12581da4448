// The case form's input rules as a person meets them: the case form of a handler logged on with
// the fixture's case open, drugs and paraphernalia with unit values that make the totals worth
// checking, and what the record command bar's "&Add" does to a section tab (the tab blanked and
// in add mode), so that boxes of every tab can be typed into.
#pragma once

#include "case_form_fixture.h"

#include "caseform/blanking.h"
#include "caseform/case_sections.h"
#include "caseform/command_bar.h"
#include "casestore/case_store_state.h"

#include <string>

namespace caseform::testing {

class InputRulesFixture : public CaseFormFixture {
protected:
    InputRulesFixture() {
        const auto drugs = addRows("TblDrugs", {{std::string("Heroin"), 12.5, std::string("g")},
                                                {std::string("Meth"), 3.333, std::string("g")},
                                                {std::string("Powder"), 1.0, std::string("g")}});
        heroin = drugs[0];
        meth = drugs[1];
        powder = drugs[2];
        const auto kinds =
            addRows("TblParaphernalia", {{std::string("Scale"), 12.5, std::string("each")},
                                         {std::string("Spoon"), 3.333, std::string("each")},
                                         {std::string("Bag"), 1.0, std::string("each")}});
        scale = kinds[0];
        spoon = kinds[1];
        bag = kinds[2];
    }

    // The tab of a case form input, by the section its column belongs to.
    static int tabOfBox(int box) { return caseform::columnOfText1(box).section->tab.number; }

    // The handler's case form with the case open and tab `tab` shown; on a section tab without
    // rows, "&Add" has been pressed, so that the tab takes input. An add under way on another
    // tab is cancelled first.
    core::FrmMain& onTab(int tab) {
        core::FrmMain& m = main();
        if (m.SSTab1.tab() != tab)
            cancelAdding();
        user.clickTab(m.SSTab1, tab);
        EXPECT_EQ(m.SSTab1.tab(), tab);
        if (m.CmdRecords(0).caption() == kAddCaption && m.CmdRecords(0).enabled() &&
            !m.CmdRecords(1).enabled())
            pressAdd();
        return m;
    }

    // What "&Add" does on a section tab: the tab blanked and in add mode ("&Save" showing).
    void pressAdd() {
        core::FrmMain& m = main();
        Initalize_Command_Buttoms(m, casestore::state(program()).rs(sectionShown()),
                                  kAfterAddOrSave);
        ASSERT_EQ(m.CmdRecords(0).caption(), kSaveCaption);
    }

    // What "&Cancel" does to an add under way: every tab available again, the bar as it was,
    // the tab blanked.
    void cancelAdding() {
        core::FrmMain& m = main();
        if (m.CmdRecords(0).caption() != kSaveCaption || m.SSTab1.tab() == 0)
            return;
        for (int t = 0; t < m.SSTab1.tabs(); ++t)
            m.SSTab1.setTabEnabled(t, true);
        m.CmdRecords(0).setCaption(kAddCaption);
        m.CmdRecords(7).setCaption(kCloseCaption);
        Initalize_Command_Buttoms(m, casestore::state(program()).rs(sectionShown()), kRefresh);
        Reset_Form(m);
    }

    // The row section of the tab shown.
    casestore::Section sectionShown() {
        for (const caseform::SectionDef& d : caseform::sectionsOfTab(main().SSTab1.caption()))
            if (d.rows == caseform::Rows::Any)
                return d.section;
        ADD_FAILURE() << "no row section on " << main().SSTab1.caption();
        return casestore::Section::GeneralInfo;
    }

    std::int32_t heroin = 0, meth = 0, powder = 0, scale = 0, spoon = 0, bag = 0;
};

} // namespace caseform::testing
