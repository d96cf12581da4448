// Conversions between assigned, stored and read values: see value_convert.h.
#include "platform/dao/value_convert.h"

#include "platform/dao/errors.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/numbers.h"
#include "platform/runtime/text.h"

#include <cmath>
#include <cstdio>
#include <limits>
#include <optional>

namespace dao {

namespace {

// For a Seek key, every failure becomes the criteria mismatch, with a message that names the key.
// For an assignment, the given number and text go out unchanged.
[[noreturn]] void refuse(ConvertFor purpose, int number, const std::string& what) {
    if (purpose == ConvertFor::Criteria)
        fail(kTypeMismatchInCriteria, "The key " + what + " does not match the kind of the index.");
    fail(number, what);
}

// A whole text read as a number: blanks around it allowed, nothing else.
std::optional<double> strictNumber(std::string_view text) {
    return runtime::readDecimal(runtime::trim(text));
}

// Zero-padded fields make the text sort in the same order as the dates.
std::string isoDate(const runtime::Date& d) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", d.year, d.month, d.day);
    return buf;
}

// A Yes counts as -1 and a No as 0. Stored into a Long a Yes is -1, but into a Byte it overflows.
// A Null never reaches here because toStored returns it first.
double asNumber(const ColumnDef& c, const Value& v, ConvertFor purpose) {
    if (auto b = std::get_if<bool>(&v))
        return *b ? -1.0 : 0.0;
    if (auto i = std::get_if<std::int32_t>(&v))
        return *i;
    if (auto d = std::get_if<double>(&v))
        return *d;
    const auto& s = std::get<std::string>(v);
    if (auto n = strictNumber(s))
        return *n;
    refuse(purpose, kConversionError,
           "The text \"" + s + "\" is not a number and cannot be stored in column [" + c.name +
               "].");
}

Value wholeNumber(const ColumnDef& c, double d, double low, double high, ConvertFor purpose) {
    // The range check comes after rounding: 255.4 fits a Byte, while 255.5 rounds to 256 and
    // overflows. 2.5 rounds to 2.
    double r = std::nearbyint(d); // halves to even, as the original rounded
    if (r < low || r > high)
        refuse(purpose, kNumericOverflow,
               "The number " + runtime::numberText(d) + " is too large for column [" + c.name +
                   "].");
    return static_cast<std::int32_t>(r);
}

} // namespace

// Only UTF-8 continuation bytes (10xxxxxx) are left uncounted, so a two-byte letter counts once.
std::size_t characterCount(std::string_view text) {
    std::size_t n = 0;
    for (unsigned char ch : text)
        n += (ch & 0xC0) != 0x80;
    return n;
}

std::string storedDateToText(std::string_view stored) {
    int y = 0, m = 0, d = 0;
    char tail = 0;
    std::string s(stored);
    // At least ten characters and three numbers are needed. Whatever follows the first ten
    // characters, a time part for example, is kept as it stands.
    if (s.size() >= 10 && std::sscanf(s.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) >= 3 &&
        runtime::isValidDate(y, m, d))
        return runtime::formatDate({y, m, d}) + s.substr(10);
    return s;
}

