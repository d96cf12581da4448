// A write that found no room: see no_room.h.
#include "platform/dao/no_room.h"

#include "platform/dao/errors.h"
#include "platform/dao/refusals.h"

#include <cerrno>
#include <sqlite3.h>
#include <string>
#include <sys/resource.h>

namespace dao {

namespace {

// The session's file-size limit, in words.
std::string fileSizeLimit() {
    // When getrlimit fails or the limit is unlimited there is no number to give, so the sentence
    // names the limit without one.
    rlimit r{};
    if (::getrlimit(RLIMIT_FSIZE, &r) != 0 || r.rlim_cur == RLIM_INFINITY)
        return "The file-size limit";
    return "The file-size limit of " + std::to_string(static_cast<unsigned long long>(r.rlim_cur)) +
           " bytes";
}

constexpr const char* kNothingLost = " Nothing was lost: the database file was left as it was.";

} // namespace

void failIfNoRoom(sqlite3* db, int rc, const std::filesystem::path& folder, std::string_view what) {
    // SQLite's extended result codes keep the primary code in the low byte, so an extended code
    // such as an I/O write error still compares equal to SQLITE_IOERR here.
    const int primary = rc & 0xFF;
    // Only an I/O error asks SQLite for the operating system's errno; any other result leaves the
    // cause at 0, so the two errno tests below can only match an I/O error.
    const int cause = primary == SQLITE_IOERR ? sqlite3_system_errno(db) : 0;
    const std::string where = "the folder " + folder.string();
    const std::string detail = sqlite3_errmsg(db);
    // The checks run from most to least specific: size limit, then quota, then full disk. When
    // none matches, the function returns and the caller handles rc itself.
    if (cause == EFBIG)
        failWithDetail(kDiskError,
                       fileSizeLimit() + " was reached (ulimit -f): " + std::string(what) +
                           " could not be written in " + where + "." + kNothingLost,
                       detail);
    if (cause == EDQUOT)
        failWithDetail(kDiskError,
                       "The disk quota is used up on the disk that holds " + where + ": " +
                           std::string(what) + " could not be written." + kNothingLost,
                       detail);
    if (primary == SQLITE_FULL || cause == ENOSPC)
        failWithDetail(kDiskError,
                       "The disk that holds " + where + " is full: " + std::string(what) +
                           " could not be written." + kNothingLost,
                       detail);
}

} // namespace dao
