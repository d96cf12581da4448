// Opening and moving through record sets: empty sets, counts and positions, bookmarks,
// names as opened, indexes and Seek, dynasets over SQL texts, closing.
#include "dao_fixture.h"

#include <sqlite3.h>

using namespace daotest;
using dao::Value;

// The set holds no rows, so every move, field read, edit and delete fails with kNoCurrentRecord
// for a table-type set and a dynaset alike. Two calls fail differently: asking for a field past
// the list fails with kItemNotFound, because the field list exists even when no row does, and
// Update with no Edit or AddNew before it fails with kUpdateWithoutEdit before any row is looked
// at.
TEST_F(DaoTest, MovesOnEmptySetsFailWithNoCurrentRecord) {
    dao::Recordset table = db.openRecordset("tblSection", dao::dbOpenTable);
    dao::Recordset dynaset = db.openRecordset(
        "SELECT [Record ID], [Report ID], Item FROM tblSection WHERE [Report ID] = 1;",
        dao::dbOpenDynaset);
    // The loop runs the same checks over pointers, so both kinds of set must behave the same way.
    for (dao::Recordset* rs : {&table, &dynaset}) {
        EXPECT_TRUE(rs->bof());
        EXPECT_TRUE(rs->eof());
        EXPECT_EQ(rs->recordCount(), 0);
        // A position of -1 means there is no current row, the same convention the Step table below
        // uses.
        EXPECT_EQ(rs->absolutePosition(), -1);
        EXPECT_EQ(errorOf([&] { rs->moveFirst(); }), dao::kNoCurrentRecord);
        EXPECT_EQ(errorOf([&] { rs->moveLast(); }), dao::kNoCurrentRecord);
        EXPECT_EQ(errorOf([&] { rs->moveNext(); }), dao::kNoCurrentRecord);
        EXPECT_EQ(errorOf([&] { rs->movePrevious(); }), dao::kNoCurrentRecord);
        EXPECT_EQ(errorOf([&] { rs->fields(0).value(); }), dao::kNoCurrentRecord);
        EXPECT_EQ(errorOf([&] { rs->edit(); }), dao::kNoCurrentRecord);
        EXPECT_EQ(errorOf([&] { rs->deleteRecord(); }), dao::kNoCurrentRecord);
        // Both sets have fields 0 to 2 only, so index 3 is out of range.
        EXPECT_EQ(errorOf([&] { rs->fields(3); }), dao::kItemNotFound);
        EXPECT_EQ(errorOf([&] { rs->update(); }), dao::kUpdateWithoutEdit);
    }
}

// Three rows for report 7, added in the order a, b, c, which is the order both sets return them
// in.
TEST_F(DaoTest, CountsPositionsAndEndsFollowTheMoves) {
    for (const char* item : {"a", "b", "c"})
        addSection(7, item);
    dao::Recordset table = db.openRecordset("tblSection", dao::dbOpenTable);
    dao::Recordset dynaset = db.openRecordset(
        "SELECT tblSection.[Record ID], tblSection.[Report ID], tblSection.Item FROM tblSection "
        "WHERE (((tblSection.[Report ID])=7));",
        dao::dbOpenDynaset);
    // Each step is one move followed by the position, BOF and EOF expected after it. Traced: Next
    // from position 2 passes the last row, giving -1 with EOF set. Prev from there returns to 2.
    // Prev from the first row gives -1 with BOF set, and Next from BOF returns to 0. move(2) from
    // 0 lands on 2, and move(-1) from 2 lands on 1.
    struct Step {
        const char* move;
        long position; // -1: no current row
        bool bof, eof;
    } steps[] = {{"first", 0, false, false}, {"next", 1, false, false},  {"next", 2, false, false},
                 {"next", -1, false, true},  {"prev", 2, false, false},  {"last", 2, false, false},
                 {"first", 0, false, false}, {"prev", -1, true, false},  {"next", 0, false, false},
                 {"move2", 2, false, false}, {"move-1", 1, false, false}};
    // The count is 3 for both sets, since they cover the same three rows.
    for (auto [rs, count] : {std::pair{&dynaset, 3L}, std::pair{&table, 3L}}) {
        EXPECT_EQ(rs->recordCount(), count);
        EXPECT_EQ(rs->absolutePosition(), 0); // the first row is current on opening
        for (const auto& s : steps) {
            // Any move name not matched by the branches falls to the last branch, which is
            // move(-1).
            std::string m = s.move;
            if (m == "first")
                rs->moveFirst();
            else if (m == "last")
                rs->moveLast();
            else if (m == "next")
                rs->moveNext();
            else if (m == "prev")
                rs->movePrevious();
            else if (m == "move2")
                rs->move(2);
            else
                rs->move(-1);
            EXPECT_EQ(rs->absolutePosition(), s.position) << m;
            EXPECT_EQ(rs->bof(), s.bof) << m;
            EXPECT_EQ(rs->eof(), s.eof) << m;
        }
        rs->moveLast();
        // The first MoveNext from the last row reaches EOF without error; the second then fails,
        // because EOF has no current row.
        EXPECT_EQ(errorOf([&] { rs->moveNext(), rs->moveNext(); }), dao::kNoCurrentRecord);
        // A failed move leaves the count unchanged.
        EXPECT_EQ(rs->recordCount(), count);
    }
    dynaset.moveFirst();
    // Field 2 is Item, so the first and last rows show the first and last items added.
    EXPECT_EQ(dynaset.fields(2).value(), text("a"));
    dynaset.moveLast();
    EXPECT_EQ(dynaset.fields(2).value(), text("c"));
}

