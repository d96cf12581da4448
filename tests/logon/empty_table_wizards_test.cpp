// The empty-table wizards from a new database file (its only rows the "N / A" agency and officer)
// to a handler's first log-on: each wizard's prompt, the reference-table window it opens as the
// administrator, the row entered there, and the log-off after the last; Cancel ends the program.
// The fixture's unit agency is taken away first: these tests start from a file as new as it comes.
#include "core/frm_tables.h"
#include "core/program_end.h"
#include "logon/empty_table_wizards.h"
#include "reftables/messages.h"
#include "reftables/window_state.h"
#include "tests/logon/log_on_fixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace logon::testing {
namespace {

using namespace reftables;

class Wizards : public LogOnFixture {
protected:
    Wizards() {
        sql(std::string("DELETE FROM TblAgency WHERE [Agency Name] = '") +
            testsupport::kUnitAgency + "'");
    }
    core::FrmTables& window() { return *program().existingFrmTables(); }
    // The wizard's prompt, answered OK, and what the person then does in the window (saving a
    // row or not).
    void expectWizard(const char* text, const char* title, bool saves,
                      const std::function<void(core::FrmTables&)>& script) {
        fx.host.expectMessage(text, title, controls::vbOKCancel, controls::vbOK);
        if (saves)
            fx.host.expectMessage(kAddedText, kAddedTitle, controls::vbInformation);
        fx.host.queueAction([this, script] {
            core::FrmTables& w = window();
            EXPECT_TRUE(program().session.Administrator);
            script(w);
            user.click(w.CmdRecordControls(kClose));
        });
    }
    void add(core::FrmTables& w, const std::vector<std::pair<int, std::string>>& boxes) {
        user.click(w.CmdRecordControls(kAddSave));
        for (const auto& [box, text] : boxes)
            user.typeInto(w.TxtTable(box), text);
    }
    void save(core::FrmTables& w) { user.click(w.CmdRecordControls(kAddSave)); }
};

TEST_F(Wizards, FromANewFileToTheFirstHandlersLogOn) {
    // The agency wizard comes back while its window is closed without a row.
    expectWizard(kAgencyWizardText, kAgencyWizardTitle, false, [](core::FrmTables&) {});
    expectWizard(kAgencyWizardText, kAgencyWizardTitle, true, [&](core::FrmTables& w) {
        EXPECT_EQ(w.caption(), "Updating Table - TblAgency");
        add(w, {{1, "County Patrol"}, {2, "TX0001"}});
        save(w);
    });
    expectWizard(kOfficerWizardText, kOfficerWizardTitle, true, [&](core::FrmTables& w) {
        add(w, {{4, "Baker"}, {5, "bark"}});
        user.pick(w.Combo1(0), "County Patrol");
        save(w);
    });
    expectWizard(kCanineWizardText, kCanineWizardTitle, true, [&](core::FrmTables& w) {
        EXPECT_EQ(w.TxtRecCount.text(), "Total Records = 0");
        add(w, {{1, "Rex"}, {2, "Shepherd"}, {4, "01/02/2015"}, {5, "Male"}});
        user.pick(w.Combo1(0), "Baker");
        user.pick(w.Combo1(1), "Baker");
        save(w);
    });
    start();

    // The last wizard logged off: the log-on frame again, no administrator, no menus.
    EXPECT_FALSE(program().session.Administrator);
    EXPECT_TRUE(main().Frame1.visible());
    EXPECT_FALSE(main().MnuTables.enabled());
    EXPECT_EQ(focused(), &main().Combo2);
    EXPECT_EQ(fx.host.pendingActions(), 0);

    logOn("Baker", "Rex", "bark");
    EXPECT_TRUE(program().session.OfficerLoggedOn);
    EXPECT_TRUE(main().SSTab1.visible());
}

TEST_F(Wizards, CancelEndsTheProgram) {
    fx.host.expectMessage(kAgencyWizardText, kAgencyWizardTitle, controls::vbOKCancel,
                          controls::vbCancel);
    EXPECT_THROW(start(), core::ProgramEnd);
    EXPECT_FALSE(program().session.Administrator);
}

TEST_F(Wizards, OnlyTheTableWithTooFewRowsGetsItsWizard) {
    addRows("TblAgency", {{std::string("County Patrol"), std::string("TX0001")}});
    addRows("TblCanine", {{std::string("Rex"), std::string("Shepherd"), std::string(),
                           std::string("01/02/2015"), std::string("Male")}});
    expectWizard(kOfficerWizardText, kOfficerWizardTitle, true, [&](core::FrmTables& w) {
        add(w, {{4, "Baker"}, {5, "bark"}});
        user.pick(w.Combo1(0), "County Patrol");
        save(w);
    });
    start();
    EXPECT_EQ(fx.host.messages().size(), 2u);
    // With the tables filled, the focus coming back shows nothing.
    user.focus(main().TxtPassword);
    user.focus(main().Combo2);
    EXPECT_EQ(fx.host.messages().size(), 2u);
}

} // namespace
} // namespace logon::testing
