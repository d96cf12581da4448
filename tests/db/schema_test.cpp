// The file written from the schema holds what the schema declares, read back through the
// record-set layer the way the program reads it: every table opens whole under its name and
// reports that name, its fields have the declared names, kinds and sizes by position, every
// index is found by its name, the seed rows are there, and the file's own catalogue agrees.
// It also enforces the rules the program leans on: a unique CAD number whatever its letter
// case, at most 15 characters in it, and no empty text where a list shows the column.
#include "db/file_names.h"
#include "db/schema.h"
#include "platform/dao/database.h"
#include "platform/dao/errors.h"

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using dao::FieldType;

// The size the engine reports for a column: its declared length for a text, 0 for a memo,
// the storage size of the type otherwise. The program copies it into the input limit.
int reportedSize(const dao::ColumnDef& c) {
    switch (c.type) {
    case FieldType::Text:
        return c.size;
    case FieldType::Memo:
        return 0;
    case FieldType::Boolean:
        return 1;
    case FieldType::Long:
        return 4;
    case FieldType::Double:
        return 8;
    default:
        ADD_FAILURE() << c.name << " has a type the schema does not use";
        return -1;
    }
}

int errorNumberOf(const std::function<void()>& step) {
    try {
        step();
    } catch (const runtime::Error& e) {
        return e.number();
    }
    return 0;
}

std::string describe(const dao::Value& v) {
    struct {
        std::string operator()(std::monostate) const { return "Null"; }
        std::string operator()(bool b) const { return b ? "True" : "False"; }
        std::string operator()(std::int32_t i) const { return std::to_string(i); }
        std::string operator()(double d) const { return std::to_string(d); }
        std::string operator()(const std::string& s) const { return "\"" + s + "\""; }
    } visitor;
    return std::visit(visitor, v);
}

class SchemaFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() /
                  ("trelmor-schema-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        dao::createDatabase(folder_ / db::kDatabaseFileName, db::trelmorSchema());
        db_ = dao::Workspace().openDatabase(folder_ / db::kDatabaseFileName);
    }
    void TearDown() override {
        db_.close();
        fs::remove_all(folder_);
    }

    dao::Recordset table(const std::string& name) {
        return db_.openRecordset(name, dao::dbOpenTable);
    }

    fs::path folder_;
    dao::Database db_;
};

TEST_F(SchemaFile, EveryTableOpensWholeUnderItsNameWithItsColumnsInOrder) {
    for (const auto& t : db::trelmorSchema()) {
        SCOPED_TRACE(t.name);
        dao::Recordset rs = table(t.name);
        EXPECT_EQ(rs.name(), t.name);
        ASSERT_EQ(rs.fieldCount(), static_cast<int>(t.columns.size()));
        for (int i = 0; i < rs.fieldCount(); ++i) {
            const auto& c = t.columns[i];
            EXPECT_EQ(rs.fields(i).name(), c.name) << "position " << i;
            EXPECT_EQ(rs.fields(i).type(), c.type) << c.name;
            EXPECT_EQ(rs.fields(i).size(), reportedSize(c)) << c.name;
        }
        rs.close();

        // The program also writes the names in other letter cases; each reaches the one
        // table and reports the name as written.
        std::string lower = t.name;
        lower[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(lower[0])));
        dao::Recordset other = table(lower);
        EXPECT_EQ(other.name(), lower);
        EXPECT_EQ(other.fieldCount(), static_cast<int>(t.columns.size()));
    }
}

