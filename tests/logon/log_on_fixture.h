// A program started the way a person starts it (the main window's load, the splash, start-up),
// over a fresh database holding the officers and canines a test writes first, and what a person
// does on the log-on frame: choose an officer and a canine, type the password, press OK or
// Enter. The reference rows' IDs start above 32767, so that every test also shows that IDs of
// that size work everywhere.
#pragma once

#include "core/frm_main.h"
#include "core/program.h"
#include "platform/controls/user_actions.h"
#include "tests/app/program_fixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace logon::testing {

using Row = std::vector<dao::Value>; // the values of columns 1, 2, ... of a row

// The first IDs the fixture gives new officers and canines.
inline constexpr std::int32_t kFirstOfficerId = 40001;
inline constexpr std::int32_t kFirstCanineId = 70001;

class ProgramToLogOn {
public:
    ProgramToLogOn() {
        startIdsAt("TblOfficer", kFirstOfficerId);
        startIdsAt("TblCanine", kFirstCanineId);
        // The unit's agency, so the agency wizard stays quiet; the tests write their officers
        // and canines.
        addRows("TblAgency", {{std::string(testsupport::kUnitAgency), std::string("OH0600")}});
    }
    ~ProgramToLogOn() { EXPECT_NO_THROW(fx.host.verify()); }
    ProgramToLogOn(const ProgramToLogOn&) = delete;
    ProgramToLogOn& operator=(const ProgramToLogOn&) = delete;

    // --- The database, before the program starts ---------------------------------------
    // Appends rows to a table through a connection of its own; returns their IDs.
    std::vector<std::int32_t> addRows(const std::string& table, const std::vector<Row>& rows) {
        return testsupport::addRows(fx.databaseFile(), table, rows);
    }
    std::int32_t addOfficer(const std::string& name, const dao::Value& password) {
        return addRows("TblOfficer",
                       {{std::int32_t{1}, std::string(), std::string(), name, password}})[0];
    }
    std::int32_t addCanine(const std::string& name, const dao::Value& primary,
                           const dao::Value& assistant) {
        return addRows("TblCanine", {{name, std::string("Shepherd"), std::string(),
                                      std::string("01/02/2015"), std::string("Male"), std::string(),
                                      std::string(), primary, assistant}})[0];
    }
    // Runs SQL on the file directly, for what the program's own layer never does.
    void sql(const std::string& text) {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(fx.databaseFile().c_str(), &db), SQLITE_OK);
        char* error = nullptr;
        const int rc = sqlite3_exec(db, text.c_str(), nullptr, nullptr, &error);
        EXPECT_EQ(rc, SQLITE_OK) << (error ? error : "");
        sqlite3_free(error);
        sqlite3_close(db);
    }
    void startIdsAt(const std::string& table, std::int32_t first) {
        sql("DELETE FROM sqlite_sequence WHERE name = '" + table +
            "'; INSERT INTO sqlite_sequence "
            "(name, seq) VALUES ('" +
            table + "', " + std::to_string(first - 1) + ");");
    }
    void setSecurity(bool on, const dao::Value& viewerPassword) {
        dao::Database db = dao::Workspace{}.openDatabase(fx.databaseFile());
        dao::Recordset rs = db.openRecordset("TblSecurity", dao::dbOpenTable);
        rs.moveFirst();
        rs.edit();
        rs.fields(1).setValue(on);
        rs.fields(2).setValue(viewerPassword);
        rs.update();
        rs.close();
        db.close();
    }

    // --- The program -------------------------------------------------------------------
    core::Program& program() { return *fx.program; }
    core::FrmMain& start() { return main_ = &fx.program->frmMain(), *main_; }
    core::FrmMain& main() { return *main_; }
    controls::Screen& screen() { return fx.program->screen(); }
    controls::Control* focused() { return screen().activeControl(); }

    // --- What a person does on the log-on frame -----------------------------------------
    void chooseOfficer(const std::string& name) { user.pick(main().Combo2, name); }
    void chooseCanine(const std::string& name) { user.pick(main().Combo1(0), name); }
    void typePassword(const std::string& text) { user.typeInto(main().TxtPassword, text); }
    void clickOK() { user.click(main().Command1); }
    // Officer (none: left empty), canine, password, then OK.
    void logOn(const std::string& officer, const std::string& canine, const std::string& password) {
        if (!officer.empty())
            chooseOfficer(officer);
        if (!canine.empty())
            chooseCanine(canine);
        typePassword(password);
        clickOK();
    }

    testsupport::ProgramFixture fx;
    controls::User user{fx.program->screen()};

private:
    core::FrmMain* main_ = nullptr;
};

// The same as a test fixture.
class LogOnFixture : public ::testing::Test, public ProgramToLogOn {};

// "Text1(23)" for a control of an array, "Combo2" for a single one, "-" for none.
inline std::string label(const controls::Control* c) {
    if (c == nullptr)
        return "-";
    return c->index() < 0 ? c->name() : c->name() + "(" + std::to_string(c->index()) + ")";
}

} // namespace logon::testing