Value toStored(const ColumnDef& c, const Value& v, ConvertFor purpose) {
    // A Null goes through unchanged for every column kind.
    if (isNull(v))
        return v;
    switch (c.type) {
    case FieldType::Text:
    case FieldType::Memo:
    case FieldType::Guid:
    case FieldType::Binary:
    case FieldType::LongBinary: {
        // For the text-like kinds a Yes/No becomes "True" or "False", and numbers are written
        // through runtime::numberText.
        std::string text;
        if (auto s = std::get_if<std::string>(&v))
            text = *s;
        else if (auto b = std::get_if<bool>(&v))
            text = *b ? "True" : "False";
        else if (auto i = std::get_if<std::int32_t>(&v))
            text = std::to_string(*i);
        else
            text = runtime::numberText(std::get<double>(v));
        // Only a Text column with a declared size is checked, and it is checked in characters.
        // Seek keys skip the check, so a longer key can still be sought.
        if (purpose == ConvertFor::Assignment && c.type == FieldType::Text && c.size > 0 &&
            characterCount(text) > static_cast<std::size_t>(c.size))
            fail(kFieldTooSmall, "The text is longer than the " + std::to_string(c.size) +
                                     " characters column [" + c.name + "] can hold.");
        return text;
    }
    case FieldType::Boolean: {
        if (auto b = std::get_if<bool>(&v))
            return *b;
        // Trimmed texts true/yes/on and false/no/off are read in any letter case. Any other text
        // goes through asNumber: "2" is Yes, "0" is No, and "maybe" is refused.
        if (auto s = std::get_if<std::string>(&v)) {
            std::string t = runtime::trim(*s);
            for (const char* yes : {"true", "yes", "on"})
                if (runtime::equalsNoCase(t, yes))
                    return true;
            for (const char* no : {"false", "no", "off"})
                if (runtime::equalsNoCase(t, no))
                    return false;
        }
        return asNumber(c, v, purpose) != 0;
    }
    case FieldType::Byte:
        return wholeNumber(c, asNumber(c, v, purpose), 0, 255, purpose);
    case FieldType::Integer:
        return wholeNumber(c, asNumber(c, v, purpose), -32768, 32767, purpose);
    case FieldType::Long:
        return wholeNumber(c, asNumber(c, v, purpose), std::numeric_limits<std::int32_t>::min(),
                           std::numeric_limits<std::int32_t>::max(), purpose);
    case FieldType::Single: {
        double d = asNumber(c, v, purpose);
        // The range is checked before narrowing, because a larger double has no float value. The
        // float's rounding is then kept, so 0.1 is stored as 0.100000001490116….
        if (std::fabs(d) > std::numeric_limits<float>::max())
            refuse(purpose, kNumericOverflow,
                   "The number is too large for column [" + c.name + "].");
        return static_cast<double>(static_cast<float>(d));
    }
    case FieldType::Currency:
        // Four decimals are kept, with halves rounded away from zero: 1.23456 becomes 1.2346.
        return std::round(asNumber(c, v, purpose) * 10000.0) / 10000.0;
    case FieldType::Double:
        return asNumber(c, v, purpose);
    case FieldType::Date: {
        if (auto s = std::get_if<std::string>(&v)) {
            if (auto d = runtime::parseDate(runtime::trim(*s)))
                return isoDate(*d);
            refuse(purpose, kConversionError,
                   "The text \"" + *s + "\" is not a date and cannot be stored in column [" +
                       c.name + "].");
        }
        if (std::holds_alternative<bool>(v))
            refuse(purpose, kConversionError, "A Yes/No value cannot be stored as a date.");
        // A number is a day count from 30 December 1899, as the original counted dates.
        double days = std::floor(asNumber(c, v, purpose));
        runtime::Date origin{1899, 12, 30};
        return isoDate(
            runtime::dateFromDayNumber(runtime::dayNumber(origin) + static_cast<long long>(days)));
    }
    }
    // This line is reached only for a FieldType value outside the named ones.
    return v;
}

int fieldSize(const ColumnDef& c) {
    switch (c.type) {
    case FieldType::Text:
        return c.size;
    case FieldType::Boolean:
    case FieldType::Byte:
        return 1;
    case FieldType::Integer:
        return 2;
    case FieldType::Long:
    case FieldType::Single:
        return 4;
    case FieldType::Currency:
    case FieldType::Double:
    case FieldType::Date:
        return 8;
    case FieldType::Guid:
        return 16;
    case FieldType::Memo:
    case FieldType::Binary:
    case FieldType::LongBinary:
        return 0;
    }
    return 0;
}

std::string valueText(const Value& v) {
    if (const auto* s = std::get_if<std::string>(&v))
        return *s;
    if (const auto* n = std::get_if<std::int32_t>(&v))
        return std::to_string(*n);
    if (const auto* d = std::get_if<double>(&v))
        return runtime::numberText(*d);
    if (const auto* b = std::get_if<bool>(&v))
        return *b ? "True" : "False";
    // Null, the monostate, gives empty text.
    return {};
}

} // namespace dao
