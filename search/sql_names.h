// Names in the search's query texts, written one way: a name stands in brackets, so that the
// blanks and slashes of names such as "Sex / Male" belong to it, and a column is qualified by its
// table. The case table and the columns of it that the search names by themselves are taken from
// the case model here, once.
#pragma once

#include "db/case_sections.h"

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

// The case's own table and its columns that name a case: its key, its CAD number and its canine.
inline constexpr std::string_view kCaseTable = db::caseSection(db::Section::GeneralInfo).table;
inline constexpr std::string_view kRecordIdColumn = db::columns::kGeneralInfo[0].name;
inline constexpr std::string_view kCadNumberColumn = db::columns::kGeneralInfo[1].name;
inline constexpr std::string_view kCanineIdColumn = db::columns::kGeneralInfo[11].name;
static_assert(db::columns::kGeneralInfo[0].kind == db::Kind::Key &&
              db::columns::kGeneralInfo[11].kind == db::Kind::CanineId);

} // namespace search
