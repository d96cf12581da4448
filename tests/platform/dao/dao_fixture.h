// A temporary folder holding a small database of the test's own, shaped like the program's:
// a case table with a unique CAD number, a section table, a reference table with a seed row.
#pragma once

#include "platform/dao/database.h"
#include "platform/dao/errors.h"
#include "platform/dao/schema_def.h"
#include "platform/runtime/error.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace daotest {

namespace fs = std::filesystem;
using dao::FieldType;

inline dao::SchemaDef testSchema() {
    dao::TableDef cases{"tblCase",
                        {{"Record ID", FieldType::Long, 0, true},
                         {"CAD Number", FieldType::Text, 15, false, false, true},
                         {"Canine ID", FieldType::Long},
                         {"Notes", FieldType::Memo},
                         {"Flag", FieldType::Text, 1},
                         {"Amount", FieldType::Double},
                         {"Seen", FieldType::Date},
                         {"Done", FieldType::Boolean},
                         {"Count", FieldType::Integer}},
                        {{"PrimaryKey", {"Record ID"}, true, true},
                         {"CAD Number", {"CAD Number"}, true},
                         {"Canine ID", {"Canine ID"}}},
                        {}};
    dao::TableDef section{"tblSection",
                          {{"Record ID", FieldType::Long, 0, true},
                           {"Report ID", FieldType::Long},
                           {"Item", FieldType::Text, 20}},
                          {{"PrimaryKey", {"Record ID"}, true, true}, {"Report ID", {"Report ID"}}},
                          {}};
    dao::TableDef colors{"TblColors",
                         {{"ID", FieldType::Long, 0, true}, {"Color", FieldType::Text, 20}},
                         {{"PrimaryKey", {"ID"}, true, true}},
                         {{dao::Value(std::string("N / A"))}}};
    return {cases, section, colors};
}

struct TempFolder {
    fs::path path;
    TempFolder() {
        static int counter = 0;
        path = fs::temp_directory_path() /
               ("trelmor-dao-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        fs::remove_all(path);
        fs::create_directories(path);
    }
    ~TempFolder() {
        std::error_code ec;
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ec);
        fs::remove_all(path, ec);
    }
};

// A text value from a literal, short enough for the tables of cases.
inline dao::Value text(const char* s) {
    return dao::Value(std::string(s));
}

// Runs `f` and returns the number of the runtime::Error it throws, 0 when it throws none.
inline int errorOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const runtime::Error& e) {
        return e.number();
    }
    return 0;
}

class DaoTest : public ::testing::Test {
protected:
    void SetUp() override {
        file = folder.path / "test.mdb";
        dao::createDatabase(file, testSchema());
        db = dao::Workspace().openDatabase(file);
    }
    // Adds a case through a table-type set and returns its AutoNumber.
    std::int32_t addCase(const std::string& cad, int canine) {
        dao::Recordset rs = db.openRecordset("tblCase", dao::dbOpenTable);
        rs.addNew();
        rs.fields(1).setValue(cad);
        rs.fields(2).setValue(canine);
        auto id = std::get<std::int32_t>(rs.fields(0).value());
        rs.update();
        rs.close();
        return id;
    }
    void addSection(int reportId, const std::string& item) {
        dao::Recordset rs = db.openRecordset("tblSection", dao::dbOpenTable);
        rs.addNew();
        rs.fields(1).setValue(reportId);
        rs.fields(2).setValue(item);
        rs.update();
    }
    TempFolder folder;
    fs::path file;
    dao::Database db;
};

} // namespace daotest
