// A write that found no room: the disk holding the file full (or the user's quota used up), or
// the file-size limit of the session (`ulimit -f`) reached. SQLite reports the first as "database
// or disk is full" and the second as a bare "disk I/O error"; a person needs to be told which,
// and in which folder, not that the database file failed.
#pragma once

#include <filesystem>
#include <string_view>

struct sqlite3;

namespace dao {

// When the failure `rc` of the last call on `db` was a write that found no room, throws 3043
// saying so and where: "The disk that holds the folder <folder> is full: <what> could not be
// written.", or "The file-size limit of N bytes was reached (ulimit -f): <what> could not be
// written in the folder <folder>.", then that nothing was lost (the callers write the database
// file only in a transaction, or a scratch file beside it). Returns otherwise.
void failIfNoRoom(sqlite3* db, int rc, const std::filesystem::path& folder, std::string_view what);

} // namespace dao
