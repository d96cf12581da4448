// MnuSearchNow_Click: see search_now.h. The running set and each section's finds are kept as
// lists of record IDs in ascending order in memory and narrowed by one merge walk; the CAD
// numbers of the cases left are taken from the general-information result, which holds every
// candidate case, so no query ever names the cases one by one.
#include "search/search_now.h"

#include "caseform/case_form_state.h"
#include "caseform/case_sections.h"
#include "caseform/command_bar.h"
#include "caseform/record_bar.h"
#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "platform/controls/items_control.h"
#include "platform/dao/value_convert.h"
#include "platform/runtime/text.h"
#include "search/criteria.h"
#include "search/narrowing.h"
#include "search/query_builder.h"
#include "search/search_state.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace search {

using caseform::Section;

const std::array<SearchSection, 18> kSearchSections{{
    {Section::GeneralInfo, kNoCanineRecordsText},
    {Section::ActivityInfo, "No records found matching your ACTIVITY criteria."},
    {Section::AgencyInfo, "No records found matching your AGENCY criteria."},
    {Section::LocationInfo,
     "No records found matching your LOCATION criteria. Change the criteria in the LOCATION "
     "section then search again."},
    {Section::VehicleInfo,
     "No records found matching your VEHICLE criteria. Change the criteria in the VEHICLE section "
     "then search again."},
    {Section::SuspectInfo,
     "No records found matching your SUSPECT criteria. Change the criteria in the SUSPECT section "
     "then search again."},
    {Section::AreaTypeInfo, nullptr},
    {Section::DirectionsInfo, nullptr},
    {Section::GeneralConditionsInfo, nullptr},
    {Section::LightingConditionsInfo, nullptr},
    {Section::TemperatureInfo, nullptr},
    {Section::TerrainInfo, nullptr},
    {Section::WindTypeInfo, nullptr},
    {Section::DrugInfo,
     "No records found matching your DRUG criteria. Change the criteria in the DRUG section then "
     "search again."},
    {Section::CurrencyInfo,
     "No records found matching your CURRENCY criteria. Change the criteria in the CURRENCY "
     "section then search again."},
    {Section::ParaphernaliaInfo,
     "No records found matching your PARAPHERNALIA criteria. Change the criteria in the "
     "PARAPHERNALIA section then search again."},
    {Section::ConfiscatedInfo,
     "No records found matching your CONFISCATION criteria. Change the criteria in the "
     "CONFISCATION section then search again."},
    {Section::MissingPersonInfo,
     "No records found matching your MISSING PERSON criteria. Change the criteria in the MISSING "
     "PERSON section then search again."},
}};

std::string conditionListMessage(const std::string& shownQuery) {
    // A record set opened from a query text is named by the text's first 256 characters.
    return "No records found matching your " + runtime::ucase(shownQuery.substr(0, 256)) +
           " criteria.";
}

namespace {

// Which of the ways of ending without a result: they differ in when search entry is cleared.
enum class Ending { A, B, C };

class SearchRun {
public:
    explicit SearchRun(core::FrmMain& main)
        : main_(main), program_(main.program()), s_(state(program_)),
          form_(caseform::state(program_)),
          p_(program_, "MnuSearchNow", core::Tail::RequiredField) {}

    void run() {
        p_.step([&] { main_.MnuSearchNow.setEnabled(false); });
        p_.step([&] { main_.MnuClearSearch.setEnabled(false); });
        p_.step([&] { main_.MnuHitMiss.setEnabled(true); });
        p_.step([&] { form_.SearchPending = false; });
        p_.step([&] { main_.List2.clear(); });
        p_.step([&] { main_.List3.clear(); });
        p_.step([&] { s_.CanineOnlySearch = true; });
        p_.step([&] { releaseResults(); });
        criteria_ = p_.value([&] { return readCriteria(main_); }, Criteria{});
        canine_ = program_.session.CurrentCanineID;

        for (const SearchSection& section : kSearchSections) {
            if (!runSection(section) || p_.left())
                return;
        }
        finish();
    }

private:
    void releaseResults() {
        for (dao::Recordset& rs : s_.SectionResults)
            if (!rs.isNothing())
                rs.close();
        s_.SectionResults.assign(caseform::kSectionCount, dao::Recordset{});
    }

    // One section; false when the search ended.
    bool runSection(const SearchSection& section) {
        const caseform::SectionDef& def = caseform::sectionDef(section.section);
        TemplateTable table;
        p_.step([&] { table = templateFor(std::string(def.openName)); });
        SectionQuery query;
        p_.step([&] {
            query = UserQry(table, criteria_, canine_);
            if (!query.empty() && !query.canineOnly())
                s_.CanineOnlySearch = false;
        });
        if (p_.left())
            return false;
        if (query.empty())
            return true;

        dao::Recordset& result = s_.SectionResults[caseform::indexOf(section.section)];
        const db::SearchRole role = db::caseSection(section.section).search;
        const bool general = role == db::SearchRole::GeneralInformation;
        // A section's rows are read for the canine's cases only: the narrowing would drop every
        // other case anyway. Whether a section that found none matches nothing at all, or only
        // other canines' cases, is asked apart: the two end with different messages.
        p_.step([&] {
            result = program_.startUp.Db.openRecordset(query.text(), dao::dbOpenForwardOnly,
                                                       query.values());
        });
        std::vector<std::int64_t> found;
        p_.step([&] { found = collect(result, general); });
        bool matchesOtherCases = false;
        if (found.empty() && !general)
            p_.step([&] { matchesOtherCases = anyRow(query); });
        if (p_.left())
            return false;

        if (found.empty() && matchesOtherCases) {
            message(kNoCriteriaMatchText, kNoRecordsFoundTitle);
            end(Ending::B);
            return false;
        }
        if (found.empty()) {
            if (role == db::SearchRole::Condition) {
                message(conditionListMessage(displayText(table, query)), kNoRecordsFoundTitle);
                message(kNoCriteriaMatchText, kNoRecordsFoundTitle);
                end(Ending::B);
            } else {
                message(section.noRowsText, kNoRecordsFoundTitle);
                end(Ending::A);
            }
            return false;
        }
        std::sort(found.begin(), found.end());
        if (general) {
            std::sort(cases_.begin(), cases_.end());
            running_ = std::move(found);
            return true;
        }
        running_ = narrow(running_, found);
        if (running_.empty()) {
            message(kNoCriteriaMatchText, kNoRecordsFoundTitle);
            end(Ending::B);
            return false;
        }
        return true;
    }

