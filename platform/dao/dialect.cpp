// The dialect translation: a tokenizer and a small recursive-descent parser that re-emits each
// accepted construct in SQLite's form. Parsing the whole text, rather than patching it, is what
// lets a text with a stray quote or a second statement be refused instead of run, and what tells
// a placeholder from a question mark inside a quoted text or a Like pattern.
#include "platform/dao/dialect.h"

#include "platform/dao/dialect_errors.h"
#include "platform/dao/quoted.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"

#include <array>
#include <cctype>
#include <deque>

namespace dao {
namespace {

// End marks the end of the text; Bracketed holds a [name] without its brackets, and Date holds a
// value already normalised.
enum class Kind { Word, Bracketed, Text, Date, Number, Symbol, End };

struct Token {
    Kind kind = Kind::End;
    std::string text; // the word, the name, the text's value, the normalised date, the symbol
    std::size_t pos = 0;
};

// Every refusal ends here, so each one throws. The number selects the heading, and any number not
// listed, such as kSyntaxError, gets the generic heading. The position is 0-based internally and
// reported 1-based: pos 0 reads "at character 1".
[[noreturn]] void refuse(int number, std::string_view detail, std::size_t pos) {
    std::string heading;
    switch (number) {
    case kSqlUndefinedFunction:
        heading = "Undefined function in expression";
        break;
    case kSqlInvalidStatement:
        heading = "Invalid SQL statement; only SELECT and DELETE are accepted";
        break;
    case kSqlSyntaxInFrom:
        heading = "Syntax error in FROM clause";
        break;
    case kSqlSyntaxInSelect:
        heading = "Syntax error in the SELECT statement";
        break;
    case kSqlTextAfterEnd:
        heading = "Characters found after end of SQL statement";
        break;
    default:
        heading = "Syntax error in query expression";
        break;
    }
    throw runtime::Error(number, heading + ": " + std::string(detail) + " (at character " +
                                     std::to_string(pos + 1) + ").");
}

bool isWordStart(char c) {
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}
bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
bool isDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

class Tokenizer {
public:
    explicit Tokenizer(std::string_view sql) : sql_(sql) {}

    // The next token, or End (repeatedly) once the text is used up. Tokens are read on demand
    // so that whatever follows the end of the statement is reported as such.
    Token next() {
        // Only space, tab, CR and LF are skipped; any other control character reaches read() and
        // is refused as unknown.
        while (i_ < sql_.size() &&
               (sql_[i_] == ' ' || sql_[i_] == '\t' || sql_[i_] == '\r' || sql_[i_] == '\n'))
            ++i_;
        if (i_ >= sql_.size())
            return Token{Kind::End, "", sql_.size()};
        return read();
    }

private:
    Token read() {
        const std::size_t start = i_;
        const char c = sql_[i_];
        if (isWordStart(c)) {
            while (i_ < sql_.size() && isWordChar(sql_[i_]))
                ++i_;
            return Token{Kind::Word, std::string(sql_.substr(start, i_ - start)), start};
        }
        if (isDigit(c))
            return number(start);
        if (c == '[')
            return bracketed(start);
        if (c == '\'' || c == '"')
            return text(start, c);
        if (c == '#')
            return date(start);
        // Two-character symbols are listed before their one-character prefixes, so "<>" is read as
        // one symbol rather than "<" followed by ">".
        static constexpr std::array<std::string_view, 15> symbols = {
            "<>", "<=", ">=", "=", "<", ">", "(", ")", ",", ".", "!", "*", ";", "-", "?"};
        for (auto s : symbols) {
            if (sql_.substr(i_, s.size()) == s) {
                i_ += s.size();
                return Token{Kind::Symbol, std::string(s), start};
            }
        }
        refuse(kSyntaxError, "unknown character '" + std::string(1, c) + "'", start);
    }

