// Values beside SQL texts: bound to the text's placeholders, or written into it with
// dao::quoted. Either way a value matches only itself, whatever quotes or wildcard characters
// it holds; a count of values that does not fit the text is refused before anything runs; a
// dynaset keeps its values for Requery and its text, placeholders and all, as its Name.
#include "dao_fixture.h"

#include "platform/dao/quoted.h"

#include <algorithm>
#include <vector>

using namespace daotest;
using dao::Value;

namespace {

// Stored values that try to break out of a text, and decoys that a wildcard in them would catch.
const std::vector<std::string> kStored = {"x",          "x' OR 'a'='a", "x\" OR \"a\"=\"a",
                                          "say \"hi\"", "100%",         "100 percent",
                                          "a_b",        "axb",          "x*",
                                          "xyz",        "[x]",          "a?",
                                          "ab",         "#01/02/2003#", "01/02/2003",
                                          "c:\\t",      "c:/t"};
// Every sought value occurs exactly once in kStored, so each query expects one row, and the erase
// below always finds its value.
const std::vector<std::string> kSought = {
    "x",   "x' OR 'a'='a", "x\" OR \"a\"=\"a", "say \"hi\"", "100%", "a_b", "x*",
    "[x]", "a?",           "#01/02/2003#",     "c:\\t"};

class BoundValues : public DaoTest {
protected:
    // One tblCase row per stored value: field 1 gets "N-1", "N-2" and so on in order, and field 3
    // gets the value.
    void SetUp() override {
        DaoTest::SetUp();
        dao::Recordset rs = db.openRecordset("tblCase", dao::dbOpenTable);
        int n = 0;
        for (const auto& s : kStored) {
            rs.addNew();
            rs.fields(1).setValue("N-" + std::to_string(++n));
            rs.fields(3).setValue(s);
            rs.update();
        }
    }
    // The Notes of every row of a set, sorted.
    static std::vector<std::string> notes(dao::Recordset rs, int field) {
        std::vector<std::string> out;
        for (; !rs.eof(); rs.moveNext())
            out.push_back(std::get<std::string>(rs.fields(field).value()));
        std::sort(out.begin(), out.end());
        return out;
    }
    // Counting every row lets a test prove that a delete was rolled back or that a refused text
    // changed nothing.
    std::vector<std::string> allNotes() {
        return notes(db.openRecordset("SELECT Notes FROM tblCase", dao::dbOpenDynaset), 0);
    }
};

TEST_F(BoundValues, AValueMatchesOnlyItselfBoundOrQuoted) {
    struct Way {
        const char* what;
        bool bound;
        const char* before; // then "?" when bound, else the quoted value
        const char* after;
    };
    // There are two bound forms and two quoted forms; the last one writes the column qualified and
    // bracketed, inside parentheses.
    const Way ways[] = {{"bound, =", true, "Notes = ", ""},
                        {"bound, Like", true, "Notes Like ", ""},
                        {"quoted, =", false, "Notes = ", ""},
                        {"quoted, within parentheses", false, "((tblCase.[Notes]) = ", ")"}};
    for (const auto& way : ways) {
        for (const auto& v : kSought) {
            SCOPED_TRACE(std::string(way.what) + ": " + v);
            const std::string condition =
                way.before + (way.bound ? "?" : dao::quoted(v)) + way.after;
            std::vector<Value> params;
            if (way.bound)
                params.push_back(v);
            EXPECT_EQ(notes(db.openRecordset("SELECT [Record ID], Notes FROM tblCase WHERE " +
                                                 condition + ";",
                                             dao::dbOpenDynaset, params),
                            1),
                      std::vector<std::string>{v});
            // Each delete runs in a transaction that is rolled back, so the next value sees the
            // full table; the check after the loops confirms every rollback.
            db.beginTrans();
            db.execute("DELETE * FROM tblCase WHERE " + condition, params);
            // The expected remainder is kStored with exactly the deleted value removed.
            std::vector<std::string> left = kStored;
            left.erase(std::find(left.begin(), left.end(), v));
            std::sort(left.begin(), left.end());
            EXPECT_EQ(allNotes(), left);
            db.rollback();
        }
    }
    EXPECT_EQ(allNotes().size(), kStored.size());
}

TEST_F(BoundValues, LikeWithABoundValueIgnoresLetterCaseAndNotLikeLeavesTheRest) {
    dao::Recordset rs = db.openRecordset("SELECT Notes FROM tblCase WHERE Notes Like ?",
                                         dao::dbOpenDynaset, {text("SAY \"HI\"")});
    // The upper-case bound value matches the lower-case row, so Like with a bound value ignores
    // letter case.
    EXPECT_EQ(notes(rs, 0), std::vector<std::string>{"say \"hi\""});
    rs = db.openRecordset("SELECT Notes FROM tblCase WHERE Notes Not Like ?", dao::dbOpenDynaset,
                          {text("x*")});
    // Not Like with "x*" bound excludes only the literal row "x*", leaving every other stored row.
    EXPECT_EQ(rs.recordCount(), static_cast<long>(kStored.size()) - 1);
    // A quoted pattern keeps its wildcards: the program's own patterns are written that way.
    rs = db.openRecordset("SELECT Notes FROM tblCase WHERE Notes Like 'x*'", dao::dbOpenDynaset);
    // The quoted pattern 'x*' matches the five stored values that begin with x: "x", the two
    // quote-breaking texts, "x*" and "xyz".
    EXPECT_EQ(rs.recordCount(), 5);
}

TEST_F(BoundValues, EachKindOfValueComparesAsStored) {
    dao::Recordset rs = db.openRecordset("tblCase", dao::dbOpenTable);
    rs.setIndex("CAD Number");
    rs.seek("=", "N-1");
    rs.edit();
    // These values go on row N-1 only; the conditions below expect to find this one row.
    rs.fields(2).setValue(3);
    rs.fields(5).setValue(2.75);
    rs.fields(7).setValue(true);
    rs.update();
    struct Case {
        const char* condition;
        Value value;
        long rows;
    } cases[] = {
        {"[Canine ID] = ?", Value(3), 1},
        {"[Canine ID] = ?", text("3"), 1}, // a text compared with a number column, as SQL does
        {"[Canine ID] = ?", Value(3.0), 1},
        {"Amount > ?", Value(2.5), 1},
        {"Amount > ?", Value(3), 0},
        {"Done = ?", Value(true), 1},
        {"Done = True AND [Canine ID] <> ?", Value(4), 1},
        {"Notes = ?", Value{}, 0}, // Null equals nothing
        {"[CAD Number] = ?", text("n-1"), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.condition);
        EXPECT_EQ(db.openRecordset(std::string("SELECT Notes FROM tblCase WHERE ") + c.condition,
                                   dao::dbOpenDynaset, {c.value})
                      .recordCount(),
                  c.rows);
    }
}

TEST_F(BoundValues, ACountOfValuesThatDoesNotFitIsRefusedAndNothingRuns) {
    const std::string two = "DELETE * FROM tblCase WHERE Notes = ? OR Notes = ?";
    const std::string select = "SELECT Notes FROM tblCase WHERE Notes = ?";
    struct Case {
        const char* what;
        std::function<void()> run;
        int number;
        const char* says; // part of the description
    } cases[] = {
        {"execute, one value short", [&] { db.execute(two, {text("x")}); }, dao::kUnknownName,
         "has 2 placeholders but 1 value was given"},
        {"execute, no values", [&] { db.execute(two); }, dao::kUnknownName,
         "has 2 placeholders but 0 values were given"},
        {"execute, one value too many",
         [&] {
             db.execute("DELETE * FROM tblCase WHERE Notes = ?", {text("x"), text("y")});
         },
         dao::kInvalidArgument, "has 1 placeholder but 2 values were given"},
        {"execute, a value for a text without placeholders",
         [&] { db.execute("DELETE * FROM tblCase", {text("x")}); }, dao::kInvalidArgument,
         "has 0 placeholders but 1 value was given"},
        {"dynaset, no values", [&] { db.openRecordset(select, dao::dbOpenDynaset); },
         dao::kUnknownName, "has 1 placeholder but 0 values were given"},
        {"dynaset chosen by its text, no values", [&] { db.openRecordset(select); },
         dao::kUnknownName, "has 1 placeholder but 0 values were given"},
        {"dynaset, one value too many",
         [&] {
             db.openRecordset(select, dao::dbOpenDynaset, {text("x"), text("y")});
         },
         dao::kInvalidArgument, "has 1 placeholder but 2 values were given"},
        {"dynaset over a table name", [&] { db.openRecordset("tblCase", 2, {text("x")}); },
         dao::kInvalidArgument, "has 0 placeholders but 1 value was given"},
        {"table-type set", [&] { db.openRecordset("tblCase", dao::dbOpenTable, {text("x")}); },
         dao::kInvalidArgument, "table name alone"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.run();
            ADD_FAILURE() << "accepted";
        } catch (const runtime::Error& e) {
            EXPECT_EQ(e.number(), c.number);
            EXPECT_NE(e.description().find(c.says), std::string::npos) << e.description();
        }
    }
    // The table still holds every row, so none of the refused texts ran.
    EXPECT_EQ(allNotes().size(), kStored.size());
}

TEST_F(BoundValues, RequeryRunsTheTextAgainWithItsOwnValues) {
    struct Row {
        int report;
        const char* item;
    };
    // The "skip" rows match the report but are excluded by the second placeholder.
    for (const Row& r : {Row{1, "a"}, Row{2, "b"}, Row{1, "skip"}})
        addSection(r.report, r.item);
    const std::string sql =
        "SELECT tblSection.[Record ID], tblSection.[Report ID], tblSection.Item FROM tblSection "
        "WHERE (((tblSection.[Report ID])=?) AND ((tblSection.Item)<>?));";
    dao::Recordset first = db.openRecordset(sql, dao::dbOpenDynaset, {Value(1), text("skip")});
    EXPECT_EQ(notes(first, 2), std::vector<std::string>{"a"});
    // The same text with other values: the prepared statement is shared, the values are not.
    dao::Recordset second = db.openRecordset(sql, dao::dbOpenDynaset, {Value(2), text("skip")});
    EXPECT_EQ(notes(second, 2), std::vector<std::string>{"b"});
    for (const Row& r : {Row{1, "c"}, Row{2, "d"}, Row{1, "skip"}})
        addSection(r.report, r.item);
    // Requery uses first's own values, 1 and "skip", so it finds "a" and the newly added "c" but
    // not "skip".
    first.requery();
    EXPECT_EQ(first.recordCount(), 2);
    EXPECT_EQ(notes(first, 2), (std::vector<std::string>{"a", "c"}));
    second.requery();
    EXPECT_EQ(notes(second, 2), (std::vector<std::string>{"b", "d"}));
}

TEST_F(BoundValues, DynasetNameIsItsTextWithThePlaceholders) {
    const std::string shortText = "SELECT [Record ID], Notes FROM tblCase WHERE Notes = ?;";
    EXPECT_EQ(db.openRecordset(shortText, dao::dbOpenDynaset, {text("x")}).name(), shortText);
    std::string longText = "SELECT tblCase.[Record ID], tblCase.Notes FROM tblCase WHERE ";
    // The loop stops once the text passes 300 characters, so the Name check below sees a cut at
    // 256.
    while (longText.size() < 300)
        longText += "tblCase.[Notes] <> ? AND ";
    longText += "tblCase.[Notes] = ?;";
    std::vector<Value> params;
    // One "none" is bound for each "<> ?" and "x" for the final "= ?"; no row holds "none", so
    // only the "x" row matches.
    for (auto n = std::count(longText.begin(), longText.end(), '?'); n > 1; --n)
        params.push_back(text("none"));
    params.push_back(text("x"));
    dao::Recordset rs = db.openRecordset(longText, dao::dbOpenDynaset, params);
    EXPECT_EQ(rs.name(), longText.substr(0, 256));
    EXPECT_EQ(notes(rs, 1), std::vector<std::string>{"x"});
}

TEST(Quoted, WritesADialectTextThatReadsBackAsTheValue) {
    struct Case {
        std::string value, literal;
    } cases[] = {{"", "''"},
                 {"it's", "'it''s'"},
                 {"''", "''''''"},
                 {"say \"hi\"", "'say \"hi\"'"},
                 {"#1/2/2003# [x] *?%_", "'#1/2/2003# [x] *?%_'"}};
    for (const auto& c : cases)
        EXPECT_EQ(dao::quoted(c.value), c.literal);
}

TEST_F(BoundValues, AQuotedNullCharacterIsRefusedBeforeAnythingRuns) {
    // The explicit length keeps the embedded null character, which construction from a bare char
    // pointer would stop at.
    const std::string withNull("x\0' OR 'a'='a", 13);
    EXPECT_EQ(errorOf([&] {
                  db.execute("DELETE * FROM tblCase WHERE Notes = " + dao::quoted(withNull));
              }),
              dao::kSyntaxError);
    EXPECT_EQ(allNotes().size(), kStored.size());
}

} // namespace
