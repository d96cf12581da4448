// The layer's own words for a failure, naming a refused row's columns as the program names
// them: one text whether the layer found the fault itself or SQLite refused the row. The text is
// what a message box shows; the statement and SQLite's own message are no words for a user and
// travel as the error's detail instead, for whoever debugs.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace dao {

// "The CAD Number is already used by another record." (several columns named together).
std::string alreadyUsedText(const std::vector<std::string>& columns);
std::string requiredMissingText(std::string_view column);
std::string emptyTextRefusedText(std::string_view column);
std::string tooLongText(std::string_view column);

// Throws the error `number` described by `words`, with `detail` (a statement, SQLite's message)
// as its detail.
[[noreturn]] void failWithDetail(int number, const std::string& words, std::string_view detail);

} // namespace dao