// name() returns the table name spelled as it was passed to the open call, while the lookup of the
// table itself ignores letter case.
TEST_F(DaoTest, TableNameIsReportedAsOpenedAndFieldsDescribeTheirColumns) {
    for (const char* spelling : {"tblCase", "TblCase", "TBLCASE"})
        EXPECT_EQ(db.openRecordset(spelling, dao::dbOpenTable).name(), spelling);
    EXPECT_EQ(errorOf([&] { db.openRecordset("tblNothing", dao::dbOpenTable); }),
              dao::kNoSuchTable);
    dao::Recordset rs = db.openRecordset("TblCase", dao::dbOpenTable);
    // For each of the nine columns in table order: the name, the type, and the size. Text sizes
    // are the declared lengths, numeric sizes are byte widths (Integer 2, Long 4, Double 8), and
    // Memo reports 0.
    struct Expect {
        const char* name;
        FieldType type;
        int size;
    } expect[] = {{"Record ID", FieldType::Long, 4}, {"CAD Number", FieldType::Text, 15},
                  {"Canine ID", FieldType::Long, 4}, {"Notes", FieldType::Memo, 0},
                  {"Flag", FieldType::Text, 1},      {"Amount", FieldType::Double, 8},
                  {"Seen", FieldType::Date, 8},      {"Done", FieldType::Boolean, 1},
                  {"Count", FieldType::Integer, 2}};
    ASSERT_EQ(rs.fieldCount(), 9);
    for (int i = 0; i < 9; ++i) {
        EXPECT_EQ(rs.fields(i).name(), expect[i].name);
        EXPECT_EQ(rs.fields(i).type(), expect[i].type) << i;
        EXPECT_EQ(rs.fields(i).size(), expect[i].size) << i;
    }
    dao::Recordset q =
        db.openRecordset("SELECT [Canine ID], [CAD Number] FROM tblCase;", dao::dbOpenDynaset);
    // A dynaset's fields follow the order of its select list, not the table's. Canine ID is field
    // 0 here, and CAD Number keeps its declared size of 15.
    EXPECT_EQ(q.fields(0).name(), "Canine ID");
    EXPECT_EQ(q.fields(1).size(), 15);
}