TEST_F(SchemaFile, EveryIndexIsFoundByItsNameOnItsOwnTable) {
    for (const auto& t : db::trelmorSchema()) {
        dao::Recordset rs = table(t.name);
        for (const auto& ix : t.indexes) {
            SCOPED_TRACE(t.name + " index " + ix.name);
            EXPECT_EQ(errorNumberOf([&] { rs.setIndex(ix.name); }), 0);
            EXPECT_EQ(rs.index(), ix.name);
            // A key that no row holds: the index answers without a row.
            const dao::ColumnDef* over = nullptr;
            for (const auto& c : t.columns)
                if (c.name == ix.columns[0])
                    over = &c;
            ASSERT_NE(over, nullptr);
            const dao::Value absent = over->type == FieldType::Text
                                          ? dao::Value(std::string("~none~"))
                                          : dao::Value(std::int32_t{-7});
            rs.seek("=", absent);
            EXPECT_TRUE(rs.noMatch());
        }
        EXPECT_EQ(errorNumberOf([&] { rs.setIndex("No Such Index"); }), dao::kNoSuchIndex)
            << t.name;
    }
    // Index names belong to their table: the vehicle's state index is "State ID", the
    // location's "State", and the case tables have no "PrimaryKey".
    dao::Recordset vehicles = table("TblVehicleInfo");
    EXPECT_EQ(errorNumberOf([&] { vehicles.setIndex("State"); }), dao::kNoSuchIndex);
    dao::Recordset header = table("TblGeneralInfo");
    EXPECT_EQ(errorNumberOf([&] { header.setIndex("PrimaryKey"); }), dao::kNoSuchIndex);
}

TEST_F(SchemaFile, SeedRowsAreStoredAsDeclaredAndFoundThroughPrimaryKey) {
    for (const auto& t : db::trelmorSchema()) {
        SCOPED_TRACE(t.name);
        dao::Recordset rs = table(t.name);
        ASSERT_EQ(rs.recordCount(), static_cast<long>(t.seedRows.size()));
        if (t.seedRows.empty())
            continue;
        rs.setIndex("PrimaryKey");
        for (std::size_t r = 0; r < t.seedRows.size(); ++r) {
            // A new file numbers its rows from 1 in the order they were seeded.
            rs.seek("=", std::int32_t(r + 1));
            ASSERT_FALSE(rs.noMatch()) << "seed row " << r;
            std::size_t v = 0;
            for (int i = 0; i < rs.fieldCount(); ++i) {
                if (t.columns[i].autoNumber) {
                    EXPECT_EQ(rs.fields(i).value(), dao::Value(std::int32_t(r + 1)));
                    continue;
                }
                const dao::Value& expected = t.seedRows[r][v++];
                EXPECT_EQ(rs.fields(i).value(), expected)
                    << t.columns[i].name << " holds " << describe(rs.fields(i).value())
                    << ", declared " << describe(expected);
            }
        }
    }
    // The system officer belongs to the system agency.
    dao::Recordset officer = table("TblOfficer");
    officer.moveFirst();
    dao::Recordset agency = table("TblAgency");
    agency.setIndex("PrimaryKey");
    agency.seek("=", officer.fields(1).value());
    ASSERT_FALSE(agency.noMatch());
    EXPECT_EQ(agency.fields(2).value(), dao::Value(std::string("N / A")));
}

TEST_F(SchemaFile, TheCatalogueReadBackIsTheDeclaration) {
    const dao::SchemaDef stored = db_.schema();
    ASSERT_EQ(stored.size(), db::trelmorSchema().size());
    for (const auto& t : db::trelmorSchema()) {
        SCOPED_TRACE(t.name);
        auto it = std::find_if(stored.begin(), stored.end(),
                               [&](const dao::TableDef& s) { return s.name == t.name; });
        ASSERT_NE(it, stored.end());
        ASSERT_EQ(it->columns.size(), t.columns.size());
        for (std::size_t i = 0; i < t.columns.size(); ++i) {
            const auto& a = it->columns[i];
            const auto& b = t.columns[i];
            EXPECT_EQ(a.name, b.name);
            EXPECT_EQ(a.type, b.type) << b.name;
            if (b.type == FieldType::Text) {
                EXPECT_EQ(a.size, b.size) << b.name;
            }
            EXPECT_EQ(a.autoNumber, b.autoNumber) << b.name;
            EXPECT_EQ(a.allowZeroLength, b.allowZeroLength) << b.name;
            EXPECT_EQ(a.required, b.required) << b.name;
        }
        ASSERT_EQ(it->indexes.size(), t.indexes.size());
        for (const auto& ix : t.indexes) {
            auto found = std::find_if(it->indexes.begin(), it->indexes.end(),
                                      [&](const dao::IndexDef& s) { return s.name == ix.name; });
            ASSERT_NE(found, it->indexes.end()) << ix.name;
            EXPECT_EQ(found->columns, ix.columns) << ix.name;
            EXPECT_EQ(found->unique, ix.unique) << ix.name;
            EXPECT_EQ(found->primary, ix.primary) << ix.name;
        }
    }
}

