// Changing rows: the column rules (duplicate keys, empty text, required values, lengths),
// conversions on assignment, AutoNumbers, transactions, and values kept intact.
#include "dao_fixture.h"

#include <functional>

using namespace daotest;
using dao::Value;

// Each case leaves one pending row whose CAD number breaks a rule, checks the error number from
// update, and cancels so that the next addNew starts with no row pending. The second case refuses
// "ab-1" against the stored "AB-1", so the CAD Number index compares without regard to letter
// case.
TEST_F(DaoTest, ColumnRulesRefuseTheRowWithTheirNumbers) {
    addCase("AB-1", 1);
    struct Case {
        const char* what;
        Value cad;
        int number;
    } cases[] = {
        {"same CAD number", text("AB-1"), dao::kDuplicateKey},
        {"same number in another letter case", text("ab-1"), dao::kDuplicateKey},
        {"empty CAD number", text(""), dao::kZeroLengthRefused},
        {"no CAD number", Value{}, dao::kRequiredMissing},
    };
    dao::Recordset rs = db.openRecordset("tblCase", dao::dbOpenTable);
    for (const auto& c : cases) {
        rs.addNew();
        rs.fields(1).setValue(c.cad);
        EXPECT_EQ(errorOf([&] { rs.update(); }), c.number) << c.what;
        // The refused row stays pending, as the savers expect; nothing is stored.
        EXPECT_EQ(rs.editMode(), dao::EditMode::Add) << c.what;
        rs.cancelUpdate();
    }
    // Only the row from addCase is counted, so none of the four refused rows was stored.
    EXPECT_EQ(rs.recordCount(), 1);
    rs.addNew();
    // The CAD number is declared with 15 characters in testSchema, so the 16-character text is
    // refused as soon as it is assigned, before any update, while 15 characters pass.
    EXPECT_EQ(errorOf([&] { rs.fields(1).setValue(std::string(16, '9')); }), dao::kFieldTooSmall);
    EXPECT_NO_THROW(rs.fields(1).setValue(std::string(15, '9')));
    // Field 0 is the AutoNumber "Record ID", which refuses any assignment, even inside an
    // addition.
    EXPECT_EQ(errorOf([&] { rs.fields(0).setValue(5); }), dao::kFieldNotUpdatable);
    rs.cancelUpdate();
    // After the cancel no row is pending, so a second cancel and an assignment both fail the same
    // way.
    EXPECT_EQ(errorOf([&] { rs.cancelUpdate(); }), dao::kUpdateWithoutEdit);
    EXPECT_EQ(errorOf([&] { rs.fields(1).setValue("x"); }), dao::kUpdateWithoutEdit);
    // An edit into a duplicate is refused and leaves the row as it was.
    addCase("CD-2", 1);
    rs.setIndex("CAD Number");
    rs.seek("=", "CD-2");
    rs.edit();
    // "Ab-1" differs from the stored "AB-1" only in letter case, which the unique index still
    // counts as the same key.
    rs.fields(1).setValue("Ab-1");
    EXPECT_EQ(errorOf([&] { rs.update(); }), dao::kDuplicateKey);
    rs.cancelUpdate();
    // After the refused update and the cancel, the row still reads its old CAD number.
    EXPECT_EQ(rs.fields(1).value(), text("CD-2"));
}

// Field numbers follow testSchema: 2 Long, 3 Memo, 4 one-letter Text, 5 Double, 6 Date, 7 Boolean,
// 8 Integer. Traced cases: 2.5 becomes 2 and 3.5 becomes 4, true into a Long becomes -1, the date
// "3/4/2021" reads back as "03/04/2021", and 40000 into the Integer column overflows.
TEST_F(DaoTest, AssignedValuesAreConvertedToTheColumnKind) {
    struct Case {
        int field;
        Value assigned;
        Value stored; // monostate with number != 0: refused
        int number;
    } cases[] = {
        {2, text("12"), Value(12), 0},
        {2, text(" 7 "), Value(7), 0},
        {2, 2.5, Value(2), 0}, // halves go to the even number
        {2, 3.5, Value(4), 0},
        {2, true, Value(-1), 0},
        {2, text("12abc"), {}, dao::kConversionError},
        {2, text(""), {}, dao::kConversionError},
        {2, 3e10, {}, dao::kNumericOverflow},
        {8, 40000, {}, dao::kNumericOverflow},
        {4, 1, text("1"), 0}, // a check box's value into a flag column
        {4, 0, text("0"), 0},
        {3, 12.5, text("12.5"), 0},
        {5, text("250.00"), Value(250.0), 0},
        {5, 7, Value(7.0), 0},
        {6, text("3/4/2021"), text("03/04/2021"), 0},
        {6, text("no date"), {}, dao::kConversionError},
        {7, text("True"), Value(true), 0},
        {7, 0, Value(false), 0},
        {3, Value{}, Value{}, 0},
    };
    dao::Recordset rs = db.openRecordset("tblCase", dao::dbOpenTable);
    int n = 0;
    for (const auto& c : cases) {
        rs.addNew();
        // The CAD number is unique and required, so each case's row gets its own, "V-1", "V-2" and
        // so on; without it the update would fail for a reason that is not the case's own.
        rs.fields(1).setValue("V-" + std::to_string(++n));
        int err = errorOf([&] { rs.fields(c.field).setValue(c.assigned); });
        EXPECT_EQ(err, c.number) << "case " << n;
        // A refused assignment leaves the row pending, so it is cancelled before the next addNew.
        if (err) {
            rs.cancelUpdate();
            continue;
        }
        // The AutoNumber is readable while the row is still pending, and the seek on PrimaryKey
        // with it finds the row that update stores.
        Value id = rs.fields(0).value();
        rs.update();
        rs.setIndex("PrimaryKey");
        rs.seek("=", id);
        ASSERT_FALSE(rs.noMatch());
        EXPECT_EQ(rs.fields(c.field).value(), c.stored) << "case " << n;
    }
}