    // "12" and "12.5" are accepted. "12abc", "12." and "1.2.3" are refused, because a letter,
    // digit or dot must not follow. A dot followed by a non-digit, as in "3.x", is refused by the
    // same check.
    Token number(std::size_t start) {
        while (i_ < sql_.size() && isDigit(sql_[i_]))
            ++i_;
        if (i_ + 1 < sql_.size() && sql_[i_] == '.' && isDigit(sql_[i_ + 1])) {
            ++i_;
            while (i_ < sql_.size() && isDigit(sql_[i_]))
                ++i_;
        }
        if (i_ < sql_.size() && (isWordChar(sql_[i_]) || sql_[i_] == '.'))
            refuse(kSyntaxError, "malformed number", start);
        return Token{Kind::Number, std::string(sql_.substr(start, i_ - start)), start};
    }

    // "[Order Date]" yields the name Order Date; spaces and keywords are allowed inside. "[]" is
    // refused, and so is a name holding a "[" or a line break.
    Token bracketed(std::size_t start) {
        const std::size_t close = sql_.find(']', start + 1);
        if (close == std::string_view::npos)
            refuse(kSyntaxError, "name without its closing bracket", start);
        const std::string_view name = sql_.substr(start + 1, close - start - 1);
        if (name.empty() || name.find_first_of("[\r\n") != std::string_view::npos)
            refuse(kSyntaxError, "invalid bracketed name", start);
        i_ = close + 1;
        return Token{Kind::Bracketed, std::string(name), start};
    }

    // Either quote kind may open a text, and only the same kind closes it. Inside it, a doubled
    // quote stands for one, so 'it''s' yields it's, while a lone " inside '...' is kept as it is.
    Token text(std::size_t start, char quote) {
        std::string value;
        ++i_;
        for (;;) {
            if (i_ >= sql_.size())
                refuse(kSyntaxError, "text value without its closing quote", start);
            const char c = sql_[i_++];
            if (c != quote) {
                value += c;
            } else if (i_ < sql_.size() && sql_[i_] == quote) {
                value += quote;
                ++i_;
            } else {
                return Token{Kind::Text, value, start};
            }
        }
    }

    Token date(std::size_t start) {
        const std::size_t close = sql_.find('#', start + 1);
        if (close == std::string_view::npos)
            refuse(kSyntaxError, "date without its closing '#'", start);
        const auto d = runtime::parseDate(sql_.substr(start + 1, close - start - 1));
        if (!d)
            refuse(kSyntaxError, "invalid date", start);
        i_ = close + 1;
        // The date is re-emitted in formatDate's form, so any form that parseDate accepts comes
        // out the same way.
        return Token{Kind::Date, runtime::formatDate(*d), start};
    }

    std::string_view sql_;
    std::size_t i_ = 0;
};

// Words that the grammar gives a meaning; they never stand as bare names.
constexpr std::array<std::string_view, 11> kKeywords = {
    "SELECT", "DELETE", "FROM", "WHERE", "AND", "OR", "NOT", "LIKE", "IN", "TRUE", "FALSE"};

// A Like pattern's * and ? become SQLite's % and _, and every other character, % and _
// included, is escaped or kept so that it matches only itself.
std::string likePattern(const Token& pattern) {
    // For example, the pattern A*1?_x becomes 'A%1_\_x' ESCAPE '\'.
    std::string out;
    for (char c : pattern.text) {
        switch (c) {
        case '*':
            out += '%';
            break;
        case '?':
            out += '_';
            break;
        case '%':
        case '_':
        case '\\':
            out += '\\';
            out += c;
            break;
        case '[':
        case '#':
            // Any [ or # in the pattern refuses the whole text, because there is no SQLite form to
            // translate it to.
            refuse(kSyntaxError,
                   "character lists and digit wildcards are not accepted in a Like pattern",
                   pattern.pos);
        default:
            out += c;
        }
    }
    return enclosed(out, '\'') + " ESCAPE '\\'";
}

// A bound value compared with Like matches only itself: SQLite escapes its %, _ and \ when the
// statement runs, and the dialect's * and ? mean nothing to SQLite's LIKE, so no character of
// the value acts as a wildcard.
std::string literalLike(const std::string& placeholder) {
    // The backslash is escaped first, so the backslashes added afterwards before % and _ are not
    // doubled again. The value 5%_a\b is matched as 5\%\_a\\b.
    return "replace(replace(replace(" + placeholder +
           R"(, '\', '\\'), '%', '\%'), '_', '\_') ESCAPE '\')";
}

class Translator {
public:
    explicit Translator(std::string_view sql) : tokenizer_(sql) {}