    // The layout of a section's table, read once from the table opened whole: it does not
    // change while the program runs.
    TemplateTable templateFor(const std::string& name) {
        auto known = s_.Templates.find(name);
        if (known == s_.Templates.end()) {
            dao::Recordset whole = program_.startUp.Db.openRecordset(name, dao::dbOpenTable);
            known = s_.Templates.emplace(name, templateOf(whole)).first;
            whole.close();
        }
        return known->second;
    }

    // Whether the section's conditions match a row of any case at all.
    bool anyRow(const SectionQuery& query) {
        dao::Recordset rows = program_.startUp.Db.openRecordset(
            query.anyRowText(), dao::dbOpenDynaset, query.whereValues());
        const bool any = rows.recordCount() > 0;
        rows.close();
        return any;
    }

    // The IDs a section's rows give: general information its own record IDs (and, beside
    // them in cases_, the CAD numbers), any other section the IDs of the cases its rows belong
    // to. A row without a case's ID names no case. The rows are read once, as they come.
    std::vector<std::int64_t> collect(dao::Recordset& rs, bool general) {
        std::vector<std::int64_t> ids;
        for (; !rs.eof(); rs.moveNext()) {
            const dao::Value id = rs.fields(0).value();
            const auto* n = std::get_if<std::int32_t>(&id);
            if (n == nullptr)
                continue;
            ids.push_back(*n);
            if (general)
                cases_.emplace_back(*n, dao::valueText(rs.fields(1).value()));
        }
        return ids;
    }

    void finish() {
        if (running_.empty()) {
            message(kNoMatchingRecordsText, kNoMatchingRecordsTitle);
            end(Ending::C);
            return;
        }
        p_.step([&] {
            // The CAD numbers of the cases left; both lists are in ascending ID order, so one
            // walk finds each.
            std::vector<const std::string*> cads;
            cads.reserve(running_.size());
            std::size_t j = 0;
            for (const std::int64_t id : running_) {
                while (j < cases_.size() && cases_[j].first < id)
                    ++j;
                if (j < cases_.size() && cases_[j].first == id)
                    cads.push_back(&cases_[j].second);
            }
            // Added in the list's order (letter case ignored, compared in place without an
            // upper-case copy of every number), so that each goes in at its end.
            std::vector<std::uint32_t> order(cads.size());
            for (std::uint32_t k = 0; k < order.size(); ++k)
                order[k] = k;
            std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
                return runtime::compareNoCase(*cads[a], *cads[b]) < 0;
            });
            main_.List3.reserve(main_.List3.listCount() + static_cast<int>(order.size()));
            controls::EntryFill fill(main_.List3);
            for (const std::uint32_t k : order)
                main_.List3.addItem(*cads[k]);
        });
        p_.step([&] { main_.List2.clear(); });
        const int tabs = p_.value([&] { return main_.SSTab1.tabs(); }, 0);
        for (int t = 0; t < tabs; ++t)
            p_.step([&] { main_.SSTab1.setTabEnabled(t, false); });
        p_.step([&] { main_.CmdRecords(core::kSearchListButton).setEnabled(true); });
        p_.step([&] {
            main_.CmdRecords(core::kSearchListButton).setCaption(caseform::kHideSearchListCaption);
        });
        p_.step([&] { main_.List3.setVisible(true); });
        p_.step([&] { main_.List3.setFocus(); });
    }

    void message(const std::string& text, const char* title) {
        p_.step([&] { main_.screen().msgBox(text, controls::vbInformation, title); });
    }

    // The ways a search ends without a result; the running set stays in the hidden list as
    // it stood.
    void end(Ending ending) {
        p_.step([&] {
            main_.List2.clear();
            controls::EntryFill fill(main_.List2);
            for (const std::int64_t id : running_)
                main_.List2.addItem(std::to_string(id));
        });
        const auto clearEntry = [&] {
            p_.step([&] { form_.SearchEntryMode = false; });
            p_.step([&] { form_.SearchPending = false; });
        };
        if (ending == Ending::A)
            clearEntry();
        p_.step([&] { main_.SSTab1.setTab(0); });
        if (ending == Ending::C)
            clearEntry();
        p_.step([&] { main_.MnuHitMiss.setEnabled(false); });
        p_.step([&] { main_.MnuClearSearch.setEnabled(true); });
        if (ending == Ending::B)
            clearEntry();
        p_.step([&] { caseform::CmdRecords_Click(main_, core::kCancelCloseButton); });
    }

    core::FrmMain& main_;
    core::Program& program_;
    SearchState& s_;
    caseform::CaseFormState& form_;
    core::Procedure p_;
    Criteria criteria_;
    std::int32_t canine_ = 0;
    std::vector<std::int64_t> running_;
    std::vector<std::pair<std::int64_t, std::string>> cases_; // general information: ID, CAD
};

} // namespace

void MnuSearchNow_Click(core::FrmMain& main) {
    SearchRun(main).run();
}

} // namespace search
