// A program for the reference-table window's tests: a fresh database (the program's schema or a
// variant of it) holding an agency, the officer Baker (password "bark") and his canine Rex,
// the program started the way a person starts it, a log-on as the administrator or as a handler,
// and the window opened from its menu with a script of what the person does in it (the window is
// modal: the script runs inside it and the window is closed after it, unless the script closed
// it). Rows are read back from the file with plain SQLite.
#pragma once

#include "core/frm_main.h"
#include "core/frm_tables.h"
#include "core/program.h"
#include "db/schema.h"
#include "platform/controls/user_actions.h"
#include "reftables/messages.h"
#include "reftables/table_rules.h"
#include "reftables/window_state.h"
#include "tests/app/program_fixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace reftables::testing {

using Row = std::vector<dao::Value>; // the values of columns 1, 2, ... of a row

// The schema's declaration of a table.
inline const dao::TableDef& tableDef(std::string_view name) {
    for (const dao::TableDef& t : db::trelmorSchema())
        if (t.name == name)
            return t;
    throw std::logic_error("no table " + std::string(name));
}

// The reference tables' date columns, by name: their boxes take dates and rewrite them.
inline bool isDateColumn(std::string_view name) {
    for (std::string_view date : {"DOB", "Date In Service", "Retire Date", "Checked Out When"})
        if (name == date)
            return true;
    return false;
}

// What a valid row holds in column i (lookups aside), as the file holds it once typed.
inline std::string validText(const dao::ColumnDef& c, int i) {
    switch (c.type) {
    case dao::FieldType::Boolean:
        return "1";
    case dao::FieldType::Double:
        return "2.5";
    case dao::FieldType::Memo:
        return "Some words";
    default:
        return isDateColumn(c.name) ? "02/03/2021" : "Value " + std::to_string(i);
    }
}

// What is typed into column i's box for validText: a date as a person may type it, which the
// date box rewrites "mm/dd/yyyy" when it is left.
inline std::string typedText(const dao::ColumnDef& c, int i) {
    return isDateColumn(c.name) ? "2/3/2021" : validText(c, i);
}
using Texts = std::vector<std::string>;

// IDs of new officers and canines start above 32767.
inline constexpr std::int32_t kFirstOfficerId = 40001;
inline constexpr std::int32_t kFirstCanineId = 70001;

class TablesProgram {
public:
    explicit TablesProgram(const dao::SchemaDef& schema = db::trelmorSchema()) : fx(schema) {
        startIdsAt("TblOfficer", kFirstOfficerId);
        startIdsAt("TblCanine", kFirstCanineId);
        agency = addRows("TblAgency", {{std::string("County Patrol"), std::string("TX0001")}})[0];
        baker = addOfficer("Baker", "bark");
        rex = addCanine("Rex", baker, baker);
    }
    ~TablesProgram() { EXPECT_NO_THROW(fx.host.verify()); }
    TablesProgram(const TablesProgram&) = delete;
    TablesProgram& operator=(const TablesProgram&) = delete;

