// The savers: see savers.h.
#include "casestore/savers.h"

#include "casestore/case_sections.h"
#include "casestore/case_store_state.h"
#include "casestore/column_values.h"
#include "casestore/row_navigation.h"
#include "casestore/section_sql.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "platform/dao/value_convert.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace casestore {
namespace {

// Runs one saver's work under the failure convention; true only when it ran to its end.
template <class F> bool run(app::Program& program, std::string_view routine, F&& work) {
    app::Procedure p(program, std::string(routine), app::Tail::Standard,
                     &state(program).SaveSucceeded);
    bool done = false;
    p.step([&] {
        work();
        done = true;
    });
    return done;
}

void writeColumns(const app::FrmMain& main, const SectionDef& s, dao::Recordset& rs,
                  bool withCanine, std::int32_t canine) {
    for (const CaseColumn& c : s.columns) {
        if (c.kind == Kind::CanineId) {
            if (withCanine)
                rs.fields(c.position).setValue(canine);
        } else if (c.field.array == Array::Text1 || c.field.array == Array::Check1) {
            rs.fields(c.position).setValue(storedValue(main, c));
        }
    }
}

void cancelPending(dao::Recordset& rs) {
    try {
        if (!rs.isNothing() && rs.isOpen() && rs.editMode() != dao::EditMode::None)
            rs.cancelUpdate();
    } catch (const runtime::Error&) {
    }
}

// A row per ticked entry of the section's list, into the table opened whole.
void writeTicked(dao::Database& db, const app::FrmMain& main, const SectionDef& s,
                 std::int32_t reportId) {
    const controls::ListBox& list = main.List1(s.list());
    dao::Recordset t = db.openRecordset(s.openName, dao::dbOpenTable);
    for (int i = 0; i < list.listCount(); ++i)
        if (list.selected(i)) {
            t.addNew();
            t.fields(1).setValue(reportId);
            t.fields(2).setValue(list.itemData(i));
            t.update();
        }
    t.close();
}

void deleteOfCaseIn(dao::Database& db, const SectionDef& s, std::int32_t id) {
    db.execute(deleteOfCase(s), {dao::Value{id}});
}

// The seven condition sections in the order of their lists, 2 to 8.
std::vector<const SectionDef*> conditionSections() {
    std::vector<const SectionDef*> out;
    for (const SectionDef& s : sectionsOfTab(kConditionsTab.caption))
        out.push_back(&s);
    std::sort(out.begin(), out.end(),
              [](const SectionDef* a, const SectionDef* b) { return a->list() < b->list(); });
    return out;
}

// The routine a section's saver reports its failures under ("Update_Vehicle", ...).
std::string_view saverName(Section section) {
    return db::caseSection(section).saver;
}

void reopen(app::Program& program, Section s) {
    CaseStoreState& store = state(program);
    store.rs(s) = openSectionOfCase(program.startUp.Db, sectionDef(s), store.CurrentReportID);
}

} // namespace

bool Save_Section_Row(app::Program& program, app::FrmMain& main, Section section, int mode) {
    CaseStoreState& store = state(program);
    store.SaveSucceeded = false;
    const SectionDef& s = sectionDef(section);
    dao::Recordset& rs = store.rs(section);
    if (!store.CaseLoaded || rs.isNothing() || !rs.isOpen())
        return false; // no case to write the row into
    const bool written = run(program, saverName(section), [&] {
        if (mode == kAddMode) {
            rs.addNew();
            rs.fields(1).setValue(store.CurrentReportID);
        } else {
            rs.edit();
        }
        writeColumns(main, s, rs, false, 0);
        rs.update();
    });
    if (!written) {
        cancelPending(rs);
        return false;
    }
    const bool shown = run(program, saverName(section), [&] {
        const dao::Bookmark written = rs.lastModified();
        rs.moveLast();
        rs.moveFirst();
        rs.setBookmark(written);
        main.Text2.setText(counterText(rs));
    });
    store.SaveSucceeded = shown;
    return shown;
}

