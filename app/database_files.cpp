// The file steps of backup, compaction, repair and exit: see database_files.h.
#include "app/database_files.h"

#include "core/program.h"
#include "db/file_names.h"
#include "db/schema.h"
#include "platform/dao/database.h"
#include "platform/dao/errors.h"
#include "platform/dao/maintenance.h"
#include "platform/runtime/error.h"
#include "platform/runtime/files.h"

#include <string>
#include <system_error>
#include <vector>

namespace app {

namespace files = runtime::files;
using Path = std::filesystem::path;

DatabaseFileSteps::DatabaseFileSteps()
    : inUse(files::openByAnotherProcess), compact(dao::compactDatabase),
      repair(dao::repairDatabase), check(dao::checkDatabase), copy(files::copy),
      rename(files::rename), link(files::link), replace(files::replace), remove(files::remove) {}

namespace {

Path withSuffix(Path p, const char* suffix) {
    p += suffix;
    return p;
}

// A scratch file and its journal, gone whatever happens; it never holds the only copy.
void discard(const Path& p) {
    std::error_code ec;
    std::filesystem::remove(p, ec);
    std::filesystem::remove(withSuffix(p, "-journal"), ec);
}

void requireFree(const Path& live, const DatabaseFileSteps& steps) {
    if (steps.inUse(live))
        throw runtime::Error(runtime::kPathFileAccess, "The database file " + live.string() +
                                                           " is in use by another program.");
}

void requireWritable(const Path& folder) {
    if (!files::canWriteIn(folder))
        throw runtime::Error(runtime::kPermissionDenied,
                             "The program folder " + folder.string() +
                                 " is read-only: the database file cannot be rebuilt there.");
}

struct TableRows {
    std::string table;
    long rows = 0;
    friend bool operator==(const TableRows&, const TableRows&) = default;
};

// Every table of the file's catalogue with its row count, read through the record-set layer.
std::vector<TableRows> countRows(const Path& file) {
    dao::Database db = dao::Workspace{}.openDatabase(file);
    std::vector<TableRows> counts;
    for (const dao::TableDef& table : db.schema()) {
        dao::Recordset rs = db.openRecordset(table.name, dao::dbOpenTable);
        counts.push_back({table.name, rs.recordCount()});
        rs.close();
    }
    db.close();
    return counts;
}

// The renames done so far, undone in reverse order when a later step fails.
class Undo {
public:
    void push(std::function<void()> step) { steps_.push_back(std::move(step)); }
    void run() noexcept {
        for (auto it = steps_.rbegin(); it != steps_.rend(); ++it) {
            try {
                (*it)();
            } catch (...) { // the remaining undo steps still run
            }
        }
    }

private:
    std::vector<std::function<void()>> steps_;
};

} // namespace

void compactKeeping(Program& program, std::string_view keepName, const DatabaseFileSteps& steps) {
    const Path live = program.path(db::kDatabaseFileName);
    requireFree(live, steps);
    requireWritable(program.folder());
    const Path scratch = program.folder() / kCompactScratchName;
    const Path aside = program.folder() / kAsideName;
    discard(scratch);
    discard(aside);
    Undo undo;
    try {
        const std::vector<TableRows> expected = countRows(live);
        steps.compact(live, scratch);
        steps.check(scratch); // returns only when the copy is sound; never changes it
        if (countRows(scratch) != expected)
            throw runtime::Error(dao::kDamagedFile,
                                 "The compacted copy of the database does not hold every row; "
                                 "the database file is left as it was.");

        const Path oldKeep = program.path(keepName);
        if (files::exists(oldKeep)) {
            steps.rename(oldKeep, aside);
            undo.push([aside, oldKeep] { files::rename(aside, oldKeep); });
        }
        const Path keep = program.path(keepName);
        // The database file keeps its name throughout: the keep file is a second name of it,
        // then the compacted copy takes the live name in one step.
        steps.link(live, keep);
        undo.push([keep] { files::remove(keep); });
        steps.replace(scratch, live);
    } catch (...) {
        undo.run();
        discard(scratch);
        throw;
    }
    discard(aside);
}

void repairDatabaseFile(Program& program, const DatabaseFileSteps& steps) {
    const Path live = program.path(db::kDatabaseFileName);
    requireFree(live, steps);
    requireWritable(program.folder());
    const Path journal = withSuffix(live, "-journal");
    if (files::exists(journal)) {
        // An unfinished change: opening the file lets the engine roll it back. A journal left
        // behind would later be played onto the repaired file, so then nothing is done.
        try {
            dao::Workspace{}.openDatabase(live).close();
        } catch (const runtime::Error&) {
        }
        if (files::exists(journal))
            throw runtime::Error(dao::kCannotOpen, "The database file " + live.string() +
                                                       " has an unfinished change that cannot "
                                                       "be rolled back; it is left as it was.");
    }
    const Path scratch = program.folder() / kRepairScratchName;
    discard(scratch);
    try {
        steps.copy(live, scratch);
        steps.repair(scratch);
        dao::Database db = dao::Workspace{}.openDatabase(scratch);
        for (const dao::TableDef& table : db::trelmorSchema())
            db.openRecordset(table.name, dao::dbOpenTable).close(); // 3078 when it is missing
        db.close();
        steps.replace(scratch, live);
    } catch (...) {
        discard(scratch);
        throw;
    }
}

} // namespace app
