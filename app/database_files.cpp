// The file steps of backup, compaction, repair and exit: see database_files.h.
#include "app/database_files.h"

#include "core/program.h"
#include "db/file_names.h"
#include "db/schema.h"
#include "platform/dao/database.h"
#include "platform/dao/errors.h"
#include "platform/dao/live_database.h"
#include "platform/dao/maintenance.h"
#include "platform/dao/sqlite_file.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"
#include "platform/runtime/text.h"

#include <optional>
#include <string>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace app {

namespace fs = std::filesystem;
namespace files = runtime::files;
using Path = std::filesystem::path;

DatabaseFileSteps::DatabaseFileSteps()
    : backup([](dao::LiveDatabase& db, const Path& to) { db.backupTo(to); }),
      compact([](dao::LiveDatabase& db) { db.compact(); }), replace(files::replace),
      repair(dao::repairDatabase),
      restore([](dao::LiveDatabase& db, const Path& from) { db.restoreFrom(from); }) {}

namespace {

bool isPlainFile(const Path& p) {
    std::error_code ec;
    return fs::symlink_status(p, ec).type() == fs::file_type::regular;
}

bool isScratchName(std::string_view name) {
    for (const char* start : {kCompactScratchName, kRepairScratchName, kAsideName})
        if (runtime::startsWithNoCase(name, start))
            return true;
    return false;
}

// A name for a new scratch file: `base` when nothing is under it, else a numbered variant.
Path freeScratchName(const Path& folder, const char* base) {
    std::error_code ec;
    Path p = folder / base;
    for (int n = 1; n < 100 && fs::symlink_status(p, ec).type() != fs::file_type::not_found; ++n)
        p = folder /
            (std::string(base) + "-" + std::to_string(::getpid()) + "-" + std::to_string(n));
    return p;
}

// What an entry that is no plain file is, for a message: "<path> is a folder", and so on.
std::string whatItIs(const Path& p) {
    std::error_code ec;
    switch (fs::symlink_status(p, ec).type()) {
    case fs::file_type::directory:
        return p.string() + " is a folder";
    case fs::file_type::symlink: {
        std::string what =
            p.string() + " is a symbolic link to " + fs::read_symlink(p, ec).string();
        if (!fs::exists(fs::status(p, ec)))
            what += ", which does not exist";
        return what;
    }
    default:
        return p.string() + " is not a plain file";
    }
}

// The entry that is the kept file: the one under its own name, or else the one under another
// letter case (several such, and none under its own name, are refused with 75). A plain file,
// or whether it is something else (a folder, a link, a special file), and what.
struct KeptEntries {
    std::vector<Path> files;
    bool blocked = false;
    std::string blockedBy; // what the first such entry is
};

KeptEntries keptEntries(const Path& folder, std::string_view name) {
    KeptEntries kept;
    const Path entry = files::resolve(folder, name);
    std::error_code ec;
    if (fs::symlink_status(entry, ec).type() == fs::file_type::not_found)
        return kept;
    if (isPlainFile(entry)) {
        kept.files.push_back(entry);
    } else {
        kept.blocked = true;
        kept.blockedBy = whatItIs(entry);
    }
    return kept;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    if (from.empty())
        return;
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Runs one step. A lock another connection holds is the database file in use; a failure that
// names the scratch file names `shown`, the user's file the step works for, in its place.
template <class Step>
void runStep(const Path& live, const Path& scratch, const Path& shown, Step&& step) {
    try {
        step();
    } catch (const runtime::Error& e) {
        if (e.number() == dao::kLocked)
            throw runtime::Error(runtime::kPathFileAccess, "The database file " + live.string() +
                                                               " is in use by another program.");
        std::string text = e.description();
        replaceAll(text, scratch.string(), shown.string());
        replaceAll(text, scratch.filename().string(), shown.filename().string());
        if (text == e.description())
            throw;
        throw runtime::Error(e.number(), text);
    }
}

// Gives the scratch copy the kept file's name, removing the kept file's older spellings.
void keep(const Path& live, const Path& scratch, const Path& keepAs, const KeptEntries& kept,
          const DatabaseFileSteps& steps) {
    runStep(live, scratch, keepAs, [&] { steps.replace(scratch, keepAs); });
    // The kept file under another letter case is the same file to the program: the older one.
    std::error_code ec;
    for (const Path& older : kept.files)
        if (older != keepAs)
            fs::remove(older, ec);
}

void requireWritable(const Path& folder) {
    if (!files::canWriteIn(folder))
        throw runtime::Error(runtime::kPermissionDenied,
                             "The program folder " + folder.string() +
                                 " is read-only: the database file cannot be rebuilt there.");
}

} // namespace

bool databaseFileIsThere(const core::Program& program) {
    std::error_code ec;
    return fs::is_regular_file(program.path(db::kDatabaseFileName), ec);
}

void removeLeftoverScratchFiles(const Path& folder) {
    std::error_code ec;
    std::vector<Path> leftovers;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (isScratchName(e.path().filename().string()) && isPlainFile(e.path()))
            leftovers.push_back(e.path());
    for (const Path& p : leftovers)
        fs::remove(p, ec);
}

namespace {

Compaction compactAndKeep(core::Program& program, std::string_view keepName,
                          const DatabaseFileSteps& steps, dao::LiveDatabase::LockWait wait) {
    const Path live = program.path(db::kDatabaseFileName);
    requireWritable(program.folder());
    removeLeftoverScratchFiles(program.folder());
    std::optional<dao::LiveDatabase> db;
    runStep(live, {}, live, [&] { db.emplace(live, wait); });
    // A damaged file is left as it is, and so is the copy kept from before.
    dao::FileDamage damage;
    runStep(live, {}, live, [&] { damage = db->damage(db::trelmorSchema()); });
    if (!damage.finding.empty())
        return {{}, damage};
    const KeptEntries kept = keptEntries(program.folder(), keepName);
    if (kept.blocked) { // not ours to replace: the database file is compacted all the same
        runStep(live, {}, live, [&] { steps.compact(*db); });
        return {kept.blockedBy, {}};
    }
    const Path scratch = freeScratchName(program.folder(), kCompactScratchName);
    const Path keepAs = program.folder() / std::string(keepName);
    try {
        runStep(live, scratch, live, [&] { steps.backup(*db, scratch); });
        runStep(live, scratch, live, [&] { steps.compact(*db); });
        db.reset();
        keep(live, scratch, keepAs, kept, steps);
    } catch (...) {
        dao::removeWithCompanions(scratch);
        throw;
    }
    return {};
}

} // namespace

Compaction compactKeeping(core::Program& program, std::string_view keepName,
                          const DatabaseFileSteps& steps) {
    return compactAndKeep(program, keepName, steps, dao::LiveDatabase::LockWait::AsASave);
}

dao::FileDamage compactAtExit(core::Program& program, const DatabaseFileSteps& steps) {
    return compactAndKeep(program, db::kTempFileName, steps, dao::LiveDatabase::LockWait::Brief)
        .damage;
}

dao::FileDamage backUpDatabaseFile(core::Program& program, const DatabaseFileSteps& steps) {
    const KeptEntries kept = keptEntries(program.folder(), db::kBackupFileName);
    if (kept.blocked)
        throw runtime::Error(runtime::kPathFileAccess,
                             "The backup file " +
                                 (program.folder() / db::kBackupFileName).string() +
                                 " was not written: " + kept.blockedBy + ".");
    return compactKeeping(program, db::kBackupFileName, steps).damage;
}

Repair repairDatabaseFile(core::Program& program, const DatabaseFileSteps& steps) {
    const Path live = program.path(db::kDatabaseFileName);
    requireWritable(program.folder());
    removeLeftoverScratchFiles(program.folder());
    std::optional<dao::LiveDatabase> db;
    runStep(live, {}, live, [&] { db.emplace(live); });
    // Tables that differ from the program's stay so through a rebuild of the pages: nothing is
    // written.
    std::string tablesDiffer;
    runStep(live, {}, live, [&] { tablesDiffer = db->tableDifference(db::trelmorSchema()); });
    if (!tablesDiffer.empty())
        return {{}, tablesDiffer};
    const Path scratch = freeScratchName(program.folder(), kRepairScratchName);
    Path repaired;
    dao::RepairReport report;
    try {
        runStep(live, scratch, live, [&] { steps.backup(*db, scratch); });
        repaired = freeScratchName(program.folder(), kRepairScratchName);
        // The copies kept beside the database hold numbers no new record may take again.
        std::vector<Path> keptCopies;
        for (const char* name : {db::kTempFileName, db::kBackupFileName})
            for (const Path& copy : keptEntries(program.folder(), name).files)
                keptCopies.push_back(copy);
        runStep(live, scratch, live, [&] { report = steps.repair(scratch, repaired, keptCopies); });
        const Path& good = report.damaged ? repaired : scratch;
        runStep(live, good, live, [&] {
            dao::Database copy = dao::Workspace{}.openDatabase(good);
            for (const dao::TableDef& table : db::trelmorSchema())
                copy.openRecordset(table.name, dao::dbOpenTable).close(); // 3078 when missing
            copy.close();
        });
        if (report.damaged) {
            // The file as it was is kept before anything is written back.
            const Path keepAs = program.folder() / db::kDamagedFileName;
            const KeptEntries kept = keptEntries(program.folder(), db::kDamagedFileName);
            if (kept.blocked)
                throw runtime::Error(runtime::kPathFileAccess,
                                     "The damaged database file cannot be kept as " +
                                         keepAs.string() + ": " + kept.blockedBy +
                                         "; nothing was repaired.");
            keep(live, scratch, keepAs, kept, steps);
        }
        runStep(live, good, live, [&] { steps.restore(*db, good); });
    } catch (...) {
        dao::removeWithCompanions(scratch);
        if (!repaired.empty())
            dao::removeWithCompanions(repaired);
        throw;
    }
    dao::removeWithCompanions(scratch);
    dao::removeWithCompanions(repaired);
    return {report, {}};
}

} // namespace app
