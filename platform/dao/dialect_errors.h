// Error numbers of the SQL dialect translation beyond those of errors.h: the original engine's
// numbers for the same refusals, so that the program's failure handling classifies them as it
// always did. A text, name, date or condition that does not read is errors.h's kSyntaxError.
#pragma once

#include "platform/dao/errors.h"

namespace dao {

enum DialectError : int {
    kSqlUndefinedFunction = 3085, // a function other than those the program's texts call
    kSqlInvalidStatement = 3129,  // neither a SELECT nor a DELETE
    kSqlSyntaxInFrom = 3131,      // the FROM clause
    kSqlSyntaxInSelect = 3141,    // the column list of a SELECT
    kSqlTextAfterEnd = 3142,      // anything after the statement, such as a second statement
};

} // namespace dao
