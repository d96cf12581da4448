// Forward-only record sets: a result read once from its first row to its last, each value as
// the other kinds of set read it, with bound values, and failures as the layer's numbers.
#include "dao_fixture.h"

#include "platform/dao/dialect_errors.h"
#include "platform/dao/value.h"

#include <algorithm>
#include <sqlite3.h>

namespace daotest {
namespace {

// All nine columns of tblCase appear in schema order, so field index f in both sets names the same
// column.
const char* const kEveryKind =
    "SELECT [Record ID], [CAD Number], [Canine ID], Notes, Flag, Amount, "
    "Seen, Done, [Count] FROM tblCase";

class ForwardOnly : public DaoTest {
protected:
    // Every value of every row of a set, walked from where it stands to its end.
    static std::vector<std::vector<dao::Value>> walk(dao::Recordset& rs) {
        std::vector<std::vector<dao::Value>> rows;
        for (; !rs.eof(); rs.moveNext()) {
            std::vector<dao::Value> row;
            for (int f = 0; f < rs.fieldCount(); ++f)
                row.push_back(rs.fields(f).value());
            rows.push_back(std::move(row));
        }
        return rows;
    }

    // A case with a value in every column, and one with Null wherever a column allows it.
    void addFullAndEmptyCases() {
        dao::Recordset rs = db.openRecordset("tblCase", dao::dbOpenTable);
        rs.addNew();
        rs.fields(1).setValue(std::string("21-0001"));
        rs.fields(2).setValue(std::int32_t{7});
        rs.fields(3).setValue(std::string("A long note"));
        rs.fields(4).setValue(std::string("Y"));
        rs.fields(5).setValue(2.5);
        rs.fields(6).setValue(std::string("03/04/2021"));
        rs.fields(7).setValue(true);
        rs.fields(8).setValue(std::int32_t{12});
        rs.update();
        rs.close();
        addCase("21-0002", 8);
    }
};

// Each field's name, type and size are compared first, then every row's values against the
// snapshot's.
TEST_F(ForwardOnly, ReadsEveryKindOfValueAsASnapshotDoes) {
    addFullAndEmptyCases();
    dao::Recordset snapshot = db.openRecordset(kEveryKind, dao::dbOpenSnapshot);
    dao::Recordset forward = db.openRecordset(kEveryKind, dao::dbOpenForwardOnly);
    EXPECT_EQ(forward.type(), dao::dbOpenForwardOnly);
    ASSERT_EQ(forward.fieldCount(), snapshot.fieldCount());
    for (int f = 0; f < forward.fieldCount(); ++f) {
        EXPECT_EQ(forward.fields(f).name(), snapshot.fields(f).name()) << f;
        EXPECT_EQ(forward.fields(f).type(), snapshot.fields(f).type()) << f;
        EXPECT_EQ(forward.fields(f).size(), snapshot.fields(f).size()) << f;
    }
    const auto expected = walk(snapshot);
    ASSERT_EQ(expected.size(), 2u);
    EXPECT_EQ(expected[0][6], dao::Value(std::string("03/04/2021")));
    EXPECT_EQ(expected[0][5], dao::Value(2.5));
    // A set that has rows is not at its start marker once it opens.
    EXPECT_FALSE(forward.bof());
    EXPECT_EQ(walk(forward), expected);
    EXPECT_TRUE(forward.eof());
    // The count is 2 once the end is reached. At the end the position reads -1, while on a current
    // row it is refused, as FailuresAreTheLayersNumbers shows.
    EXPECT_EQ(forward.recordCount(), 2);
    EXPECT_EQ(forward.absolutePosition(), -1);

    // A table named alone is read whole, every column of it.
    dao::Recordset table = db.openRecordset("tblCase", dao::dbOpenForwardOnly);
    ASSERT_EQ(table.fieldCount(), 9);
    const auto rows = walk(table);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1][1], text("21-0002"));
    // Notes of the second case was never set, so it reads as Null.
    EXPECT_TRUE(dao::isNull(rows[1][3]));
}

// An empty result knows its columns but has no current row, so reading a value or moving is
// refused with kNoCurrentRecord.
TEST_F(ForwardOnly, AnEmptyResultIsAtItsEndAtOnce) {
    dao::Recordset rs =
        db.openRecordset("SELECT [CAD Number] FROM tblCase", dao::dbOpenForwardOnly);
    EXPECT_TRUE(rs.bof());
    EXPECT_TRUE(rs.eof());
    EXPECT_EQ(rs.recordCount(), 0);
    EXPECT_EQ(rs.fieldCount(), 1);
    EXPECT_EQ(errorOf([&] { rs.fields(0).value(); }), dao::kNoCurrentRecord);
    EXPECT_EQ(errorOf([&] { rs.moveNext(); }), dao::kNoCurrentRecord);
}

