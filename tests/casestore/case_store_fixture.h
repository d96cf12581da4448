// The case store over a started program with a handler logged on (the case form's fixture: its
// reference rows and its case "C-100" with three vehicles and one suspect), with the case form
// that moves rows between the store and its controls, and the helpers the store's tests share: a
// row of typed values per section, the file's rows counted, a case entered on the main tab and
// saved.
#pragma once

#include "caseform/blanking.h"
#include "caseform/case_loader.h"
#include "caseform/case_sections.h"
#include "caseform/command_bar.h"
#include "caseform/row_display.h"
#include "caseform/row_navigation.h"
#include "caseform/tab_saving.h"
#include "casestore/case_store_state.h"
#include "casestore/savers.h"
#include "tests/caseform/case_form_fixture.h"

#include <map>
#include <sqlite3.h>
#include <string>

namespace casestore::testing {

// The case form's side of the store: its table of sections with their controls, the tab's
// entries saved, the loader, the rows shown and moved through.
using caseform::Array;
using caseform::CaseColumn;
using caseform::Command2_Click;
using caseform::counterText;
using caseform::Delete_Record;
using caseform::kConditionsTab;
using caseform::Kind;
using caseform::kSections;
using caseform::kVehicleTab;
using caseform::Move_Records;
using caseform::Rows;
using caseform::Save_Conditions;
using caseform::Save_Main_Tab;
using caseform::Save_Section_Row;
using caseform::SectionDef;
using caseform::sectionDef;
using caseform::Updaet_Main_Form;

// What a person typed and ticked for one row: Text1 boxes by index, Check1 boxes by index.
struct TypedRow {
    std::map<int, std::string> boxes;
    std::map<int, int> checks;
};

class CaseStoreFixture : public caseform::testing::CaseFormFixture {
protected:
    CaseStoreFixture() { startAsHandler(); }

    CaseStoreState& store() { return state(program()); }
    dao::Database& db() { return program().startUp.Db; }

    // A number read from the file directly (SELECT COUNT(*) ... and the like); values bound.
    long long scalar(const std::string& sql, const std::string& bound = {}) {
        sqlite3* file = nullptr;
        sqlite3_open(fx.databaseFile().c_str(), &file);
        sqlite3_stmt* st = nullptr;
        long long v = -1;
        if (sqlite3_prepare_v2(file, sql.c_str(), -1, &st, nullptr) == SQLITE_OK) {
            if (sqlite3_bind_parameter_count(st) > 0)
                sqlite3_bind_text(st, 1, bound.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(st) == SQLITE_ROW)
                v = sqlite3_column_int64(st, 0);
        } else {
            ADD_FAILURE() << sqlite3_errmsg(file);
        }
        sqlite3_finalize(st);
        sqlite3_close(file);
        return v;
    }
    long long rowsOf(std::string_view table, std::int32_t report) {
        return scalar("SELECT COUNT(*) FROM " + std::string(table) +
                      " WHERE [Report ID] = " + std::to_string(report));
    }
    long long casesNamed(const std::string& cad) {
        return scalar("SELECT COUNT(*) FROM TblGeneralInfo WHERE [CAD Number] = ?", cad);
    }
    // Every row of the file's case tables, summed.
    long long allCaseRows() {
        long long n = 0;
        for (const SectionDef& s : kSections)
            n += scalar("SELECT COUNT(*) FROM " + std::string(s.openName));
        return n;
    }

    // The next `when` (INSERT, DELETE, UPDATE) on `table` fails as a duplicate key would: the
    // trigger adds a row that a key already holds.
    void failNext(const std::string& when, const std::string& table) {
        sql("CREATE TABLE IF NOT EXISTS probe (id INTEGER PRIMARY KEY); "
            "INSERT OR IGNORE INTO probe VALUES (1); "
            "CREATE TRIGGER fail_" +
            table + " BEFORE " + when + " ON " + table +
            " BEGIN INSERT INTO probe VALUES (1); END;");
    }
    // The failure convention's message for that failure: the key's column named, no SQL.
    void expectDuplicateKeyMessage() {
        fx.host.expectMessage("The id is already used by another record.", core::kProgramTitle,
                              controls::vbOKOnly);
    }
    void type(const TypedRow& row) {
        for (const auto& [i, text] : row.boxes)
            main().Text1(i).setText(text);
        for (const auto& [i, v] : row.checks)
            main().Check1(i).setValue(v);
    }

    // The main tab of a case with this CAD number, its first activity and agency ticked.
    TypedRow mainTab(const std::string& cad) {
        return {{{0, cad},
                 {1, "02/03/2021"},
                 {2, "0800"},
                 {3, "0930"},
                 {4, "Mall"},
                 {5, "1 Main St"},
                 {6, "Suite 2"},
                 {7, "Back door"},
                 {8, "Dayton"},
                 {9, std::to_string(oregon)},
                 {10, "45402"}},
                {{0, 1}, {1, 0}, {2, 0}, {3, 1}, {4, 1}, {5, 0}}};
    }
    void tickFirst(int list) { main().List1(list).setSelected(0, true); }

    // Types and saves a new case on the main tab, then opens it as the record bar does.
    bool addCase(const std::string& cad) {
        main().SSTab1.setTab(0);
        caseform::Reset_Form(main());
        type(mainTab(cad));
        tickFirst(0);
        tickFirst(1);
        if (!Save_Main_Tab(program(), main(), kAddMode))
            return false;
        return loadCase(cad);
    }
    // A row of the tab shown saved as the record bar does: the saver, then the bar set up for the
    // section after the save.
    bool saveRow(Section section, int mode) {
        if (!Save_Section_Row(program(), main(), section, mode))
            return false;
        caseform::Initalize_Command_Buttoms(main(), store().rs(section),
                                            mode == kAddMode ? caseform::kAfterAddOrSave
                                                             : caseform::kAfterUpdate);
        return true;
    }
    bool loadCase(const std::string& cad) {
        store().CaseNumberToOpen = runtime::fixedText(cad, db::kCadNumberSize);
        return Command2_Click(program(), main(), 0);
    }
};

} // namespace casestore::testing
