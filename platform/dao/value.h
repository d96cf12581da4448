// A field value as the record-set layer hands it over: Null, Yes/No, long, double or text.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace dao {

using Value = std::variant<std::monostate, bool, std::int32_t, double, std::string>;

inline bool isNull(const Value& v) { return std::holds_alternative<std::monostate>(v); }

} // namespace dao
