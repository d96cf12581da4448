// The record-set layer's error numbers, those of the original database engine, so that the
// program's failure handling can classify a failure by its number alone.
#pragma once

#include "platform/runtime/error.h"

#include <string>

namespace dao {

enum DaoError : int {
    kInvalidArgument = 3001,       // an argument the layer cannot use
    kNoSuchIndex = 3015,           // the table has no index of that name
    kNoCurrentIndex = 3019,        // Seek without an index chosen
    kUpdateWithoutEdit = 3020,     // Update/CancelUpdate/assignment without AddNew or Edit
    kNoCurrentRecord = 3021,       // no current row
    kDuplicateKey = 3022,          // a unique index refuses the value
    kFileNotFound = 3024,          // the database file does not exist
    kReadOnly = 3027,              // the set or the file cannot be updated
    kLocked = 3260,                // another connection holds the file locked
    kNotInTransaction = 3034,      // commit or rollback without a transaction
    kDiskError = 3043,             // the disk or the file system failed
    kDamagedFile = 3049,           // the file is damaged
    kCannotOpen = 3051,            // the file cannot be opened: read-only, locked, no access
    kSelectNotExecutable = 3065,   // Execute given a query that returns rows
    kSyntaxError = 3075,           // the SQL text cannot be understood
    kUnknownName = 3061,           // no such column in the SQL text, or a ? without its value
    kNoSuchTable = 3078,           // no table of that name
    kInvalidBookmark = 3159,       // the bookmark names no row of the set
    kFieldTooSmall = 3163,         // text longer than its column
    kFieldNotUpdatable = 3164,     // AutoNumber or computed column assigned
    kRecordDeleted = 3167,         // the current row has been deleted
    kDatabaseExists = 3204,        // compaction or creation onto an existing file
    kNotSupported = 3251,          // operation not offered by this kind of record set
    kItemNotFound = 3265,          // field position out of range
    kRequiredMissing = 3314,       // Null in a required column
    kZeroLengthRefused = 3315,     // empty text in a column that refuses it
    kValidationRule = 3317,        // another rule of the table refuses the row
    kNumericOverflow = 3349,       // a number too large for its column
    kNotADatabase = 3343,          // not a database file of this program
    kObjectClosed = 3420,          // the object is closed or no longer valid
    kConversionError = 3421,       // the value cannot be converted to the column's type
    kTypeMismatchInCriteria = 3464 // a Seek key of the wrong kind
};

[[noreturn]] inline void fail(int number, std::string description) {
    throw runtime::Error(number, std::move(description));
}

} // namespace dao
