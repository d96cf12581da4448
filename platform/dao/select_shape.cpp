// Splitting a SELECT text at its top-level keywords: see select_shape.h.
#include "platform/dao/select_shape.h"

#include "platform/runtime/text.h"

#include <cctype>
#include <vector>

namespace dao {

namespace {

// A word or punctuation mark found by tokenize: `begin` and `end` are offsets into the text, and
// `depth` counts the parentheses open before it, so a ")" carries the same depth as its own "(".
struct Token {
    std::size_t begin, end;
    int depth;
    std::string upper; // words only, upper-cased; punctuation as itself
};

// Words and punctuation outside quotes, brackets and comments, with their nesting depth.
std::vector<Token> tokenize(std::string_view s) {
    std::vector<Token> out;
    int depth = 0;
    std::size_t i = 0;
    // Moves past a quoted string or name from its opening mark. Inside quotes a doubled closing
    // mark ('' or "") does not end the string, but a bracketed name ends at its first "]". An
    // unclosed quote runs to the end of the text, so nothing after it becomes a token.
    auto skipQuoted = [&](char close) {
        ++i;
        while (i < s.size()) {
            if (s[i] == close) {
                if (close != ']' && i + 1 < s.size() && s[i + 1] == close) {
                    i += 2;
                    continue;
                }
                ++i;
                return;
            }
            ++i;
        }
    };
    while (i < s.size()) {
        char c = s[i];
        if (c == '\'' || c == '"' || c == '`') {
            skipQuoted(c);
        } else if (c == '[') {
            skipQuoted(']');
        } else if (c == '-' && i + 1 < s.size() && s[i + 1] == '-') {
            // A "--" comment runs to the end of its line; the newline itself is passed over by the
            // last branch on the next turn.
            while (i < s.size() && s[i] != '\n')
                ++i;
        } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
            auto end = s.find("*/", i + 2);
            i = end == std::string_view::npos ? s.size() : end + 2;
        } else if (std::isalpha(static_cast<unsigned char>(c)) || c == '_') {
            std::size_t b = i;
            while (i < s.size() &&
                   (std::isalnum(static_cast<unsigned char>(s[i])) || s[i] == '_' || s[i] == '$'))
                ++i;
            out.push_back({b, i, depth, runtime::ucase(s.substr(b, i - b))});
        } else if (c == '(') {
            out.push_back({i, i + 1, depth, "("});
            ++depth;
            ++i;
        } else if (c == ')') {
            // Depth drops before the push, so in "COUNT(x)" both parentheses are at depth 0 and x
            // is at depth 1.
            --depth;
            out.push_back({i, i + 1, depth, ")"});
            ++i;
        } else if (c == ',' || c == ';') {
            out.push_back({i, i + 1, depth, std::string(1, c)});
            ++i;
        } else {
            ++i;
        }
    }
    return out;
}

bool isOneOf(const std::string& word, std::initializer_list<const char*> words) {
    for (const char* w : words)
        if (word == w)
            return true;
    return false;
}

} // namespace

// Leading blanks and any number of opening parentheses are skipped, so "(( select a from t))"
// counts. SELECT must end after six characters: "SELECTED" is no query, while "SELECT*" is one.
bool looksLikeSelect(std::string_view text) {
    std::string t = runtime::ltrim(text);
    while (!t.empty() && t.front() == '(')
        t = runtime::ltrim(t.substr(1));
    return runtime::startsWithNoCase(t, "SELECT") &&
           (t.size() == 6 || !std::isalnum(static_cast<unsigned char>(t[6])));
}

SelectShape analyseSelect(std::string_view sql) {
    SelectShape shape;
    auto tokens = tokenize(sql);
    // A leading "(" is itself a token, so a parenthesised query gives the empty shape with
    // `singleTable` false.
    if (tokens.empty() || tokens[0].upper != "SELECT" || tokens[0].depth != 0)
        return shape;
    std::size_t k = 1;
    bool simple = true;
    // DISTINCT clears `simple` because it merges rows. ALL is skipped in the same way but leaves
    // `simple` set.
    if (k < tokens.size() && tokens[k].upper == "DISTINCT")
        simple = false;
    if (k < tokens.size() && (tokens[k].upper == "DISTINCT" || tokens[k].upper == "ALL"))
        ++k;
    std::size_t listBegin = tokens[k - 1].end; // names in quotes are no tokens: cut after SELECT
    std::size_t from = k;
    // Only a FROM at depth 0 counts, so a FROM inside a subquery of the select list is passed
    // over.
    while (from < tokens.size() && !(tokens[from].depth == 0 && tokens[from].upper == "FROM"))
        ++from;
    if (from == tokens.size())
        return shape;
    std::size_t fromEnd = from + 1;
    // The FROM clause ends at the first clause keyword or ";" at depth 0. For "SELECT a FROM t
    // WHERE b=1 ORDER BY a" it is "t", and the rest starts at WHERE.
    while (fromEnd < tokens.size() &&
           !(tokens[fromEnd].depth == 0 &&
             isOneOf(tokens[fromEnd].upper, {"WHERE", "GROUP", "ORDER", "LIMIT", "HAVING", "WINDOW",
                                             "UNION", "EXCEPT", "INTERSECT", ";"})))
        ++fromEnd;
    // A comma, parenthesis, JOIN or SELECT anywhere in the FROM clause, at any depth, means more
    // than one source. "FROM t AS x" stays simple; "FROM a, b" and "FROM a JOIN b" do not.
    for (std::size_t j = from + 1; j < fromEnd; ++j)
        if (isOneOf(tokens[j].upper, {",", "(", "JOIN", "SELECT"}))
            simple = false;
    std::size_t end = fromEnd;
    // The rest runs to the first ";" at depth 0 or to the end. GROUP, HAVING, WINDOW and the
    // compound operators in it clear `simple`, while WHERE, ORDER BY and LIMIT keep it.
    while (end < tokens.size() && !(tokens[end].depth == 0 && tokens[end].upper == ";")) {
        if (tokens[end].depth == 0 && isOneOf(tokens[end].upper, {"GROUP", "HAVING", "WINDOW",
                                                                  "UNION", "EXCEPT", "INTERSECT"}))
            simple = false;
        ++end;
    }
    // When no token is left, the offset falls back to the text's length, so a query that ends
    // after its FROM clause gets an empty rest.
    std::size_t restBegin = fromEnd < tokens.size() ? tokens[fromEnd].begin : sql.size();
    std::size_t restEnd = end < tokens.size() ? tokens[end].begin : sql.size();
    shape.selectList = runtime::trim(sql.substr(listBegin, tokens[from].begin - listBegin));
    shape.fromClause = runtime::trim(sql.substr(tokens[from].end, restBegin - tokens[from].end));
    shape.rest = restBegin < restEnd ? runtime::trim(sql.substr(restBegin, restEnd - restBegin))
                                     : std::string();
    // "SELECT FROM t" has an empty select list and is therefore not single-table.
    shape.singleTable = simple && !shape.selectList.empty() && !shape.fromClause.empty();
    return shape;
}

} // namespace dao
