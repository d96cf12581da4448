// The layer's words for refusals, and failures with a detail: see refusals.h.
#include "platform/dao/refusals.h"

#include "platform/dao/errors.h"

namespace dao {

std::string alreadyUsedText(const std::vector<std::string>& columns) {
    // With no column names, the text names no column.
    if (columns.empty())
        return "The value is already used by another record.";
    if (columns.size() == 1)
        return "The " + columns[0] + " is already used by another record.";
    std::string names;
    for (std::size_t i = 0; i < columns.size(); ++i)
        names += (i == 0 ? "" : i + 1 == columns.size() ? " and " : ", ") + columns[i];
    return "The " + names + " together are already used by another record.";
}

std::string requiredMissingText(std::string_view column) {
    return "The " + std::string(column) + " must have a value.";
}

std::string emptyTextRefusedText(std::string_view column) {
    return "The " + std::string(column) + " cannot be an empty text.";
}

std::string tooLongText(std::string_view column) {
    return "The " + std::string(column) + " is longer than it can hold.";
}

void failWithDetail(int number, const std::string& words, std::string_view detail) {
    // The detail is turned into its own string before the throw, so the caller's view does not
    // need to outlive this call.
    throw runtime::Error(number, words, std::string(detail));
}

} // namespace dao
