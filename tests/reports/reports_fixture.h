// The report commands as a person meets them: the case form's fixture (a handler of Rex logged
// on, the case C-100 of 01/15/2020) with cases around a turn of the year, and the report program
// replaced by a recording stand-in that notes, at the moment it is started, what it was handed,
// what the hand-off tables hold for another connection, the report menus and the pending state.
#pragma once

#include "tests/caseform/case_form_fixture.h"

#include "caseform/case_form_state.h"
#include "caseform/date_picking.h"
#include "core/frm_main.h"
#include "reports/report_menus.h"
#include "reports/report_run.h"
#include "reports/reports_state.h"

#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

namespace reports::testing {

// What the stand-in saw at one start.
struct Start {
    ReportProgramRun run;
    std::vector<std::string> printReport;
    std::vector<std::string> searchDates;
    bool pending = false;
    bool fieldReportOn = true, rangeReportOn = true, chartsOn = true;
    int pointer = 0;
};

class ReportsFixture : public caseform::testing::CaseFormFixture {
protected:
    ReportsFixture() {
        // With the seed row, the two agencies the log-on asks for.
        addRows("TblAgency", {{std::string("Dayton Police"), std::string("OH0570100")}});
        const std::string no("0");
        for (const auto& [cad, date, canine] :
             std::vector<std::tuple<std::string, std::string, int>>{{"Y-1231", "12/31/1999", rex},
                                                                    {"Y-0110", "01/10/2000", rex},
                                                                    {"Y-0201", "02/01/2000", rex},
                                                                    {"Y-BAD", "13/45/2000", rex},
                                                                    {"F-1231", "12/31/1999", fido}})
            addRows("TblGeneralInfo", {{cad, date, std::string("0600"), std::string("0700"), no, no,
                                        no, no, no, no, std::int32_t{canine}}});
    }

    // Starts the program as the handler, with the stand-in in place of the report program.
    core::FrmMain& startWithStandIn() {
        core::FrmMain& m = startAsHandler();
        startupWaits = fx.host.waits().size();
        state(program()).StartReportProgram = [this](const ReportProgramRun& run) {
            core::FrmMain& f = main();
            Start s{run,
                    column("tblPrintReport", "CAD Number"),
                    column("tblSearchDates", "Start Date"),
                    state(program()).RunPending,
                    f.MnuFieldReport.enabled(),
                    f.MnuRptActivityDateRange.enabled(),
                    f.MnuCharts.enabled(),
                    screen().mousePointer()};
            const auto ends = column("tblSearchDates", "End Date");
            s.searchDates.insert(s.searchDates.end(), ends.begin(), ends.end());
            starts.push_back(std::move(s));
            if (duringStart)
                duringStart();
        };
        return m;
    }

    // A column of a table as another connection reads it, in the order of the rows.
    std::vector<std::string> column(const std::string& table, const std::string& name) {
        sqlite3* db = nullptr;
        std::vector<std::string> values;
        EXPECT_EQ(sqlite3_open_v2(fx.databaseFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr),
                  SQLITE_OK);
        sqlite3_stmt* st = nullptr;
        const std::string sqlText = "SELECT \"" + name + "\" FROM \"" + table + "\" ORDER BY rowid";
        EXPECT_EQ(sqlite3_prepare_v2(db, sqlText.c_str(), -1, &st, nullptr), SQLITE_OK);
        while (sqlite3_step(st) == SQLITE_ROW) {
            const auto* text = sqlite3_column_text(st, 0);
            values.push_back(text ? reinterpret_cast<const char*>(text) : "<null>");
        }
        sqlite3_finalize(st);
        sqlite3_close(db);
        return values;
    }

    // The hand-off tables as an earlier run left them.
    void earlierRun() {
        sql("INSERT INTO tblPrintReport (\"CAD Number\") VALUES ('OLD-1'), ('OLD-2');"
            "INSERT INTO tblSearchDates VALUES ('01/01/1990', '12/31/1990');");
    }

    // A date range picked for a report menu: the start, then the end, with their prompts.
    // `afterEnd` scripts what the end date brings.
    void pickRange(controls::Menu& menu, const runtime::Date& start, const runtime::Date& end,
                   const std::function<void()>& afterEnd = {}) {
        fx.host.expectMessage(caseform::kStartDateText, caseform::kStartDateTitle,
                              controls::vbInformation);
        user.chooseMenu(menu);
        fx.host.expectMessage(caseform::kEndDateText, caseform::kEndDateTitle,
                              controls::vbInformation);
        user.pickDate(main().Calendar1, start);
        if (afterEnd)
            afterEnd();
        user.pickDate(main().Calendar1, end);
    }

    // The timed waits since the program started (the splash's wait left out).
    std::vector<double> reportWaits() {
        std::vector<double> w = fx.host.waits();
        w.erase(w.begin(), w.begin() + std::min(w.size(), startupWaits));
        return w;
    }
    std::size_t startupWaits = 0;

    std::vector<Start> starts;
    std::function<void()> duringStart;
};

} // namespace reports::testing
