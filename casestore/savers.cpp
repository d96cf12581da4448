// The savers: see savers.h.
#include "casestore/savers.h"

#include "casestore/case_store_state.h"
#include "casestore/section_sql.h"
#include "core/procedure.h"
#include "core/program.h"
#include "db/case_sections.h"
#include "platform/dao/value_convert.h"

#include <optional>
#include <string>
#include <string_view>

namespace casestore {
namespace {

using db::Kind;

// Runs one saver's work under the failure convention; true only when it ran to its end.
template <class F> bool run(core::Program& program, std::string_view routine, F&& work) {
    // `done` is set only after `work` returns normally, so a failure anywhere inside it makes run
    // return false.
    core::Procedure p(program, routine, core::Tail::Standard, &state(program).SaveSucceeded);
    bool done = false;
    p.step([&] {
        work();
        done = true;
    });
    return done;
}

// The row's values into the columns a row gives: every column but the keys, the canine's ID
// (written only with a new case, from `canine`) and a list's IDs.
void writeColumns(const db::CaseSection& s, const Row& row, dao::Recordset& rs,
                  std::optional<std::int32_t> canine = std::nullopt) {
    // Column i of the case model is written to field i, so the row, the model and the record set
    // must share one column order. row.at throws if the row has fewer values than the section has
    // columns.
    for (std::size_t i = 0; i < s.columns.size(); ++i) {
        const int position = static_cast<int>(i);
        switch (s.columns[i].kind) {
        // Key, report ID and list ID columns are never taken from the row. Callers set the report
        // ID themselves where a new row needs it.
        case Kind::Key:
        case Kind::ReportId:
        case Kind::ListId:
            break;
        // The canine ID is written only when `canine` is given, which happens only when a new
        // general row is added. Edits leave the stored value alone.
        case Kind::CanineId:
            if (canine)
                rs.fields(position).setValue(*canine);
            break;
        default:
            rs.fields(position).setValue(row.at(i));
        }
    }
}

// Drops a half-done addNew or edit so the record set is not left in edit mode after a failed save.
// Errors from the cancel are swallowed because this only runs after a failure.
void cancelPending(dao::Recordset& rs) {
    try {
        if (!rs.isNothing() && rs.isOpen() && rs.editMode() != dao::EditMode::None)
            rs.cancelUpdate();
    } catch (const runtime::Error&) {
    }
}

// A row per ID, into the section's table opened whole.
void writeTicked(dao::Database& db, const db::CaseSection& s, const TickedIds& ids,
                 std::int32_t reportId) {
    // Opens the whole table rather than the case's own rows and appends one row per ID. Field 1
    // gets the report ID and field 2 the list ID. An empty `ids` writes nothing.
    dao::Recordset t = db.openRecordset(s.openName, dao::dbOpenTable);
    for (const std::int32_t id : ids) {
        t.addNew();
        t.fields(1).setValue(reportId);
        t.fields(2).setValue(id);
        t.update();
    }
    t.close();
}

void deleteOfCaseIn(dao::Database& db, Section s, std::int32_t id) {
    // Deletes every row of the section that belongs to case `id`, passing the ID as the
    // statement's only parameter.
    db.execute(deleteOfCase(db::caseSection(s)), {dao::Value{id}});
}

// The seven condition sections.
constexpr Section kConditions[] = {
    Section::LightingConditionsInfo, Section::GeneralConditionsInfo, Section::DirectionsInfo,
    Section::AreaTypeInfo,           Section::TemperatureInfo,       Section::TerrainInfo,
    Section::WindTypeInfo,
};

// The routine a section's saver reports its failures under ("Update_Vehicle", ...).
std::string_view saverName(Section section) {
    return db::caseSection(section).saver;
}

void reopen(core::Program& program, Section s) {
    CaseStoreState& store = state(program);
    // Replaces the held record set with a fresh one for CurrentReportID, so it shows the rows just
    // written.
    store.rs(s) = openSectionOfCase(program.startUp.Db, db::caseSection(s), store.CurrentReportID);
}

} // namespace

bool Save_Section_Row(core::Program& program, Section section, int mode, const Row& row) {
    CaseStoreState& store = state(program);
    // Cleared first, so every early return leaves it false.
    store.SaveSucceeded = false;
    const db::CaseSection& s = db::caseSection(section);
    dao::Recordset& rs = store.rs(section);
    // With no loaded case or no open record set, nothing is written or reported.
    if (!store.CaseLoaded || rs.isNothing() || !rs.isOpen())
        return false; // no case to write the row into
    const bool written = run(program, saverName(section), [&] {
        if (mode == kAddMode) {
            rs.addNew();
            // In add mode, field 1 of the new row ties it to the current case.
            rs.fields(1).setValue(store.CurrentReportID);
        } else {
            rs.edit();
        }
        writeColumns(s, row, rs);
        rs.update();
    });
    if (!written) {
        cancelPending(rs);
        return false;
    }
    const bool current = run(program, saverName(section), [&] {
        // Keeps the bookmark of the row just written, walks the set end to end, then returns to
        // that row. If this step fails, the save reports false even though the row was already
        // written.
        const dao::Bookmark written = rs.lastModified();
        rs.moveLast();
        rs.moveFirst();
        rs.setBookmark(written);
    });
    store.SaveSucceeded = current;
    return current;
}

bool Save_Main_Tab(core::Program& program, int mode, const MainTabRows& rows) {
    CaseStoreState& store = state(program);
    store.SaveSucceeded = false;
    // Adding a new case does not need a loaded one, but editing does.
    if (mode != kAddMode && !store.CaseLoaded)
        return false;
    dao::Database& db = program.startUp.Db;
    const std::int32_t before = store.CurrentReportID;
    const std::int32_t canine = program.session.CurrentCanineID;
    // The transaction is started inside the first step, and reset() ends it uncommitted when a
    // later step fails.
    std::optional<Transaction> tx;

    bool ok = run(program, saverName(Section::GeneralInfo), [&] {
        tx.emplace(db);
        const db::CaseSection& s = db::caseSection(Section::GeneralInfo);
        if (mode == kAddMode) {
            dao::Recordset t = db.openRecordset(s.openName, dao::dbOpenTable);
            t.addNew();
            writeColumns(s, rows.general, t, canine);
            t.update();
            t.setBookmark(t.lastModified());
            // The new case's report ID is read from field 0 of the added row. The list and
            // location rows written next are tied to this ID.
            store.CurrentReportID = std::get<std::int32_t>(t.fields(0).value());
            t.close();
        } else {
            dao::Recordset& rs = store.rs(Section::GeneralInfo);
            rs.edit();
            writeColumns(s, rows.general, rs);
            rs.update();
        }
    });
    // Because of &&, each step runs only while `ok` is still true. The order is general,
    // activities, agencies, location, then the commit.
    for (const auto& [list, ids] : {std::pair{Section::ActivityInfo, &rows.activities},
                                    std::pair{Section::AgencyInfo, &rows.agencies}})
        ok = ok && run(program, saverName(list), [&] {
                 // When editing, the case's old list rows are deleted before the ticked IDs are
                 // written, so the table ends up holding exactly the ticked set.
                 if (mode != kAddMode)
                     deleteOfCaseIn(db, list, store.CurrentReportID);
                 writeTicked(db, db::caseSection(list), *ids, store.CurrentReportID);
             });
    ok = ok && run(program, saverName(Section::LocationInfo), [&] {
             const db::CaseSection& s = db::caseSection(Section::LocationInfo);
             dao::Recordset& loaded = store.rs(Section::LocationInfo);
             // The loaded location row is edited only in edit mode and only when it has a current
             // row. In every other case a new location row is added for the case, so editing a
             // case that has no location creates one.
             const bool edit = mode != kAddMode && !loaded.isNothing() && loaded.isOpen() &&
                               loaded.absolutePosition() >= 0;
             if (edit) {
                 loaded.edit();
                 writeColumns(s, rows.location, loaded);
                 loaded.update();
             } else {
                 dao::Recordset t = db.openRecordset(s.openName, dao::dbOpenTable);
                 t.addNew();
                 t.fields(1).setValue(store.CurrentReportID);
                 writeColumns(s, rows.location, t);
                 t.update();
                 t.close();
             }
         });
    ok = ok && run(program, saverName(Section::GeneralInfo), [&] { tx->commit(); });
    // On failure, pending edits are cancelled, the transaction is dropped uncommitted, and
    // CurrentReportID goes back to its earlier value, so a failed add does not leave the store
    // pointing at the new ID.
    if (!ok) {
        for (Section s : {Section::GeneralInfo, Section::LocationInfo})
            cancelPending(store.rs(s));
        tx.reset();
        store.CurrentReportID = before;
    }
    // In edit mode the record sets are reopened even after a failure. A failed reopen does not
    // change `ok`.
    if (mode != kAddMode) {
        // The case's rows as the file now holds them, the case's own row by its key so that a
        // changed CAD number keeps finding it.
        run(program, saverName(Section::GeneralInfo), [&] {
            for (Section s : {Section::GeneralInfo, Section::ActivityInfo, Section::AgencyInfo,
                              Section::LocationInfo})
                reopen(program, s);
        });
    }
    store.SaveSucceeded = ok;
    return ok;
}

bool Save_Conditions(core::Program& program, const std::vector<ConditionRows>& conditions) {
    CaseStoreState& store = state(program);
    store.SaveSucceeded = false;
    // An empty list returns false without starting a transaction.
    if (!store.CaseLoaded || conditions.empty())
        return false;
    dao::Database& db = program.startUp.Db;
    // All condition sections report their failures under the saver name of the first section
    // given.
    const std::string_view routine = saverName(conditions.front().section); // one for all seven
    const bool ok = run(program, routine, [&] {
        Transaction tx(db);
        for (const ConditionRows& c : conditions) {
            // Each section's old rows are deleted and its ticked IDs written, all inside one
            // transaction that is committed only after every section is done.
            deleteOfCaseIn(db, c.section, store.CurrentReportID);
            writeTicked(db, db::caseSection(c.section), c.ids, store.CurrentReportID);
        }
        tx.commit();
    });
    // The record sets are reopened whether or not the save succeeded.
    run(program, routine, [&] {
        for (const ConditionRows& c : conditions)
            reopen(program, c.section);
    });
    store.SaveSucceeded = ok;
    return ok;
}

bool Delete_Conditions(core::Program& program) {
    CaseStoreState& store = state(program);
    if (!store.CaseLoaded)
        return false;
    dao::Database& db = program.startUp.Db;
    // Removes every condition row of the case in one transaction. The record sets the store holds
    // for those sections are not reopened here.
    return run(program, "CmdRecords_Click", [&] {
        Transaction tx(db);
        for (Section s : kConditions)
            deleteOfCaseIn(db, s, store.CurrentReportID);
        tx.commit();
    });
}

void Delete_Row(dao::Recordset& rs) {
    rs.deleteRecord();
}

std::optional<std::string> Delete_Case(core::Program& program) {
    CaseStoreState& store = state(program);
    if (!store.CaseLoaded)
        return std::nullopt;
    dao::Database& db = program.startUp.Db;
    // The case's own row comes first, then its lists and location, then the detail sections, and
    // the condition sections last.
    static constexpr Section kOrder[] = {
        Section::GeneralInfo,       Section::ActivityInfo,
        Section::AgencyInfo,        Section::LocationInfo,
        Section::VehicleInfo,       Section::ConfiscatedInfo,
        Section::DrugInfo,          Section::SuspectInfo,
        Section::ParaphernaliaInfo, Section::CurrencyInfo,
        Section::NarrativeInfo,     Section::MissingPersonInfo,
        Section::AreaTypeInfo,      Section::GeneralConditionsInfo,
        Section::DirectionsInfo,    Section::LightingConditionsInfo,
        Section::TemperatureInfo,   Section::TerrainInfo,
        Section::WindTypeInfo,
    };
    std::optional<std::string> deleted;
    run(program, "CmdRecords_Click", [&] {
        Transaction tx(db);
        dao::Recordset own =
            openSectionOfCase(db, db::caseSection(Section::GeneralInfo), store.CurrentReportID);
        // The case's own row is looked up by report ID. If it is missing, the function returns
        // before commit, nothing is deleted, and the result is nullopt.
        const bool found = !own.eof();
        // The CAD number is read from field 1 before the row is deleted, so it can be handed back.
        const std::string cad = found ? dao::valueText(own.fields(1).value()) : std::string();
        own.close();
        if (!found)
            return;
        for (Section s : kOrder)
            deleteOfCaseIn(db, s, store.CurrentReportID);
        tx.commit();
        // Set only after the commit, so any failure along the way returns nullopt.
        deleted = cad;
    });
    return deleted;
}

} // namespace casestore