// Each tricky text is stored as Notes of its own case, read back by a seek, then matched in SQL
// text, where the quote is doubled and Like uses * as its wildcard.
TEST_F(DaoTest, QuotesAndPercentSignsAreStoredAndFoundIntact) {
    const std::string tricky[] = {"O'Brien's", "100% \"sure\"", "a_b*c?d", "'; DROP TABLE x; --",
                                  "ünïcödé"};
    int n = 0;
    for (const auto& s : tricky) {
        dao::Recordset rs = db.openRecordset("tblCase", dao::dbOpenTable);
        rs.addNew();
        rs.fields(1).setValue("Q-" + std::to_string(++n));
        rs.fields(3).setValue(s);
        rs.update();
    }
    dao::Recordset rs = db.openRecordset("tblCase", dao::dbOpenTable);
    rs.setIndex("CAD Number");
    n = 0;
    for (const auto& s : tricky) {
        rs.seek("=", "Q-" + std::to_string(++n));
        ASSERT_FALSE(rs.noMatch());
        EXPECT_EQ(rs.fields(3).value(), Value(s));
    }
    rs.close();
    rs = db.openRecordset("SELECT [Record ID], [CAD Number], [Canine ID], Notes FROM tblCase WHERE "
                          "Notes = 'O''Brien''s';",
                          dao::dbOpenDynaset);
    EXPECT_EQ(rs.recordCount(), 1);
    rs = db.openRecordset("SELECT [Record ID], [CAD Number], [Canine ID], Notes FROM tblCase WHERE "
                          "Notes Like '*100%*';",
                          dao::dbOpenDynaset);
    // Only tricky[1] holds "100%", so one row matches and it reads back unchanged.
    EXPECT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.fields(3).value(), Value(tricky[1]));
}

TEST_F(DaoTest, AutoNumberIsReadableAfterAddNewAndNeverReused) {
    // The table is named "TblCase" here, with a capital T, and still opens.
    dao::Recordset rs = db.openRecordset("TblCase", dao::dbOpenTable);
    rs.addNew();
    Value first = rs.fields(0).value();
    ASSERT_TRUE(std::holds_alternative<std::int32_t>(first));
    rs.fields(1).setValue("A-1");
    rs.update();
    rs.moveLast();
    EXPECT_EQ(rs.fields(0).value(), first);
    // Two pending additions on two sets never share a number.
    dao::Recordset other = db.openRecordset("tblCase", dao::dbOpenTable);
    rs.addNew();
    other.addNew();
    // Each pending addition takes its number at addNew, so two sets adding at once hold different
    // numbers.
    EXPECT_NE(rs.fields(0).value(), other.fields(0).value());
    rs.cancelUpdate();
    other.cancelUpdate();
    // The last row deleted: its number is not handed out again, even after reopening.
    int last = addCase("A-2", 1);
    rs.moveLast();
    rs.deleteRecord();
    db.close();
    db = dao::Workspace().openDatabase(file);
    EXPECT_GT(addCase("A-3", 1), last);
}