// The three cases get Record IDs 1 to 3, which the PrimaryKey seek below relies on. Only AB-200
// has Canine ID 4.
TEST_F(DaoTest, SeekFindsByIndexIgnoringLetterCaseAndReportsNoMatch) {
    addCase("ab-100", 3);
    addCase("AB-200", 4);
    addCase("ab-300", 3);
    dao::Recordset rs = db.openRecordset("TblCase", dao::dbOpenTable);
    // Seek before any index is chosen fails with kNoCurrentIndex.
    EXPECT_EQ(errorOf([&] { rs.seek("=", "x"); }), dao::kNoCurrentIndex);
    EXPECT_EQ(errorOf([&] { rs.setIndex("Nope"); }), dao::kNoSuchIndex);
    // The index name is matched regardless of letter case.
    rs.setIndex("cad number");
    // Each case gives the key sought, whether it should match, and the spelling stored in the row
    // it finds. "ab-1" is only a prefix of "ab-100", so "=" finds nothing. A key holding an
    // apostrophe and a percent sign is compared as a plain value.
    struct Case {
        const char* key;
        bool found;
        const char* stored;
    } cases[] = {{"AB-100", true, "ab-100"},
                 {"ab-200", true, "AB-200"},
                 {"ab-1", false, ""},
                 {"it's 100%", false, ""}};
    for (const auto& c : cases) {
        rs.seek("=", c.key);
        EXPECT_EQ(rs.noMatch(), !c.found) << c.key;
        // After a failed Seek there is no current row, so reading a field fails.
        if (c.found)
            EXPECT_EQ(rs.fields(1).value(), text(c.stored));
        else
            EXPECT_EQ(errorOf([&] { rs.fields(1).value(); }), dao::kNoCurrentRecord);
    }
    // Numeric index sought with a text key, as the reference window does; order follows it.
    rs.setIndex("Canine ID");
    // The text "4" is compared as the number 4, and only AB-200 has that Canine ID.
    rs.seek("=", "4");
    ASSERT_FALSE(rs.noMatch());
    EXPECT_EQ(rs.fields(1).value(), text("AB-200"));
    // Text that cannot be read as a number fails against a numeric index with
    // kTypeMismatchInCriteria.
    EXPECT_EQ(errorOf([&] { rs.seek("=", "four"); }), dao::kTypeMismatchInCriteria);
    rs.setIndex("PrimaryKey");
    rs.seek("=", 2);
    EXPECT_EQ(rs.fields(1).value(), text("AB-200"));
    // After a Seek, moves follow the chosen index: key 2 is followed by key 3.
    rs.moveNext();
    EXPECT_EQ(rs.fields(1).value(), text("ab-300"));
    // ">=" 0 lands on the smallest key, which is the first row.
    rs.seek(">=", 0);
    EXPECT_EQ(rs.absolutePosition(), 0);
    dao::Recordset dyn = db.openRecordset(
        "SELECT [Record ID], [CAD Number], [Canine ID], Notes FROM tblCase;", dao::dbOpenDynaset);
    // Choosing an index is only allowed on table-type sets.
    EXPECT_EQ(errorOf([&] { dyn.setIndex("PrimaryKey"); }), dao::kNotSupported);
}

// Like "KX*" matches Kx-1 and kx-2 despite the letter case, and = 'zz-3' matches ZZ-3, so all
// three rows are in the set.
TEST_F(DaoTest, TextComparesInQueriesIgnoreLetterCase) {
    addCase("Kx-1", 1);
    addCase("kx-2", 1);
    addCase("ZZ-3", 1);
    dao::Recordset rs =
        db.openRecordset("SELECT [Record ID], [CAD Number], [Canine ID], Notes FROM tblCase WHERE "
                         "[CAD Number] Like \"KX*\" OR [CAD Number] = 'zz-3';",
                         dao::dbOpenDynaset);
    EXPECT_EQ(rs.recordCount(), 3);
}

TEST_F(DaoTest, AMisspelledColumnIsAnErrorNeverAText) {
    addCase("KX-1", 1);
    // The wrong names sit in a select list, a WHERE column, and the right side of a comparison.
    // Each is reported as kUnknownName rather than being read as a value.
    for (const char* sql : {"SELECT tblCase.[CAD Numbr] FROM tblCase;",
                            "SELECT [CAD Number] FROM tblCase WHERE [Canine Id2] = 1;",
                            "SELECT [CAD Number] FROM tblCase WHERE [CAD Number] = Notez;"}) {
        EXPECT_EQ(errorOf([&] { db.openRecordset(sql, dao::dbOpenDynaset); }), dao::kUnknownName)
            << sql;
    }
    // A DELETE naming an unknown column fails the same way, and the count that follows shows that
    // no row was removed.
    EXPECT_EQ(errorOf([&] { db.execute("DELETE * FROM tblCase WHERE [Canine Idd] = 1;"); }),
              dao::kUnknownName);
    EXPECT_EQ(db.openRecordset("tblCase").recordCount(), 1);
}

