// Translation of the program's SQL texts, written in the original engine's dialect, into SQLite
// SQL. Only the forms the program writes are accepted; anything else is refused rather than
// guessed at, so a malformed or tampered text never runs as some other statement.
#pragma once

#include <string>
#include <string_view>

namespace dao {

// Accepted: "SELECT <columns> FROM <table> [WHERE <condition>]" and
// "DELETE * FROM <table> [WHERE <condition>]", each optionally closed by ";".
// Names: bare words or [Bracketed Names], alone or qualified as table.column, [table].[column]
// or [table]![column]. Conditions: parentheses, = <> < > <= >=, AND, OR, NOT, [NOT] Like with a
// quoted pattern using * and ?, texts in '' or "" (a doubled quote stands for one), numbers with
// an optional minus sign, #m/d/yyyy# dates, True, False, DateDiff('d', a, b), and
// <value> In (SELECT <column> FROM <table> [WHERE <condition>]) with one column of one table.
// Placeholders: a ? outside a quoted text stands for a value bound beside the text, wherever a
// value may stand (either side of a comparison, a date of DateDiff) and as the pattern of Like.
// A bound value is always a value compared as it is: after Like it matches only itself (letter
// case ignored, as Like does), its *, ?, %, _, [ and # being ordinary characters; only a quoted
// pattern has wildcards. A ? inside a quoted text, or inside a quoted Like pattern where it is
// the one-character wildcard, is no placeholder.
// Output: names double-quoted, texts single-quoted, dates as 'mm/dd/yyyy' texts, True and False
// as 1 and 0, Like as SQLite LIKE with an escape character, DateDiff left to the function that
// registerSqlFunctions installs, placeholders numbered ?1, ?2, ... in the order of the text.
// Keywords are recognised in any letter case.
// Throws runtime::Error with a number of dialect_errors.h when the text is not accepted.
std::string translateSql(std::string_view originalSql);

} // namespace dao