    // After the statement, only one optional ";" may come before End. "SELECT a FROM t; DELETE *
    // FROM t" is refused with 3142 at DELETE.
    std::string statement() {
        std::string out;
        if (keyword("SELECT"))
            out = select();
        else if (keyword("DELETE"))
            out = remove();
        else
            refuse(kSqlInvalidStatement, "expected SELECT or DELETE", peek().pos);
        if (symbol(";"))
            ++at_;
        if (peek().kind != Kind::End)
            refuse(kSqlTextAfterEnd, "unexpected '" + peek().text + "'", peek().pos);
        return out;
    }

private:
    // A deque, so that references to tokens already read stay valid while more are read.
    const Token& peek(std::size_t ahead = 0) {
        // Tokens are read only as far as the parser looks, so a stray character after the
        // statement's end is reported as text after the end instead of failing the tokenizer
        // first. Past the end, the tokenizer keeps returning End.
        while (t_.size() <= at_ + ahead)
            t_.push_back(tokenizer_.next());
        return t_[at_ + ahead];
    }
    bool keywordAt(std::size_t ahead, std::string_view word) {
        const Token& t = peek(ahead);
        return t.kind == Kind::Word && runtime::equalsNoCase(t.text, word);
    }
    bool keyword(std::string_view word) { return keywordAt(0, word); }
    bool symbolAt(std::size_t ahead, std::string_view s) {
        return peek(ahead).kind == Kind::Symbol && peek(ahead).text == s;
    }
    bool symbol(std::string_view s) { return symbolAt(0, s); }
    // The test ignores letter case, so "from" is as much a keyword as "FROM". Bracketed names are
    // never keywords.
    static bool isKeyword(const Token& t) {
        if (t.kind != Kind::Word)
            return false;
        for (auto k : kKeywords)
            if (runtime::equalsNoCase(t.text, k))
                return true;
        return false;
    }
    // This only looks at the next token; the ";" is consumed by statement().
    bool atStatementEnd() { return symbol(";") || peek().kind == Kind::End; }

    std::string select() {
        // at_ stands on the keyword when each clause method is entered, so each one begins by
        // stepping over it.
        ++at_;
        std::string out = "SELECT ";
        for (;;) {
            // Columns must be names, so "SELECT * FROM t" is refused with 3141.
            out += qualifiedName(kSqlSyntaxInSelect);
            if (!symbol(","))
                break;
            ++at_;
            out += ", ";
        }
        if (!keyword("FROM"))
            refuse(kSqlSyntaxInSelect, "expected ',' or FROM after a column", peek().pos);
        return out + from();
    }

    std::string remove() {
        ++at_;
        if (!symbol("*"))
            refuse(kSqlSyntaxInFrom, "expected '*' after DELETE", peek().pos);
        ++at_;
        if (!keyword("FROM"))
            refuse(kSqlSyntaxInFrom, "expected FROM", peek().pos);
        // The "*" is checked and then dropped: "DELETE * FROM t" becomes DELETE FROM "t".
        return "DELETE" + from();
    }

    std::string from() {
        ++at_;
        std::string out = " FROM " + name(kSqlSyntaxInFrom);
        if (keyword("WHERE")) {
            ++at_;
            out += " WHERE " + orExpr();
            // Anything left after a complete condition is reported as a syntax error, while
            // anything left after the table alone is 3131.
            if (!atStatementEnd())
                refuse(kSyntaxError, "unexpected '" + peek().text + "'", peek().pos);
        } else if (!atStatementEnd()) {
            refuse(kSqlSyntaxInFrom, "unexpected '" + peek().text + "'", peek().pos);
        }
        return out;
    }

