// A fresh program for a test: a temporary program folder holding a new database file written
// from the schema (or a variant of it, or none), a scripted host of the test's choosing, and
// the Program object over them. The fixtures of the program's tests are all built on this one.
#pragma once

#include "core/handle_error.h"
#include "core/program.h"
#include "db/file_names.h"
#include "db/schema.h"
#include "platform/controls/scripted_host.h"
#include "platform/dao/database.h"
#include "platform/dao/schema_def.h"
#include "platform/runtime/error.h"
#include "wiring/attach_parts.h"

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unistd.h>
#include <vector>

namespace testsupport {

inline std::filesystem::path newTempFolder(const std::string& tag) {
    static std::atomic<int> serial{0};
    const auto p =
        std::filesystem::temp_directory_path() /
        ("trelmor-" + tag + "-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    std::filesystem::remove_all(p);
    std::filesystem::create_directories(p);
    return p;
}

// A scripted host that notes the program's state as it acts; the fixture tells it its program.
class ProgramAwareHost : public controls::ScriptedHost {
public:
    core::Program* program = nullptr;
};

// A program over a folder. The folder is made (with a fresh database file when asked) and
// removed by the fixture that made it; a second fixture may share it, as a second copy would.
template <class Host = controls::ScriptedHost> struct BasicProgramFixture {
    explicit BasicProgramFixture(bool withDatabase = true)
        : BasicProgramFixture(withDatabase ? &db::trelmorSchema() : nullptr) {}
    explicit BasicProgramFixture(const dao::SchemaDef& schema) : BasicProgramFixture(&schema) {}
    explicit BasicProgramFixture(const std::filesystem::path& shared)
        : folder(shared), owner(false) {
        make();
    }
    ~BasicProgramFixture() {
        program.reset();
        if (owner) {
            std::error_code ec;
            std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ec);
            std::filesystem::remove_all(folder, ec);
        }
    }
    BasicProgramFixture(const BasicProgramFixture&) = delete;
    BasicProgramFixture& operator=(const BasicProgramFixture&) = delete;

    std::filesystem::path databaseFile() const { return folder / db::kDatabaseFileName; }
    std::filesystem::path file(const std::string& name) const { return folder / name; }

    std::filesystem::path folder;
    bool owner;
    Host host;
    std::unique_ptr<core::Program> program;

private:
    explicit BasicProgramFixture(const dao::SchemaDef* schema)
        : folder(newTempFolder("program")), owner(true) {
        if (schema)
            dao::createDatabase(databaseFile(), *schema);
        make();
    }
    void make() {
        program = std::make_unique<core::Program>(host, folder);
        wiring::attachParts(*program);
        if constexpr (std::is_base_of_v<ProgramAwareHost, Host>)
            host.program = program.get();
    }
};

using ProgramFixture = BasicProgramFixture<>;

// Appends rows to a table through a connection of its own, in one transaction: each row the
// values of columns 1, 2, ...; returns their IDs.
inline std::vector<std::int32_t> addRows(const std::filesystem::path& file,
                                         const std::string& table,
                                         const std::vector<std::vector<dao::Value>>& rows) {
    dao::Database db = dao::Workspace{}.openDatabase(file);
    dao::Recordset rs = db.openRecordset(table, dao::dbOpenTable);
    std::vector<std::int32_t> ids;
    db.beginTrans();
    for (const std::vector<dao::Value>& row : rows) {
        rs.addNew();
        ids.push_back(std::get<std::int32_t>(rs.fields(0).value()));
        for (std::size_t c = 0; c < row.size(); ++c)
            rs.fields(static_cast<int>(c) + 1).setValue(row[c]);
        rs.update();
    }
    db.commitTrans();
    rs.close();
    db.close();
    return ids;
}

// The least a unit's file holds before anyone works with it: one agency, one officer and one
// canine besides the system rows, so the log-on's empty-table wizards stay quiet. A test that
// starts the program on a fresh file and is not about the wizards sets its file up so.
inline constexpr const char* kUnitAgency = "Zanesville Police";
inline void setUpUnit(const std::filesystem::path& file) {
    const std::string none;
    const std::int32_t agency =
        addRows(file, "TblAgency", {{std::string(kUnitAgency), std::string("OH0600")}})[0];
    const std::int32_t officer =
        addRows(file, "TblOfficer",
                {{agency, none, none, std::string("Unit Handler"), std::string("unit")}})[0];
    addRows(file, "TblCanine",
            {{std::string("Unit Dog"), std::string("Shepherd"), none, std::string("01/02/2015"),
              std::string("Male"), none, none, officer, dao::Value{}}});
}

// What a call fails with: whether it threw the runtime's error, its number and description.
struct Failure {
    bool failed = false;
    int number = 0;
    std::string description;
};

inline Failure failureOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const runtime::Error& e) {
        return {true, e.number(), e.description()};
    }
    return {};
}

// The critical message of the failure convention, expected next on `host`.
inline void expectCritical(controls::ScriptedHost& host, int number, const std::string& description,
                           const std::string& routine) {
    host.expectMessage(core::criticalMessage(number, description, routine), core::kCriticalTitle,
                       controls::vbCritical);
}
inline void expectCritical(controls::ScriptedHost& host, const Failure& failure,
                           const std::string& routine) {
    expectCritical(host, failure.number, failure.description, routine);
}

} // namespace testsupport
