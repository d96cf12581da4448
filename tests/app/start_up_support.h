// A main window over a fresh database for the start-up tests: a program folder holding a new
// database file written from the schema (or a variant of it), FrmMain, and helpers that write
// reference rows and read back what a list or combo shows.
#pragma once

#include "core/frm_main.h"
#include "core/handle_error.h"
#include "tests/app/program_fixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace testsupport {

using Row = std::vector<dao::Value>;                // the values of columns 1, 2, ... of a row
using Entry = std::pair<std::string, std::int32_t>; // an entry's text and its item data

inline dao::TableDef& tableOf(dao::SchemaDef& schema, const std::string& name) {
    for (dao::TableDef& t : schema)
        if (t.name == name)
            return t;
    throw std::logic_error("no table " + name);
}

class StartUpFixture {
public:
    explicit StartUpFixture(const dao::SchemaDef& schema = db::trelmorSchema()) : fx(schema) {}
    ~StartUpFixture() { EXPECT_NO_THROW(fx.host.verify()); }

    core::Program& program() { return *fx.program; }
    controls::ScriptedHost& host() { return fx.host; }

    // Appends rows to a table through a connection of its own; returns their IDs.
    std::vector<std::int32_t> addRows(const std::string& table, const std::vector<Row>& rows) {
        return testsupport::addRows(fx.databaseFile(), table, rows);
    }
    void emptyTable(const std::string& table) {
        dao::Database db = dao::Workspace{}.openDatabase(fx.databaseFile());
        db.execute("DELETE * FROM " + table);
        db.close();
    }

    // The critical message of the failure convention for the error that `fails` throws.
    template <class F> void expectCritical(F&& fails, const std::string& routine) {
        const Failure failure = failureOf(fails);
        if (!failure.failed) {
            ADD_FAILURE() << "the failure to expect did not happen";
            return;
        }
        testsupport::expectCritical(fx.host, failure, routine);
    }

    ProgramFixture fx;
    core::FrmMain form{*fx.program, fx.program->screen()};
};

// What a list or combo shows, in its order, with each entry's item data.
template <class Box> std::vector<Entry> entriesOf(const Box& box) {
    std::vector<Entry> r;
    for (int i = 0; i < box.listCount(); ++i)
        r.emplace_back(box.list(i), box.itemData(i));
    return r;
}

} // namespace testsupport
