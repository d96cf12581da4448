// Writing a new database file from a declared structure: catalogue, tables, indexes and seed
// rows are written to a scratch file, which takes the final name only once it is complete, and
// never in place of an existing file. The file is readable and writable by its owner alone.
#include "platform/dao/catalogue.h"
#include "platform/dao/connection.h"
#include "platform/dao/errors.h"
#include "platform/dao/schema_def.h"
#include "platform/dao/sqlite_file.h"
#include "platform/dao/value_convert.h"

#include <cstring>
#include <sqlite3.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace dao {

namespace {

void writeSeedRows(sqlite3* db, const Catalogue& cat, const SchemaDef& schema) {
    for (std::size_t ti = 0; ti < schema.size(); ++ti) {
        const TableInfo& t = cat.tables()[ti];
        if (schema[ti].seedRows.empty())
            continue;
        std::vector<int> data;
        std::string names, marks;
        for (std::size_t ci = 0; ci < t.columns.size(); ++ci) {
            if (t.columns[ci].autoNumber)
                continue;
            data.push_back(static_cast<int>(ci));
            names += (names.empty() ? "" : ", ") + quoteName(t.columns[ci].name);
            marks += (marks.empty() ? "?" : ", ?") + std::to_string(data.size());
        }
        Statement insert(db, "INSERT INTO " + quoteName(t.name) + " (" + names + ") VALUES (" +
                                 marks + ")");
        for (const auto& row : schema[ti].seedRows) {
            insert.reset();
            for (std::size_t k = 0; k < data.size(); ++k)
                insert.bind(static_cast<int>(k + 1), toStored(t.columns[data[k]], row[k]));
            insert.run();
        }
    }
}

} // namespace

fs::path createScratchDatabase(const fs::path& name, std::string_view tag,
                               const SchemaDef& schema) {
    Catalogue cat = Catalogue::fromSchema(schema);
    const std::string named = "The database file " + name.string();
    // The file holds passwords and personal data: it is its owner's alone, whatever the umask;
    // SQLite opens the file made here and gives its journal the same mode.
    const fs::path scratch = makeScratchFile(name, tag, 0600, named);
    try {
        SqliteFile db(scratch, SQLITE_OPEN_READWRITE, scratch);
        execSql(db.get(), "BEGIN");
        for (const auto& sql : cat.createStatements())
            execSql(db.get(), sql);
        cat.writeRows(db.get());
        writeSeedRows(db.get(), cat, schema);
        execSql(db.get(), "COMMIT");
        db.close(scratch);
    } catch (...) {
        removeWithCompanions(scratch);
        throw;
    }
    return scratch;
}

void createDatabase(const fs::path& path, const SchemaDef& schema) {
    std::error_code ec;
    if (fs::exists(path, ec))
        fail(kDatabaseExists, "The database file " + path.string() + " already exists.");
    publish(createScratchDatabase(path, "creating", schema), path,
            "The database file " + path.string());
}

} // namespace dao