// The 300 x's make the text longer than 256 characters, so the name is cut there. A shorter text
// is kept whole.
TEST_F(DaoTest, DynasetNameIsTheFirst256CharactersOfItsText) {
    std::string sql = "SELECT tblCase.[CAD Number] FROM tblCase WHERE tblCase.[CAD Number] = '" +
                      std::string(300, 'x') + "';";
    dao::Recordset rs = db.openRecordset(sql, dao::dbOpenDynaset);
    EXPECT_EQ(rs.name(), sql.substr(0, 256));
    dao::Recordset shortOne = db.openRecordset(
        "SELECT [Record ID], [CAD Number], [Canine ID], Notes FROM tblCase;", dao::dbOpenDynaset);
    EXPECT_EQ(shortOne.name(),
              "SELECT [Record ID], [CAD Number], [Canine ID], Notes FROM tblCase;");
}

// A snapshot reads its rows at open, bound values and all: later changes of the table stay
// out until Requery, and no change goes through it.
TEST_F(DaoTest, ASnapshotIsAReadOnlyCopyTakenAtOpen) {
    // The first CAD number holds an apostrophe, which must come back unchanged. Two rows have
    // Canine ID 7 when the set opens. The row added after opening is left out until Requery, which
    // raises the count to 3.
    const std::int32_t first = addCase("O'Brien", 7);
    addCase("21-0002", 8);
    const std::int32_t third = addCase("21-0003", 7);
    dao::Recordset rs =
        db.openRecordset("SELECT [Record ID], [CAD Number] FROM tblCase WHERE [Canine ID] = ?;",
                         dao::dbOpenSnapshot, {dao::Value{std::int32_t{7}}});
    addCase("21-0004", 7);
    ASSERT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.fields(0).value(), dao::Value(first));
    EXPECT_EQ(rs.fields(1).value(), dao::Value(std::string("O'Brien")));
    rs.moveNext();
    EXPECT_EQ(rs.fields(0).value(), dao::Value(third));
    // Every changing call fails with kReadOnly.
    EXPECT_EQ(errorOf([&] { rs.edit(); }), dao::kReadOnly);
    EXPECT_EQ(errorOf([&] { rs.addNew(); }), dao::kReadOnly);
    EXPECT_EQ(errorOf([&] { rs.deleteRecord(); }), dao::kReadOnly);
    rs.requery();
    EXPECT_EQ(rs.recordCount(), 3);
}

TEST_F(DaoTest, BookmarksAndLastModifiedNameRows) {
    addSection(1, "a");
    addSection(1, "b");
    dao::Recordset rs = db.openRecordset(
        "SELECT [Record ID], [Report ID], Item FROM tblSection WHERE [Report ID] = 1;",
        dao::dbOpenDynaset);
    // Before any row is added or edited through the set, LastModified has no row to name.
    EXPECT_EQ(errorOf([&] { rs.lastModified(); }), dao::kNoCurrentRecord);
    rs.moveLast();
    // The bookmark taken on the last row, "b", brings that row back after the move to the first.
    dao::Bookmark second = rs.bookmark();
    rs.moveFirst();
    rs.setBookmark(second);
    EXPECT_EQ(rs.fields(2).value(), text("b"));
    rs.addNew();
    rs.fields(1).setValue(1);
    rs.fields(2).setValue("c");
    rs.update();
    // After AddNew and Update, "b" is still the current row.
    EXPECT_EQ(rs.fields(2).value(), text("b")); // the current row stays where it was
    EXPECT_EQ(rs.recordCount(), 3);             // an added row joins the set at its end
    // The moves in between show that LastModified does not depend on the current row.
    rs.moveLast();
    rs.moveFirst();
    rs.setBookmark(rs.lastModified());
    EXPECT_EQ(rs.fields(2).value(), text("c"));
    EXPECT_EQ(rs.absolutePosition(), 2);
    rs.moveFirst();
    // Editing the first row makes it the last modified row, so the bookmark taken from the last
    // row brings position 0 back.
    rs.edit();
    rs.fields(2).setValue("a2");
    rs.update();
    rs.moveLast();
    rs.setBookmark(rs.lastModified());
    EXPECT_EQ(rs.absolutePosition(), 0);
    EXPECT_EQ(rs.fields(2).value(), text("a2"));
    // 999 names no row of the set.
    EXPECT_EQ(errorOf([&] { rs.setBookmark(dao::Bookmark{999}); }), dao::kInvalidBookmark);
}