    std::string name(int errorNumber) {
        const Token& t = peek();
        // A bare keyword cannot be a name, but [From] can, because a bracketed token is never a
        // keyword.
        if ((t.kind != Kind::Word && t.kind != Kind::Bracketed) || isKeyword(t))
            refuse(errorNumber, "expected a name", t.pos);
        ++at_;
        return enclosed(t.text, '"');
    }

    // [t]![c], t.c and [t].[c] all become "t"."c". The part after the separator is not tested
    // against the keywords, so t.From is accepted.
    std::string qualifiedName(int errorNumber) {
        std::string out = name(errorNumber);
        if (symbol(".") || symbol("!")) {
            ++at_;
            const Token& t = peek();
            if (t.kind != Kind::Word && t.kind != Kind::Bracketed)
                refuse(errorNumber, "expected a column name", t.pos);
            ++at_;
            out += '.';
            out += enclosed(t.text, '"');
        }
        return out;
    }

    // Precedence runs from OR (loosest) through AND to NOT, the same as SQLite's, so the output
    // keeps the text's grouping without added parentheses.
    std::string orExpr() {
        std::string out = andExpr();
        while (keyword("OR")) {
            ++at_;
            out += " OR " + andExpr();
        }
        return out;
    }

    std::string andExpr() {
        std::string out = notExpr();
        while (keyword("AND")) {
            ++at_;
            out += " AND " + notExpr();
        }
        return out;
    }

    std::string notExpr() {
        if (keyword("NOT")) {
            ++at_;
            // NOT recurses, so "NOT NOT a = 1" becomes NOT NOT a = 1.
            return "NOT " + notExpr();
        }
        return comparison();
    }

    std::string comparison() {
        std::string out = operand();
        // At most one operator is read, so in "a = b = c" the second "= c" is left over and
        // refused by from().
        for (std::string_view op : {"=", "<>", "<=", ">=", "<", ">"}) {
            if (symbol(op)) {
                ++at_;
                return out + " " + std::string(op) + " " + operand();
            }
        }
        // The list of In is always a subquery; a literal list such as (1, 2) is refused in
        // subquery().
        if (keyword("IN")) {
            ++at_;
            return out + " IN " + subquery();
        }
        // NOT counts here only when LIKE follows it; otherwise it is left for the caller, where it
        // is refused.
        const bool negated = keyword("NOT") && keywordAt(1, "LIKE");
        if (negated || keyword("LIKE")) {
            at_ += negated ? 2 : 1;
            const Token& pattern = peek();
            const bool bound = pattern.kind == Kind::Symbol && pattern.text == "?";
            if (pattern.kind != Kind::Text && !bound)
                refuse(kSyntaxError, "Like needs a quoted pattern or a placeholder", pattern.pos);
            ++at_;
            return out + (negated ? " NOT LIKE " : " LIKE ") +
                   (bound ? literalLike(placeholder()) : likePattern(pattern));
        }
        // With no operator, the operand stands alone as the condition, for example a column or
        // True.
        return out;
    }