// One set adds rows one after another while the table changes in every other way between two
// AddNews: a row added through another set, a commit of another connection, a rollback, a deletion
// of the last row. Each AutoNumber is new, above every one stored or handed out before.
TEST_F(DaoTest, AutoNumbersStayNewWhateverElseChangesTheTableBetweenAddNews) {
    // add checks that each AutoNumber exceeds every number seen so far; storedHighest reads the
    // greatest number stored through the last row of a table set.
    dao::Recordset rs = db.openRecordset("tblCase", dao::dbOpenTable);
    std::int32_t highest = 0;
    int n = 0;
    auto add = [&] {
        rs.addNew();
        const auto id = std::get<std::int32_t>(rs.fields(0).value());
        EXPECT_GT(id, highest) << "AddNew " << n;
        rs.fields(1).setValue("N-" + std::to_string(++n));
        rs.update();
        highest = id;
    };
    auto storedHighest = [&] {
        dao::Recordset top = db.openRecordset("tblCase", dao::dbOpenTable);
        top.moveLast();
        return std::get<std::int32_t>(top.fields(0).value());
    };
    struct Between {
        const char* name;
        std::function<void()> change;
    };
    const std::vector<Between> changes = {
        {"nothing", [] {}},
        {"a row added through another set", [&] { addCase("X-1", 1); }},
        {"a commit of another connection",
         [&] {
             dao::Database other = dao::Workspace().openDatabase(file);
             dao::Recordset theirs = other.openRecordset("tblCase", dao::dbOpenTable);
             theirs.addNew();
             theirs.fields(1).setValue("X-2");
             theirs.update();
             theirs.close();
             other.close();
         }},
        {"a rolled-back addition",
         [&] {
             db.beginTrans();
             add();
             db.rollback();
         }},
        {"the last row deleted",
         [&] { db.execute("DELETE * FROM tblCase WHERE [CAD Number] = 'X-2';"); }},
    };
    for (const Between& b : changes) {
        SCOPED_TRACE(b.name);
        add();
        b.change();
        // A change may store numbers this set never saw, such as those of another set or
        // connection. In the rolled-back case, highest keeps the number add handed out even though
        // its row is gone, so the next number must also exceed it.
        highest = std::max(highest, storedHighest());
        add();
        add();
    }
    // Added inside a transaction, the numbers go on in the same way.
    db.beginTrans();
    for (int i = 0; i < 3; ++i)
        add();
    db.commitTrans();
    // After the commit, the last number handed out is the greatest one stored.
    EXPECT_EQ(storedHighest(), highest);
}

TEST_F(DaoTest, RollbackUndoesAndCommitKeeps) {
    db.beginTrans();
    addCase("T-1", 1);
    db.rollback();
    db.beginTrans();
    addCase("T-2", 1);
    db.commitTrans();
    dao::Recordset rs = db.openRecordset("SELECT [CAD Number] FROM tblCase;", dao::dbOpenDynaset);
    ASSERT_EQ(rs.recordCount(), 1);
    EXPECT_EQ(rs.fields(0).value(), text("T-2"));
    // No transaction is open after the commit, so a second commit is refused.
    EXPECT_EQ(errorOf([&] { db.commitTrans(); }), dao::kNotInTransaction);
    EXPECT_EQ(errorOf([&] { rs.addNew(); }), 0); // a dynaset over one table is editable
    rs.cancelUpdate();
    // With no type given, a query over one table opens as a dynaset.
    dao::Recordset counted = db.openRecordset(
        "SELECT [Canine ID] FROM tblCase WHERE [Canine ID] = 1 AND [CAD Number] <> 'x';");
    EXPECT_EQ(counted.type(), dao::dbOpenDynaset);
}

// The description is the layer's own sentence. For the duplicate, the detail is the INSERT
// statement, with one placeholder for each of tblCase's nine columns, followed by SQLite's
// message; for the other two cases the detail is empty.
TEST_F(DaoTest, ARefusedRowIsDescribedInOurWordsWithTheStatementAsItsDetail) {
    addCase("AB-1", 1);
    struct Case {
        const char* what;
        Value cad;
        const char* description;
        const char* detail; // what the detail holds; empty: none
    } cases[] = {
        {"same CAD number", text("ab-1"), "The CAD Number is already used by another record.",
         "(?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9): UNIQUE constraint failed: tblCase.CAD Number"},
        {"empty CAD number", text(""), "The CAD Number cannot be an empty text.", ""},
        {"no CAD number", Value{}, "The CAD Number must have a value.", ""},
    };
    dao::Recordset rs = db.openRecordset("tblCase", dao::dbOpenTable);
    for (const auto& c : cases) {
        rs.addNew();
        rs.fields(1).setValue(c.cad);
        try {
            rs.update();
            ADD_FAILURE() << c.what << " was stored";
        } catch (const runtime::Error& e) {
            EXPECT_EQ(e.description(), c.description) << c.what;
            // A non-empty expected detail is checked by its start and end only, since the column
            // list in between is not compared.
            if (*c.detail) {
                EXPECT_TRUE(e.detail().starts_with("INSERT INTO \"tblCase\"")) << e.detail();
                EXPECT_TRUE(e.detail().ends_with(c.detail)) << e.detail();
            } else {
                EXPECT_EQ(e.detail(), "") << c.what;
            }
        }
        rs.cancelUpdate();
    }
}