bool Save_Main_Tab(app::Program& program, app::FrmMain& main, int mode) {
    CaseStoreState& store = state(program);
    store.SaveSucceeded = false;
    if (mode != kAddMode && !store.CaseLoaded)
        return false;
    dao::Database& db = program.startUp.Db;
    const std::int32_t before = store.CurrentReportID;
    const std::int32_t canine = program.session.CurrentCanineID;
    std::optional<Transaction> tx;

    bool ok = run(program, saverName(Section::GeneralInfo), [&] {
        tx.emplace(db);
        const SectionDef& s = sectionDef(Section::GeneralInfo);
        if (mode == kAddMode) {
            dao::Recordset t = db.openRecordset(s.openName, dao::dbOpenTable);
            t.addNew();
            writeColumns(main, s, t, true, canine);
            t.update();
            t.setBookmark(t.lastModified());
            store.CurrentReportID = std::get<std::int32_t>(t.fields(0).value());
            t.close();
        } else {
            dao::Recordset& rs = store.rs(Section::GeneralInfo);
            rs.edit();
            writeColumns(main, s, rs, false, 0);
            rs.update();
        }
    });
    for (Section list : {Section::ActivityInfo, Section::AgencyInfo})
        ok = ok && run(program, saverName(list), [&] {
                 if (mode != kAddMode)
                     deleteOfCaseIn(db, sectionDef(list), store.CurrentReportID);
                 writeTicked(db, main, sectionDef(list), store.CurrentReportID);
             });
    ok = ok && run(program, saverName(Section::LocationInfo), [&] {
             const SectionDef& s = sectionDef(Section::LocationInfo);
             dao::Recordset& loaded = store.rs(Section::LocationInfo);
             const bool edit = mode != kAddMode && !loaded.isNothing() && loaded.isOpen() &&
                               loaded.absolutePosition() >= 0;
             if (edit) {
                 loaded.edit();
                 writeColumns(main, s, loaded, false, 0);
                 loaded.update();
             } else {
                 dao::Recordset t = db.openRecordset(s.openName, dao::dbOpenTable);
                 t.addNew();
                 t.fields(1).setValue(store.CurrentReportID);
                 writeColumns(main, s, t, false, 0);
                 t.update();
                 t.close();
             }
         });
    ok = ok && run(program, saverName(Section::GeneralInfo), [&] { tx->commit(); });
    if (!ok) {
        for (Section s : {Section::GeneralInfo, Section::LocationInfo})
            cancelPending(store.rs(s));
        tx.reset();
        store.CurrentReportID = before;
    }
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

bool Save_Conditions(app::Program& program, app::FrmMain& main) {
    CaseStoreState& store = state(program);
    store.SaveSucceeded = false;
    if (!store.CaseLoaded)
        return false;
    dao::Database& db = program.startUp.Db;
    const std::vector<const SectionDef*> conditions = conditionSections();
    const std::string_view routine = saverName(conditions.front()->section); // one for all seven
    const bool ok = run(program, routine, [&] {
        Transaction tx(db);
        for (const SectionDef* s : conditions) {
            deleteOfCaseIn(db, *s, store.CurrentReportID);
            writeTicked(db, main, *s, store.CurrentReportID);
        }
        tx.commit();
    });
    run(program, routine, [&] {
        for (const SectionDef* s : conditions)
            reopen(program, s->section);
    });
    store.SaveSucceeded = ok;
    return ok;
}

bool Delete_Conditions(app::Program& program) {
    CaseStoreState& store = state(program);
    if (!store.CaseLoaded)
        return false;
    dao::Database& db = program.startUp.Db;
    return run(program, "CmdRecords_Click", [&] {
        Transaction tx(db);
        for (const SectionDef* s : conditionSections())
            deleteOfCaseIn(db, *s, store.CurrentReportID);
        tx.commit();
    });
}

std::optional<std::string> Delete_Case(app::Program& program) {
    CaseStoreState& store = state(program);
    if (!store.CaseLoaded)
        return std::nullopt;
    dao::Database& db = program.startUp.Db;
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
            openSectionOfCase(db, sectionDef(Section::GeneralInfo), store.CurrentReportID);
        const bool found = !own.eof();
        const std::string cad = found ? dao::valueText(own.fields(1).value()) : std::string();
        own.close();
        if (!found)
            return;
        for (Section s : kOrder)
            deleteOfCaseIn(db, sectionDef(s), store.CurrentReportID);
        tx.commit();
        deleted = cad;
    });
    return deleted;
}

} // namespace casestore
