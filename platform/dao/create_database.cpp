// Writing a new database file from a declared structure: catalogue, tables, indexes and seed
// rows are written to a scratch file, which takes the final name only once it is complete, and
// never in place of an existing file. The file is readable and writable by its owner alone.
#include "platform/dao/catalogue.h"
#include "platform/dao/connection.h"
#include "platform/dao/errors.h"
#include "platform/dao/schema_def.h"
#include "platform/dao/value_convert.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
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

void createDatabase(const fs::path& path, const SchemaDef& schema) {
    std::error_code ec;
    if (fs::exists(path, ec))
        fail(kDatabaseExists, "The database file " + path.string() + " already exists.");
    Catalogue cat = Catalogue::fromSchema(schema);
    fs::path scratch = path;
    scratch += ".creating-" + std::to_string(::getpid());
    fs::remove(scratch, ec);
    // The file holds passwords and personal data: it is its owner's alone, whatever the umask;
    // SQLite opens the file made here and gives its journal the same mode.
    const int fd =
        ::open(scratch.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    const int err = fd < 0 ? errno : (::fchmod(fd, 0600) == 0 ? 0 : errno); // past the umask
    if (fd >= 0)
        ::close(fd);
    if (err != 0) {
        fs::remove(scratch, ec);
        fail(kCannotOpen, "The database file " + path.string() +
                              " cannot be written: " + std::strerror(err) + ".");
    }
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(scratch.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    try {
        if (rc != SQLITE_OK)
            failSqliteOnFile(db, rc, scratch);
        sqlite3_extended_result_codes(db, 1);
        auto exec = [&](const std::string& sql) {
            Statement s(db, sql);
            s.run();
        };
        exec("BEGIN");
        for (const auto& sql : cat.createStatements())
            exec(sql);
        cat.writeRows(db);
        writeSeedRows(db, cat, schema);
        exec("COMMIT");
        if (int closed = sqlite3_close(db); closed != SQLITE_OK)
            failSqliteOnFile(nullptr, closed, scratch);
        db = nullptr;
        // A hard link gives the file its name without ever replacing one that appeared meanwhile.
        if (::link(scratch.c_str(), path.c_str()) != 0) {
            int err = errno;
            if (err == EEXIST)
                fail(kDatabaseExists, "The database file " + path.string() + " already exists.");
            fail(kCannotOpen, "The database file " + path.string() +
                                  " cannot be written: " + std::strerror(err) + ".");
        }
        fs::remove(scratch, ec);
    } catch (...) {
        if (db)
            sqlite3_close_v2(db);
        fs::remove(scratch, ec);
        fs::path journal = scratch;
        journal += "-journal";
        fs::remove(journal, ec);
        throw;
    }
}

} // namespace dao
