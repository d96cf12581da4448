// Names in the search's query texts, written one way: a name stands in brackets, so that the
// blanks and slashes of names such as "Sex / Male" belong to it, and a column is qualified by its
// table. The case table and the columns of it that the search names by themselves stand here once.
#pragma once

#include <string>
#include <string_view>

namespace search {

inline std::string bracketed(std::string_view name) {
    std::string out;
    out.reserve(name.size() + 2);
    out += '[';
    out += name;
    out += ']';
    return out;
}

inline std::string qualified(std::string_view table, std::string_view column) {
    return bracketed(table) + "." + bracketed(column);
}

// The case's own table and its columns that name a case.
inline constexpr std::string_view kCaseTable = "tblGeneralInfo";
inline constexpr std::string_view kRecordIdColumn = "Record ID";
inline constexpr std::string_view kCadNumberColumn = "CAD Number";
inline constexpr std::string_view kCanineIdColumn = "Canine ID";

} // namespace search