// The values bind to the placeholders in order: 7 to Canine ID, then "O'BRIEN" to the CAD number.
// The bound quote needs no doubling, and the stored "o'brien" matches it despite the letter case.
TEST_F(ForwardOnly, BoundValuesChooseTheRowsAndMustFitThePlaceholders) {
    addCase("21-0001", 7);
    addCase("o'brien", 8);
    addCase("21-0003", 7);
    const std::string sql =
        "SELECT [CAD Number] FROM tblCase WHERE [Canine ID] = ? OR [CAD Number] = ?";
    dao::Recordset rs = db.openRecordset(sql, dao::dbOpenForwardOnly,
                                         {dao::Value{std::int32_t{7}}, text("O'BRIEN")});
    std::vector<std::vector<dao::Value>> found = walk(rs);
    // The query fixes no order, so the rows are sorted before they are compared.
    std::sort(found.begin(), found.end());
    const std::vector<std::vector<dao::Value>> expected = {
        {text("21-0001")}, {text("21-0003")}, {text("o'brien")}};
    EXPECT_EQ(found, expected);
    // One value for two placeholders is refused with kUnknownName; three values for two are
    // refused with kInvalidArgument.
    EXPECT_EQ(errorOf([&] {
                  db.openRecordset(sql, dao::dbOpenForwardOnly, {dao::Value{std::int32_t{7}}});
              }),
              dao::kUnknownName);
    EXPECT_EQ(errorOf([&] {
                  db.openRecordset(sql, dao::dbOpenForwardOnly,
                                   {dao::Value{std::int32_t{7}}, text("a"), text("b")});
              }),
              dao::kInvalidArgument);
}

TEST_F(ForwardOnly, FailuresAreTheLayersNumbers) {
    addCase("21-0001", 7);
    addCase("21-0002", 7);
    // A text that cannot be read fails as it fails for a snapshot.
    const struct {
        const char* sql;
        int number;
    } badTexts[] = {
        {"SELECT [No Such Column] FROM tblCase", dao::kUnknownName},
        {"SELECT [CAD Number] FROM tblNoSuchTable", dao::kNoSuchTable},
        {"SELECT [CAD Number] FROM", dao::kSqlSyntaxInFrom},
        {"tblNoSuchTable", dao::kNoSuchTable},
    };
    // Each bad text must fail with the same number whether it opens as a forward-only set or as a
    // snapshot.
    for (const auto& bad : badTexts) {
        EXPECT_EQ(errorOf([&] { db.openRecordset(bad.sql, dao::dbOpenForwardOnly); }), bad.number)
            << bad.sql;
        EXPECT_EQ(errorOf([&] { db.openRecordset(bad.sql, dao::dbOpenSnapshot); }), bad.number)
            << bad.sql;
    }

    dao::Recordset rs =
        db.openRecordset("SELECT [Record ID], [CAD Number] FROM tblCase", dao::dbOpenForwardOnly);
    // Any move other than moveNext, and bookmarks, positions and requery, are refused with
    // kNotSupported; changing rows is refused with kReadOnly.
    const std::pair<const char*, std::function<void()>> refused[] = {
        {"MoveFirst", [&] { rs.moveFirst(); }},
        {"MoveLast", [&] { rs.moveLast(); }},
        {"MovePrevious", [&] { rs.movePrevious(); }},
        {"Move", [&] { rs.move(1); }},
        {"Bookmark", [&] { rs.bookmark(); }},
        {"AbsolutePosition", [&] { rs.absolutePosition(); }},
        {"Requery", [&] { rs.requery(); }},
    };
    for (const auto& [name, action] : refused)
        EXPECT_EQ(errorOf(action), dao::kNotSupported) << name;
    EXPECT_EQ(errorOf([&] { rs.edit(); }), dao::kReadOnly);
    EXPECT_EQ(errorOf([&] { rs.addNew(); }), dao::kReadOnly);
    EXPECT_EQ(errorOf([&] { rs.deleteRecord(); }), dao::kReadOnly);
    // The query selects two columns, so index 2 is out of range.
    EXPECT_EQ(errorOf([&] { rs.fields(2); }), dao::kItemNotFound);
    EXPECT_EQ(rs.fields(1).value(), text("21-0001")); // the refusals did not move it

    // Once closed, the set refuses moves. Closing the database also closes a set still open on it.
    rs.close();
    EXPECT_EQ(errorOf([&] { rs.moveNext(); }), dao::kObjectClosed);
    dao::Recordset open = db.openRecordset("tblCase", dao::dbOpenForwardOnly);
    db.close();
    EXPECT_EQ(errorOf([&] { open.fields(0).value(); }), dao::kObjectClosed);
    EXPECT_EQ(errorOf([&] { open.moveNext(); }), dao::kObjectClosed);
}

// Another program can write to the file once a read has reached its end or been closed.
TEST_F(ForwardOnly, AReadEndedOrClosedLeavesTheFileFreeToWrite) {
    addCase("21-0001", 7);
    addCase("21-0002", 7);
    auto otherWrites = [&] {
        sqlite3* other = nullptr;
        EXPECT_EQ(sqlite3_open_v2(file.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
        const int rc =
            sqlite3_exec(other, "UPDATE tblCase SET Flag = 'Z'", nullptr, nullptr, nullptr);
        sqlite3_close(other);
        return rc;
    };
    dao::Recordset walked = db.openRecordset("tblCase", dao::dbOpenForwardOnly);
    // otherWrites opens its connection with no busy timeout, so a write while the read is under
    // way fails at once with SQLITE_BUSY.
    EXPECT_EQ(otherWrites(), SQLITE_BUSY) << "a read under way keeps the file as it is";
    // From the first of the two rows, two moveNext calls reach the end.
    walked.moveNext();
    walked.moveNext();
    ASSERT_TRUE(walked.eof());
    EXPECT_EQ(otherWrites(), SQLITE_OK);

    // Closing a set before its end also lets the other connection write.
    dao::Recordset closed = db.openRecordset("tblCase", dao::dbOpenForwardOnly);
    closed.close();
    EXPECT_EQ(otherWrites(), SQLITE_OK);
}

} // namespace
} // namespace daotest