    // --- The file ----------------------------------------------------------------------
    std::vector<std::int32_t> addRows(const std::string& table, const std::vector<Row>& rows) {
        return testsupport::addRows(fx.databaseFile(), table, rows);
    }
    std::int32_t addOfficer(const std::string& name, const std::string& password,
                            const dao::Value& agencyId = std::int32_t{1}) {
        return addRows("TblOfficer", {{agencyId, std::string(), std::string(), name, password}})[0];
    }
    std::int32_t addCanine(const std::string& name, const dao::Value& primary,
                           const dao::Value& assistant, const dao::Value& third = dao::Value{}) {
        return addRows("TblCanine",
                       {{name, std::string("Shepherd"), std::string(), std::string("01/02/2015"),
                         std::string("Male"), std::string(), std::string(), primary, assistant,
                         std::string(), std::string(), third}})[0];
    }
    // A case of the canine, with the rows a test adds to its sections by hand.
    std::int32_t addCase(const std::string& cad, std::int32_t canine) {
        const std::string no("0");
        return addRows("TblGeneralInfo",
                       {{cad, std::string("01/15/2020"), std::string("0600"), std::string("1100"),
                         no, no, no, no, no, no, canine}})[0];
    }
    void sql(const std::string& text) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(fx.databaseFile().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        EXPECT_EQ(sqlite3_exec(db, text.c_str(), nullptr, nullptr, &error), SQLITE_OK)
            << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }
    // The rows a selection gives, every value as text ("" for Null).
    std::vector<Texts> query(const std::string& text) {
        std::vector<Texts> rows;
        sqlite3* db = nullptr;
        EXPECT_EQ(sqlite3_open(fx.databaseFile().c_str(), &db), SQLITE_OK);
        sqlite3_stmt* s = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, text.c_str(), -1, &s, nullptr), SQLITE_OK)
            << sqlite3_errmsg(db) << " in " << text;
        while (s != nullptr && sqlite3_step(s) == SQLITE_ROW) {
            Texts row;
            for (int c = 0; c < sqlite3_column_count(s); ++c) {
                const unsigned char* v = sqlite3_column_text(s, c);
                row.emplace_back(v ? reinterpret_cast<const char*>(v) : "");
            }
            rows.push_back(row);
        }
        sqlite3_finalize(s);
        sqlite3_close(db);
        return rows;
    }
    long count(const std::string& table, const std::string& where = "1") {
        return std::stol(query("SELECT count(*) FROM \"" + table + "\" WHERE " + where)[0][0]);
    }
    void startIdsAt(const std::string& table, std::int32_t first) {
        sql("DELETE FROM sqlite_sequence WHERE name = '" + table +
            "'; INSERT INTO sqlite_sequence (name, seq) VALUES ('" + table + "', " +
            std::to_string(first - 1) + ");");
    }

    // --- The program -------------------------------------------------------------------
    core::Program& program() { return *fx.program; }
    core::FrmMain& main() { return *main_; }
    controls::ScriptedHost& host() { return fx.host; }
    core::FrmMain& start() { return *(main_ = &fx.program->frmMain()); }
    void logOn(const std::string& officer, const std::string& canine, const std::string& password) {
        if (!officer.empty())
            user.pick(main().Combo2, officer);
        if (!canine.empty())
            user.pick(main().Combo1(0), canine);
        user.typeInto(main().TxtPassword, password);
        user.click(main().Command1);
    }
    void startAsAdministrator() {
        start();
        logOn("", "", "PLUMBOX");
    }
    void startAsHandler() {
        start();
        logOn("Baker", "Rex", "bark");
    }

    // Opens the table from its menu and runs the script in the window; the window is closed
    // after it unless the script closed it.
    void inWindow(controls::Menu& menu, const std::function<void(core::FrmTables&)>& script) {
        fx.host.queueAction([this, script] {
            core::FrmTables& w = *program().existingFrmTables();
            script(w);
            if (w.visible())
                user.click(w.CmdRecordControls(kClose));
        });
        user.chooseMenu(menu);
    }
    void inWindow(std::string_view table, const std::function<void(core::FrmTables&)>& script) {
        inWindow(main().*(rulesFor(table).menu), script);
    }

    // --- In the window -----------------------------------------------------------------
    // Clicks a button, expecting exactly the messages given (title, text, flags, answer).
    struct Expected {
        std::string text;
        std::string title;
        int flags = controls::vbOKOnly;
        int answer = controls::vbOK;
    };
    void click(core::FrmTables& w, int button, const std::vector<Expected>& messages = {}) {
        for (const Expected& m : messages)
            fx.host.expectMessage(m.text, m.title, m.flags, m.answer);
        user.click(w.CmdRecordControls(button));
        EXPECT_EQ(fx.host.pendingMessages(), 0) << "button " << button;
    }
    // Shows the row with this key: "&List", then a double-click on its grid row.
    void show(core::FrmTables& w, std::int32_t key) {
        click(w, kList);
        controls::Grid& grid = w.MSFlexGrid1;
        for (int r = 1; r < grid.rows(); ++r)
            if (grid.textMatrix(r, 0) == std::to_string(key)) {
                user.pickCell(grid, r, 0, true);
                break;
            }
        ASSERT_EQ(w.TxtTable(0).text(), std::to_string(key));
    }
    // Replaces a box's text as a person does: select all, type (or delete).
    void retype(controls::TextBox& box, const std::string& text) {
        user.selectText(box, 0, static_cast<int>(box.text().size()));
        if (text.empty())
            user.press(controls::vbKeyDelete);
        else
            user.type(text);
    }

    testsupport::BasicProgramFixture<> fx;
    controls::User user{fx.program->screen()};
    std::int32_t agency = 0;
    std::int32_t baker = 0;
    std::int32_t rex = 0;

private:
    core::FrmMain* main_ = nullptr;
};

class TablesTest : public ::testing::Test, public TablesProgram {};

inline const TablesProgram::Expected kRecordAdded{kAddedText, kAddedTitle, controls::vbInformation};
inline const TablesProgram::Expected kRecordUpdated{kUpdatedText, kUpdatedTitle,
                                                    controls::vbInformation};
inline const TablesProgram::Expected kConfirmYes{kConfirmDeleteText, kConfirmDeleteTitle,
                                                 controls::vbYesNo, controls::vbYes};

} // namespace reftables::testing