TEST_F(SchemaFile, TheCaseHeaderAsTheSearchAndTheSaveSeeIt) {
    dao::Recordset rs = table("TblGeneralInfo");
    EXPECT_EQ(rs.name(), "TblGeneralInfo");
    EXPECT_EQ(rs.fields(11).name(), "Canine ID");
    EXPECT_EQ(rs.fields(1).size(), 15);

    auto addCase = [&](const std::string& cad) {
        rs.addNew();
        rs.fields(1).setValue(cad);
        rs.fields(11).setValue(std::int32_t{3});
        rs.update();
    };
    addCase("CAD-2024-000001");
    EXPECT_EQ(rs.recordCount(), 1);

    // The same number in other letters is the same case number.
    EXPECT_EQ(errorNumberOf([&] { addCase("cad-2024-000001"); }), dao::kDuplicateKey);
    rs.cancelUpdate();
    // A sixteenth character never fits.
    EXPECT_EQ(errorNumberOf([&] { addCase("CAD-2024-0000012"); }), dao::kFieldTooSmall);
    if (rs.editMode() != dao::EditMode::None)
        rs.cancelUpdate();
    EXPECT_EQ(rs.recordCount(), 1);

    rs.setIndex("CAD Number");
    rs.seek("=", std::string("cad-2024-000001"));
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs.fields(1).value(), dao::Value(std::string("CAD-2024-000001")));
    rs.setIndex("Canine ID");
    rs.seek("=", std::int32_t{3});
    EXPECT_FALSE(rs.noMatch());
}

TEST_F(SchemaFile, CaseTextsMayBeEmptyButAListedTextMayNot) {
    // Optional fields of a case are stored empty and come back empty.
    dao::Recordset location = table("TblLocationInfo");
    location.addNew();
    location.fields(1).setValue(std::int32_t{1});
    for (int i : {2, 3, 4, 5, 6, 8})
        location.fields(i).setValue(std::string());
    location.fields(7).setValue(std::int32_t{0});
    location.update();
    location.moveFirst();
    EXPECT_EQ(location.fields(2).value(), dao::Value(std::string()));

    struct Case {
        const char* table;
        int column;
        int expected;
    };
    const Case cases[] = {
        {"TblState", 1, dao::kZeroLengthRefused},
        {"TblOfficer", 4, dao::kZeroLengthRefused},
        {"TblActivity", 1, dao::kZeroLengthRefused},
        {"TblViolations", 2, dao::kZeroLengthRefused},
        {"TblOfficer", 5, 0}, // an officer may be stored without a password
        {"TblSecurity", 2, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.table) + " column " + std::to_string(c.column));
        dao::Recordset rs = table(c.table);
        const long before = rs.recordCount();
        rs.addNew();
        // Fill every column the way the reference-table window does, then empty one.
        for (int i = 1; i < rs.fieldCount(); ++i) {
            switch (rs.fields(i).type()) {
            case FieldType::Text:
                rs.fields(i).setValue(std::string(i == c.column ? "" : "X"));
                break;
            case FieldType::Memo:
                rs.fields(i).setValue(std::string("x"));
                break;
            case FieldType::Boolean:
                rs.fields(i).setValue(false);
                break;
            default:
                rs.fields(i).setValue(std::int32_t{1});
            }
        }
        EXPECT_EQ(errorNumberOf([&] { rs.update(); }), c.expected);
        if (rs.editMode() != dao::EditMode::None)
            rs.cancelUpdate();
        EXPECT_EQ(rs.recordCount(), before + (c.expected == 0 ? 1 : 0));
    }
}

} // namespace
