// The dialect translation as text in, text out: what each accepted form becomes, and which
// number a refused text carries.
#include "platform/dao/dialect.h"

#include "platform/dao/dialect_errors.h"
#include "platform/runtime/error.h"

#include <gtest/gtest.h>

namespace {

struct Translation {
    const char* original;
    const char* translated;
};

TEST(DialectTranslation, EmitsSqliteFormsOfEachConstruct) {
    const Translation cases[] = {
        // DELETE * FROM, qualified bracketed name, trailing ';'
        {"DELETE * FROM tblActivityInfo WHERE tblActivityInfo.[Report ID] = 12;",
         R"(DELETE FROM "tblActivityInfo" WHERE "tblActivityInfo"."Report ID" = 12)"},
        {"DELETE * FROM tblPrintReport", R"(DELETE FROM "tblPrintReport")"},
        // SELECT with bare and bracketed columns, two blanks, deep parentheses, trailing blank
        {"SELECT tblDrugInfo.[Record ID], tblDrugInfo.Name  From tblDrugInfo "
         "WHERE (((tblDrugInfo.[Report ID])=4)); ",
         R"(SELECT "tblDrugInfo"."Record ID", "tblDrugInfo"."Name" FROM "tblDrugInfo" )"
         R"(WHERE ((("tblDrugInfo"."Report ID") = 4)))"},
        // [table].[col], unqualified names, every comparison operator
        {"SELECT [T].[A] From [T] WHERE ([T].[A] <> 1 AND [B] < 2 AND C > 3 AND D <= 4 AND "
         "E >= 5 AND F = 6)",
         R"(SELECT "T"."A" FROM "T" WHERE ("T"."A" <> 1 AND "B" < 2 AND "C" > 3 AND "D" <= 4 )"
         R"(AND "E" >= 5 AND "F" = 6))"},
        // keywords in any case, NOT, OR, True/False, a negative number, a decimal
        {"select a from t where not a = true or b = False and c=-3 Or d = 12.5",
         R"(SELECT "a" FROM "t" WHERE NOT "a" = 1 OR "b" = 0 AND "c" = -3 OR "d" = 12.5)"},
        // both quotes, doubled quotes inside, a quote of the other kind inside
        {R"(SELECT a From t WHERE a = 'O''Brien' OR a = "say ""hi""" OR a = "it's")",
         R"(SELECT "a" FROM "t" WHERE "a" = 'O''Brien' OR "a" = 'say "hi"' OR "a" = 'it''s')"},
        // names with blanks, slashes, apostrophes and a double quote
        {R"(SELECT [Assistant's Name], [Middle Initial / Name], [a"b] From [Tbl Canine])",
         R"(SELECT "Assistant's Name", "Middle Initial / Name", "a""b" FROM "Tbl Canine")"},
        // DateDiff over a date literal and a [table]![column]; the date is normalised
        {"SELECT g.[CAD Number] From g WHERE (((DateDiff('d',#3/5/1999#,[g]![Date]))>=0))",
         R"(SELECT "g"."CAD Number" FROM "g" WHERE (((DateDiff('d', '03/05/1999', "g"."Date")) )"
         R"(>= 0)))"},
        {"SELECT a From t WHERE DATEDIFF(\"D\", a, #12/31/2001#) < 0",
         R"(SELECT "a" FROM "t" WHERE DateDiff('d', "a", '12/31/2001') < 0)"},
        // Like: * and ? become % and _, literal %, _ and \ are escaped
        {R"(SELECT a From t WHERE a Like "*50%_?\*" AND NOT b LIKE 'x' AND c Not Like "*")",
         R"(SELECT "a" FROM "t" WHERE "a" LIKE '%50\%\__\\%' ESCAPE '\' AND NOT "b" LIKE 'x' )"
         R"(ESCAPE '\' AND "c" NOT LIKE '%' ESCAPE '\')"},
        // tabs and line breaks are blanks
        {"SELECT\ta\r\nFROM\tt\nWHERE a = 1 ;  \n", R"(SELECT "a" FROM "t" WHERE "a" = 1)"},
        // placeholders numbered in the order of the text, on either side and inside DateDiff;
        // a ? inside a quoted text or a quoted Like pattern is none
        {R"(SELECT a From t WHERE (a = ? OR ? <> b) AND c = '?' AND d Like "x?" AND )"
         R"(DateDiff('d', ?, #1/2/2003#) >= ?)",
         R"(SELECT "a" FROM "t" WHERE ("a" = ?1 OR ?2 <> "b") AND "c" = '?' AND "d" LIKE 'x_' )"
         R"(ESCAPE '\' AND DateDiff('d', ?3, '01/02/2003') >= ?4)"},
        // In over the one column of a SELECT, its values numbered in the order of the text
        {"SELECT [V].[Report ID] From [V] WHERE ([V].[Make] = ?) AND [V].[Report ID] In "
         "(SELECT [G].[Record ID] From [G] WHERE [G].[Canine ID] = ?)",
         R"(SELECT "V"."Report ID" FROM "V" WHERE ("V"."Make" = ?1) AND "V"."Report ID" IN )"
         R"((SELECT "G"."Record ID" FROM "G" WHERE "G"."Canine ID" = ?2))"},
        {"SELECT a From t WHERE a in (select b from u)", R"(SELECT "a" FROM "t" WHERE "a" IN )"
                                                         R"((SELECT "b" FROM "u"))"},
        // a bound Like value has its %, _ and \ escaped as it is run: it matches only itself
        {"DELETE * FROM t WHERE a = ? AND b Not Like ?",
         R"(DELETE FROM "t" WHERE "a" = ?1 AND "b" NOT LIKE replace(replace(replace(?2, '\', )"
         R"('\\'), '%', '\%'), '_', '\_') ESCAPE '\')"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.original);
        EXPECT_EQ(dao::translateSql(c.original), c.translated);
    }
}

struct Refusal {
    const char* original;
    int number;
};

TEST(DialectTranslation, RefusesWhatTheProgramDoesNotWrite) {
    const Refusal cases[] = {
        // a typed value with an apostrophe, put between quotes unescaped
        {"SELECT a From t WHERE (((t.[Last Name])='O'Brien'));", dao::kSyntaxError},
        {"SELECT a From t WHERE (((t.[CAD Number])='A'B'C'));", dao::kSyntaxError},
        {"SELECT a From t WHERE a = \"open", dao::kSyntaxError},
        // injected second statements and comments
        {"SELECT a From t WHERE a = 'x'; DROP TABLE t; --'", dao::kSqlTextAfterEnd},
        {"DELETE * FROM tblPrintReport; DELETE * FROM tblGeneralInfo", dao::kSqlTextAfterEnd},
        {"DELETE * FROM t;;", dao::kSqlTextAfterEnd},
        {"SELECT a From t WHERE a = 1 -- comment", dao::kSyntaxError},
        {"SELECT a From t WHERE a = 1 /* c */", dao::kSyntaxError},
        // unknown functions and intervals
        {"SELECT a From t WHERE Format(a) = 'x'", dao::kSqlUndefinedFunction},
        {"SELECT a From t WHERE DateDiff('m', a, b) = 0", dao::kSyntaxError},
        {"SELECT a From t WHERE DateDiff(a, a, b) = 0", dao::kSyntaxError},
        {"SELECT a From t WHERE DateDiff('d', a) = 0", dao::kSyntaxError},
        {"SELECT a From t WHERE DateDiff('d', a, b, c) = 0", dao::kSyntaxError},
        // unbalanced brackets and parentheses
        {"SELECT t.[CAD Number From t", dao::kSyntaxError},
        {"SELECT [] From t", dao::kSyntaxError},
        {"SELECT a From t WHERE (((a = 1))", dao::kSyntaxError},
        {"SELECT a From t WHERE ((a = 1)))", dao::kSyntaxError},
        // unknown tokens and constructs
        {"SELECT a From t WHERE a = 1 + 2", dao::kSyntaxError},
        {"SELECT a From t WHERE a & b = 'x'", dao::kSyntaxError},
        {"SELECT a From t WHERE a Is Null", dao::kSyntaxError},
        {"SELECT a From t WHERE a = 12abc", dao::kSyntaxError},
        {"SELECT a From t WHERE a =", dao::kSyntaxError},
        {"SELECT a From t WHERE", dao::kSyntaxError},
        {"SELECT a From t WHERE a = 1 = 2", dao::kSyntaxError},
        {"SELECT a From t WHERE a = #13/45/1999#", dao::kSyntaxError},
        {"SELECT a From t WHERE a = #03/15/1999", dao::kSyntaxError},
        {"SELECT a From t WHERE a Like b", dao::kSyntaxError},
        {"SELECT a From t WHERE a Like '[a-c]*'", dao::kSyntaxError},
        {"SELECT a From t WHERE a Like '##'", dao::kSyntaxError},
        // placeholders stand for values only, and are written as a bare ?
        {"SELECT ? From t", dao::kSqlSyntaxInSelect},
        {"DELETE * FROM ?", dao::kSqlSyntaxInFrom},
        {"SELECT a From t WHERE DateDiff(?, a, b) = 0", dao::kSyntaxError},
        {"SELECT a From t WHERE a = ?1", dao::kSyntaxError},
        {"SELECT a From t WHERE a = ??", dao::kSyntaxError},
        {"SELECT a From t WHERE a = -?", dao::kSyntaxError},
        {"SELECT a From t ORDER BY a", dao::kSqlSyntaxInFrom},
        {"SELECT a From t, u", dao::kSqlSyntaxInFrom},
        {"SELECT a From", dao::kSqlSyntaxInFrom},
        {"DELETE FROM t", dao::kSqlSyntaxInFrom},
        {"SELECT * From t", dao::kSqlSyntaxInSelect},
        {"SELECT a, From t", dao::kSqlSyntaxInSelect},
        {"SELECT From From t", dao::kSqlSyntaxInSelect},
        {"SELECT a.b.c From t", dao::kSqlSyntaxInSelect},
        {"SELECT a t", dao::kSqlSyntaxInSelect},
        // In takes one column of one table's SELECT, nothing else
        {"SELECT a From t WHERE a In (1, 2)", dao::kSyntaxError},
        {"SELECT a From t WHERE a In (SELECT b, c From u)", dao::kSqlSyntaxInSelect},
        {"SELECT a From t WHERE a In (SELECT * From u)", dao::kSqlSyntaxInSelect},
        {"SELECT a From t WHERE a In (SELECT b From u, v)", dao::kSyntaxError},
        {"SELECT a From t WHERE a In (SELECT b From u", dao::kSyntaxError},
        {"SELECT a From t WHERE a In (SELECT b From u); DROP TABLE t", dao::kSqlTextAfterEnd},
        {"SELECT a From t WHERE a In SELECT b From u", dao::kSyntaxError},
        {"SELECT In From t", dao::kSqlSyntaxInSelect},
        {"UPDATE t SET a = 1", dao::kSqlInvalidStatement},
        {"DROP TABLE t", dao::kSqlInvalidStatement},
        {"", dao::kSqlInvalidStatement},
        {" ; ", dao::kSqlInvalidStatement},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.original);
        try {
            const std::string out = dao::translateSql(c.original);
            ADD_FAILURE() << "accepted as: " << out;
        } catch (const runtime::Error& e) {
            EXPECT_EQ(e.number(), c.number) << e.description();
            EXPECT_FALSE(e.description().empty());
        }
    }
}

TEST(DialectTranslation, RefusesANullCharacterAnywhere) {
    const char text[] = "DELETE * FROM t WHERE a = 'x\0' OR 1 = 1";
    const std::string withNull(text, sizeof text - 1);
    try {
        dao::translateSql(withNull);
        ADD_FAILURE() << "accepted a text holding a null character";
    } catch (const runtime::Error& e) {
        EXPECT_EQ(e.number(), dao::kSyntaxError);
    }
}

} // namespace