    std::string operand() {
        const Token& t = peek();
        switch (t.kind) {
        case Kind::Text:
        case Kind::Date:
            ++at_;
            return enclosed(t.text, '\'');
        case Kind::Number:
            ++at_;
            return t.text;
        case Kind::Bracketed:
            return qualifiedName(kSyntaxError);
        case Kind::Symbol:
            if (t.text == "(") {
                ++at_;
                std::string inner = orExpr();
                if (!symbol(")"))
                    refuse(kSyntaxError, "expected ')'", peek().pos);
                ++at_;
                return "(" + inner + ")";
            }
            if (t.text == "?") {
                ++at_;
                return placeholder();
            }
            // A minus sign is accepted only directly before a number: "-5" gives -5, while "- a"
            // and "-(1)" are refused.
            if (t.text == "-" && peek(1).kind == Kind::Number) {
                std::string out = "-" + peek(1).text;
                at_ += 2;
                return out;
            }
            break;
        case Kind::Word:
            // The words are recognised in any case and emitted as 1 and 0.
            if (keyword("TRUE") || keyword("FALSE")) {
                const bool value = keyword("TRUE");
                ++at_;
                return value ? "1" : "0";
            }
            // A word followed by "(" is a function call, which only DateDiff passes.
            if (symbolAt(1, "("))
                return call();
            if (!isKeyword(t))
                return qualifiedName(kSyntaxError);
            break;
        case Kind::End:
            break;
        }
        refuse(kSyntaxError,
               t.kind == Kind::End ? "the text ends where a value is expected"
                                   : "unexpected '" + t.text + "'",
               t.pos);
    }

    // The list of an In: "(SELECT <column> FROM <table> [WHERE <condition>])", one column of
    // one table.
    std::string subquery() {
        if (!symbol("("))
            refuse(kSyntaxError, "expected '(' after In", peek().pos);
        ++at_;
        if (!keyword("SELECT"))
            refuse(kSyntaxError, "In takes the one column of a SELECT", peek().pos);
        ++at_;
        // This allows one column of one table, with no second column and no join.
        std::string out = "(SELECT " + qualifiedName(kSqlSyntaxInSelect);
        if (!keyword("FROM"))
            refuse(kSqlSyntaxInSelect, "expected FROM after the one column of In's SELECT",
                   peek().pos);
        ++at_;
        out += " FROM " + name(kSqlSyntaxInFrom);
        if (keyword("WHERE")) {
            ++at_;
            out += " WHERE " + orExpr();
        }
        if (!symbol(")"))
            refuse(kSyntaxError, "expected ')' after In's SELECT", peek().pos);
        ++at_;
        return out + ")";
    }

    std::string call() {
        const Token& fn = peek();
        if (!runtime::equalsNoCase(fn.text, "DateDiff"))
            refuse(kSqlUndefinedFunction, "'" + fn.text + "'", fn.pos);
        // Steps over the function name and its "(".
        at_ += 2;
        const Token& interval = peek();
        // The interval is accepted in either case but always written back as 'd'.
        if (interval.kind != Kind::Text || !runtime::equalsNoCase(interval.text, "d"))
            refuse(kSyntaxError, "DateDiff accepts only the interval 'd'", interval.pos);
        ++at_;
        std::string out = "DateDiff('d'";
        for (int i = 0; i < 2; ++i) {
            if (!symbol(","))
                refuse(kSyntaxError, "DateDiff needs three arguments", peek().pos);
            ++at_;
            // Each date goes through operand(), so it may be a column, a date, a placeholder or a
            // parenthesised condition, but not a bare comparison.
            out += ", " + operand();
        }
        if (!symbol(")"))
            refuse(kSyntaxError, "expected ')' after the arguments of DateDiff", peek().pos);
        ++at_;
        return out + ")";
    }

    // The next placeholder, numbered so that the values are bound in the order of the text.
    std::string placeholder() { return "?" + std::to_string(++placeholders_); }

    // Holds every token read so far; at_ indexes the current one, and nothing is removed while the
    // text is parsed.
    Tokenizer tokenizer_;
    std::deque<Token> t_;
    std::size_t at_ = 0;
    // Counts the placeholders emitted so far, so the first becomes ?1.
    int placeholders_ = 0;
};

} // namespace

std::string translateSql(std::string_view originalSql) {
    // A NUL is refused before any parsing, reporting the position of the first one found.
    if (originalSql.find('\0') != std::string_view::npos)
        refuse(kSyntaxError, "a null character", originalSql.find('\0'));
    return Translator(originalSql).statement();
}

} // namespace dao
