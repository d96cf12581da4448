// Rows of the case's sections: see rows.h.
#include "casestore/rows.h"

#include "db/case_sections.h"
#include "platform/runtime/text.h"

#include <cmath>
#include <limits>

namespace casestore {

Row emptyRow(Section section) {
    // Sized by the case model's column count, so position i lines up with field i in currentRow.
    return Row(db::caseSection(section).columns.size());
}

Row currentRow(const dao::Recordset& rs, Section section) {
    Row row = emptyRow(section);
    // No set, a closed set, or no current record all give the all-Null row.
    if (rs.isNothing() || !rs.isOpen() || rs.absolutePosition() < 0)
        return row;
    // Fields are read by position, so the record set's field order must follow the case model's
    // column order.
    for (std::size_t i = 0; i < row.size(); ++i)
        row[i] = rs.fields(static_cast<int>(i)).value();
    return row;
}

TickedIds tickedIds(dao::Recordset& rs) {
    TickedIds ids;
    if (rs.isNothing() || rs.recordCount() == 0)
        return ids;
    // Walks every row from the first to EOF. This moves the caller's record set, which is why it
    // is set back to its first row afterwards.
    for (rs.moveFirst(); !rs.eof(); rs.moveNext()) {
        const dao::Value id = rs.fields(2).value();
        if (!dao::isNull(id))
            ids.push_back(wholeNumber(numberOf(id)));
    }
    rs.moveFirst();
    return ids;
}

double numberOf(const dao::Value& v) {
    if (const auto* b = std::get_if<bool>(&v))
        return *b ? 1 : 0;
    if (const auto* i = std::get_if<std::int32_t>(&v))
        return *i;
    if (const auto* d = std::get_if<double>(&v))
        return *d;
    if (const auto* s = std::get_if<std::string>(&v))
        return runtime::leadingNumber(*s);
    return 0;
}

std::int32_t wholeNumber(double d) {
    if (!std::isfinite(d))
        return 0;
    const double r = std::round(d);
    // For example, 7.6 gives 8 and -0.5 gives -1, because std::round rounds halves away from zero.
    if (r > std::numeric_limits<std::int32_t>::max() ||
        r < std::numeric_limits<std::int32_t>::min())
        return 0;
    return static_cast<std::int32_t>(r);
}

} // namespace casestore
