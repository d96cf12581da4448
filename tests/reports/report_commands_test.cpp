// The report commands over the hand-off tables, with the report program replaced by a recording
// stand-in: what each kind of run writes, in one transaction and before the report program
// starts; the field report's refusals; a run that fails to start shows why and the program goes
// on; report commands refused while a run is pending; the wait's end across midnight; the
// printer setup handed to the run; "&Printer Setup".
#include "reports_fixture.h"

#include "casestore/case_store_state.h"
#include "platform/runtime/error.h"
#include "platform/runtime/process.h"

#include <fstream>

#include <sys/stat.h>

namespace reports::testing {
namespace {

using Strings = std::vector<std::string>;

class ReportCommands : public ReportsFixture {};

TEST_F(ReportCommands, FieldReportHandsOverTheCaseShownThenStartsAndWaits) {
    earlierRun();
    core::FrmMain& m = startWithStandIn();
    openCase();
    user.chooseMenu(m.MnuFieldReport);

    ASSERT_EQ(starts.size(), 1u);
    const Start& s = starts[0];
    EXPECT_EQ(s.run.macro, "Run Field Report");
    EXPECT_EQ(s.run.database, fx.databaseFile()) << "the program's one file, whatever its case";
    EXPECT_EQ(s.run.printer, controls::PrinterChoice{});
    EXPECT_EQ(s.printReport, Strings{"C-100"}) << "written and committed before the start";
    EXPECT_EQ(s.searchDates, (Strings{"01/01/1990", "12/31/1990"}));
    EXPECT_TRUE(s.pending);
    EXPECT_FALSE(s.fieldReportOn || s.rangeReportOn || s.chartsOn) << "report menus off";
    EXPECT_EQ(s.pointer, controls::vbHourglass);

    EXPECT_EQ(reportWaits(), std::vector<double>{2.0});
    EXPECT_FALSE(state(program()).RunPending);
    EXPECT_TRUE(m.MnuFieldReport.enabled() && m.MnuRptActivityDateRange.enabled() &&
                m.MnuCharts.enabled());
    EXPECT_EQ(screen().mousePointer(), controls::vbArrow);
    EXPECT_EQ(column("tblPrintReport", "CAD Number"), Strings{"C-100"});
    EXPECT_EQ(column("tblSearchDates", "Start Date"), Strings{"01/01/1990"});
    EXPECT_TRUE(fx.host.messages().empty());
}

TEST_F(ReportCommands, FieldReportRefusesWithoutACaseShown) {
    earlierRun();
    core::FrmMain& m = startWithStandIn();
    // No case loaded, the menu on all the same (as a case number that was not found leaves it).
    m.MnuFieldReport.setEnabled(true);
    fx.host.expectMessage(kNoCaseText, kNoCaseTitle, controls::vbExclamation);
    user.chooseMenu(m.MnuFieldReport);
    // A case loaded, but its number box emptied.
    openCase();
    m.Text1(0).setText("   ");
    fx.host.expectMessage(kNoCaseText, kNoCaseTitle, controls::vbExclamation);
    user.chooseMenu(m.MnuFieldReport);

    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(column("tblPrintReport", "CAD Number"), (Strings{"OLD-1", "OLD-2"}));
    EXPECT_TRUE(reportWaits().empty());
    EXPECT_NE(screen().mousePointer(), controls::vbHourglass);
}

// The report program missing, not startable, or failing to start: the reason in a critical
// message, the arrow pointer, the menus back, and the program goes on.
TEST_F(ReportCommands, AReportProgramThatCannotStartLeavesTheProgramRunning) {
    struct Case {
        const char* what;
        std::function<void(const std::filesystem::path&)> prepare; // the program file
    };
    const std::vector<Case> cases{
        {"missing", [](const std::filesystem::path&) {}},
        {"not executable",
         [](const std::filesystem::path& file) {
             std::ofstream(file) << "#!/bin/sh\n";
             ::chmod(file.c_str(), 0644);
         }},
    };
    core::FrmMain& m = startAsHandler(); // the real starter
    startupWaits = fx.host.waits().size();
    openCase();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto file = fx.folder / kReportProgram;
        std::filesystem::remove(file);
        c.prepare(file);
        const testsupport::Failure failure =
            testsupport::failureOf([&] { runtime::process::start(file, {"x"}); });
        ASSERT_TRUE(failure.failed);
        fx.host.expectMessage(
            runFailedMessage(failure.number, failure.description, "MnuFieldReport"),
            kRunFailedTitle, controls::vbCritical);
        user.chooseMenu(m.MnuFieldReport);
        EXPECT_EQ(screen().mousePointer(), controls::vbArrow);
        EXPECT_FALSE(state(program()).RunPending);
        EXPECT_TRUE(m.MnuFieldReport.enabled());
        EXPECT_TRUE(m.visible() && m.loaded());
        EXPECT_TRUE(casestore::state(program()).CaseLoaded);
    }
    EXPECT_TRUE(reportWaits().empty()) << "no wait after a failed start";
}

// A write refused halfway leaves the hand-off table as it was: the rows go in one transaction.
TEST_F(ReportCommands, ARefusedHandOffWritesNothingAndStartsNothing) {
    earlierRun();
    sql("CREATE TRIGGER refuse AFTER INSERT ON tblPrintReport WHEN NEW.\"CAD Number\" = "
        "'Y-0110' BEGIN SELECT RAISE(ABORT, 'refused'); END;");
    // The failure such a row meets, as the record-set layer reports it.
    const testsupport::Failure refused = testsupport::failureOf([&] {
        dao::Database db = dao::Workspace{}.openDatabase(fx.databaseFile());
        dao::Recordset rs = db.openRecordset("tblPrintReport", dao::dbOpenTable);
        rs.addNew();
        rs.fields(0).setValue(std::string("Y-0110"));
        rs.update();
    });
    ASSERT_TRUE(refused.failed);
    core::FrmMain& m = startWithStandIn();
    fx.host.setToday({2000, 1, 20});
    pickRange(m.MnuRptActivityDateRange, {1999, 12, 15}, {2000, 1, 15}, [&] {
        fx.host.expectMessage(
            runFailedMessage(refused.number, refused.description, "Calendar1_DblClick"),
            kRunFailedTitle, controls::vbCritical);
    });
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(column("tblPrintReport", "CAD Number"), (Strings{"OLD-1", "OLD-2"}));
    EXPECT_EQ(column("tblSearchDates", "Start Date"), Strings{"12/15/1999"});
    EXPECT_EQ(screen().mousePointer(), controls::vbArrow);
    EXPECT_FALSE(state(program()).RunPending);
    EXPECT_TRUE(m.MnuRptActivityDateRange.enabled() && m.MnuCharts.enabled());
}

// While a run waits, the report commands refuse: the menus are off and the handlers, called
// anyway, start nothing and ask for nothing.
TEST_F(ReportCommands, ReportCommandsAreRefusedWhileARunIsPending) {
    core::FrmMain& m = startWithStandIn();
    openCase();
    duringStart = [&] {
        duringStart = nullptr;
        user.chooseMenu(m.MnuFieldReport);
        user.chooseMenu(m.MnuChartAct);
        MnuFieldReport_Click(m);
        MnuRptActivityDateRange_Click(m);
        MnuChartDrugs_Click(m);
    };
    user.chooseMenu(m.MnuFieldReport);
    EXPECT_EQ(starts.size(), 1u);
    EXPECT_FALSE(caseform::state(program()).StartDatePending);
    EXPECT_FALSE(m.Calendar1.visible());
    EXPECT_TRUE(fx.host.messages().empty());
    // Afterwards they work again.
    user.chooseMenu(m.MnuFieldReport);
    EXPECT_EQ(starts.size(), 2u);
}

// The menus come back as the case form stands after the wait: a case closed meanwhile leaves
// "01  Print This Report" off.
TEST_F(ReportCommands, AfterTheWaitThePrintMenuFollowsTheCaseShown) {
    core::FrmMain& m = startWithStandIn();
    openCase();
    duringStart = [&] { casestore::state(program()).CaseLoaded = false; };
    user.chooseMenu(m.MnuFieldReport);
    EXPECT_FALSE(m.MnuFieldReport.enabled());
    EXPECT_TRUE(m.MnuRptActivityDateRange.enabled());
    EXPECT_TRUE(m.MnuCharts.enabled());
}

TEST_F(ReportCommands, TheWaitEndsAcrossMidnight) {
    core::FrmMain& m = startWithStandIn();
    openCase();
    for (double step : {0.05, 0.0}) {
        SCOPED_TRACE(step);
        starts.clear();
        fx.host.setDoEventsStep(step);
        fx.host.setTime(86400.0 - 0.5);
        user.chooseMenu(m.MnuFieldReport);
        EXPECT_EQ(starts.size(), 1u);
        EXPECT_LT(screen().timer(), 10.0) << "the clock went past midnight";
        EXPECT_FALSE(state(program()).RunPending);
    }
}

TEST_F(ReportCommands, ThePrinterSetupIsHandedToEveryRun) {
    core::FrmMain& m = startWithStandIn();
    openCase();
    const controls::PrinterChoice office{"Office Laser", "A4", true};
    m.CMDialog1.setPrinterChoice(office);
    user.chooseMenu(m.MnuFieldReport);
    fx.host.setToday({2000, 1, 20});
    pickRange(m.MnuChartArrests, {1999, 12, 1}, {2000, 1, 31});
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0].run.printer, office);
    EXPECT_EQ(starts[1].run.printer, office);
    EXPECT_EQ(reportProgramArguments(starts[0].run),
              (Strings{fx.databaseFile().string(), "Run Field Report", "--printer", "Office Laser",
                       "--paper", "A4", "--orientation", "landscape"}));
    EXPECT_EQ(reportProgramArguments({"/f/DazeDorezuru.MDB", "Run Activity Chart", {}}),
              (Strings{"/f/DazeDorezuru.MDB", "Run Activity Chart"}));
}

TEST_F(ReportCommands, PrinterSetupShowsTheDialogEachTimeAndChangesNothingElse) {
    core::FrmMain& m = startWithStandIn();
    user.chooseMenu(m.MnuPrinterSetup);
    fx.host.setPrinterAnswer(false);
    user.chooseMenu(m.MnuPrinterSetup);
    EXPECT_EQ(fx.host.printerDialogsShown(), 2);
    EXPECT_EQ(m.CMDialog1.flags(), controls::cdlPDPrintSetup);
    EXPECT_EQ(m.CMDialog1.printerChoice(), controls::PrinterChoice{});
    EXPECT_TRUE(starts.empty());
    EXPECT_TRUE(fx.host.messages().empty());
}

} // namespace
} // namespace reports::testing