TEST_F(DaoTest, DeletedRowsLeaveTheSetAndRequeryShowsTheTable) {
    // The new case's ID serves as the Report ID of three sections, a, b and c.
    int report = addCase("R-1", 1);
    for (const char* item : {"a", "b", "c"})
        addSection(report, item);
    std::string sql = "SELECT tblSection.[Record ID], tblSection.[Report ID], tblSection.Item "
                      "FROM tblSection WHERE (((tblSection.[Report ID])=" +
                      std::to_string(report) + "));";
    dao::Recordset rs = db.openRecordset(sql, dao::dbOpenDynaset);
    // Deleting the second of three through the set: the first is shown after the requery.
    rs.moveNext();
    rs.deleteRecord();
    // The current row was deleted through the set, so reading it gives kRecordDeleted rather than
    // kNoCurrentRecord.
    EXPECT_EQ(errorOf([&] { rs.fields(2).value(); }), dao::kRecordDeleted);
    rs.requery();
    rs.moveLast();
    rs.moveFirst();
    // After Requery "b" is gone, leaving a and c.
    EXPECT_EQ(rs.recordCount(), 2);
    EXPECT_EQ(rs.fields(2).value(), text("a"));
    // Rows deleted by a query elsewhere are passed over by moves, and gone after a requery.
    db.execute("DELETE * FROM tblSection WHERE tblSection.[Item] = 'c';");
    // MoveLast passes over the deleted "c" and lands on "a", and the count drops to 1 without a
    // Requery.
    rs.moveLast();
    EXPECT_EQ(rs.fields(2).value(), text("a"));
    EXPECT_EQ(rs.recordCount(), 1);
    db.execute("DELETE * FROM tblSection WHERE tblSection.[Report ID] = " + std::to_string(report) +
               ";");
    rs.requery();
    EXPECT_TRUE(rs.bof() && rs.eof());
    EXPECT_EQ(rs.recordCount(), 0);
    // Execute only runs action texts; a SELECT is refused with kSelectNotExecutable.
    EXPECT_EQ(
        errorOf([&] { db.execute("SELECT [Record ID], [Report ID], Item FROM tblSection;"); }),
        dao::kSelectNotExecutable);
}

// A table-type set's current row deleted through it, then rows before and after it deleted by
// a query: MovePrevious reaches the last row left, as from the end of the set.
TEST_F(DaoTest, MovePreviousAfterADeletedRowWhoseNeighboursWentReachesTheLastRowLeft) {
    for (const char* item : {"a", "b", "c", "d", "e"})
        addSection(1, item);
    dao::Recordset rs = db.openRecordset("tblSection", dao::dbOpenTable);
    // move(2) from the first row lands on "c".
    rs.move(2);
    rs.deleteRecord(); // "c"
    // The query deletes b, d and e, the rows on both sides of the deleted "c".
    db.execute("DELETE * FROM tblSection WHERE Item <> ?", {text("a")});
    rs.movePrevious();
    EXPECT_EQ(rs.fields(2).value(), text("a"));
    EXPECT_EQ(rs.absolutePosition(), 0);
    EXPECT_EQ(rs.recordCount(), 1);
    rs.moveNext();
    EXPECT_TRUE(rs.eof());
}

// A walk longer than the values the set keeps at once, both ways, with rows changed and
// deleted elsewhere in the middle of it: every row shows its stored values when visited.
TEST_F(DaoTest, LongDynasetWalksSeeRowsAsTheyAreWhenVisited) {
    // The rows are written straight through SQLite, with Canine ID i and Notes "n" followed by i
    // for i from 1 to 5000. The handle is closed before the set is opened.
    constexpr int kRows = 5000;
    {
        sqlite3* raw = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &raw), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(raw,
                               "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n "
                               "WHERE i < 5000) INSERT INTO tblCase (\"CAD Number\", \"Canine "
                               "ID\", Notes) SELECT 'W-' || i, i, 'n' || i FROM n",
                               nullptr, nullptr, nullptr),
                  SQLITE_OK);
        sqlite3_close(raw);
    }
    dao::Recordset rs = db.openRecordset(
        "SELECT [Canine ID], Notes FROM tblCase WHERE [Canine ID] > 0;", dao::dbOpenDynaset);
    EXPECT_EQ(rs.recordCount(), kRows);
    // expectRow checks the Canine ID and Notes of row i; row 3000 is expected to show the value
    // written during the walk.
    auto expectRow = [&](int i) {
        ASSERT_EQ(rs.fields(0).value(), Value(i));
        EXPECT_EQ(rs.fields(1).value(), Value(i == 3000 ? "changed" : "n" + std::to_string(i)));
    };
    int visited = 0;
    // i tracks the Canine ID expected next, and visited counts the rows actually reached.
    for (int i = 1; !rs.eof(); rs.moveNext(), ++i, ++visited) {
        if (i == 2990) { // rows 3000 and 3001 are read already, in the same block
            dao::Recordset other =
                db.openRecordset("SELECT Notes FROM tblCase WHERE [Canine ID] = 3000;");
            other.edit();
            other.fields(0).setValue("changed");
            other.update();
            // Row 3000 is changed through a second set, and 3001 is deleted by a query, while the
            // walk is still short of both.
            db.execute("DELETE * FROM tblCase WHERE [Canine ID] = 3001;");
        }
        if (i == 3001)
            ++i; // deleted before the walk reached it: passed over
        expectRow(i);
    }
    // 4999 rows are visited, because 3001 was passed over.
    EXPECT_EQ(visited, kRows - 1);
    int i = kRows;
    // The walk back runs from 5000 down, again skipping 3001. The last MovePrevious reaches BOF
    // after row 1, leaving i at 0.
    for (rs.moveLast(); !rs.bof(); rs.movePrevious(), --i) {
        if (i == 3001)
            --i;
        expectRow(i);
    }
    EXPECT_EQ(i, 0);
}

TEST_F(DaoTest, ClosingTwiceOrAfterTheDatabaseIsHarmlessButUseIsAnError) {
    addCase("C-1", 1);
    dao::Recordset rs = db.openRecordset("tblCase", dao::dbOpenTable);
    // A copy names the same open set, so closing one closes both.
    dao::Recordset alias = rs; // a second reference to the same set
    rs.close();
    // A second Close is allowed, but any other use of the closed set fails with kObjectClosed.
    EXPECT_NO_THROW(rs.close());
    EXPECT_EQ(errorOf([&] { alias.moveFirst(); }), dao::kObjectClosed);
    dao::Recordset other = db.openRecordset(
        "SELECT [Record ID], [CAD Number], [Canine ID], Notes FROM tblCase;", dao::dbOpenDynaset);
    // Closing the database while a set is still open, closing it twice, and closing the set
    // afterwards must all pass without an error.
    db.close();
    EXPECT_NO_THROW(db.close());
    EXPECT_NO_THROW(other.close());
    EXPECT_EQ(errorOf([&] { db.openRecordset("tblCase"); }), dao::kObjectClosed);
    // A default-constructed Recordset refers to no set, and reports the runtime error
    // kObjectNotSet rather than a DAO one.
    EXPECT_EQ(errorOf([&] { dao::Recordset().moveFirst(); }), runtime::kObjectNotSet);
}
