// The hit/miss ratio: see hit_miss.h. The listed cases are the canine's, so the query selects the
// canine's cases; a listed number none of them holds is looked for among all cases between the
// smallest and the largest such number (bound, so any character in them is harmless). A row
// counts when its CAD number is listed, compared as the database compares texts, without
// regard to case.
#include "search/hit_miss.h"

#include "core/frm_main.h"
#include "core/procedure.h"
#include "core/program.h"
#include "platform/runtime/text.h"
#include "search/search_now.h"
#include "search/search_state.h"
#include "search/sql_names.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace search {
namespace {

// The query of the cases that meet `where`: their CAD number, their three flags and their canine,
// in this order.
std::string casesWhere(const std::string& where) {
    return "SELECT " + qualified(kCaseTable, kCadNumberColumn) + ", " +
           qualified(kCaseTable, "Positive Indication") + ", " +
           qualified(kCaseTable, "Negative Indication") + ", " +
           qualified(kCaseTable, "Positive Search") + ", " +
           qualified(kCaseTable, kCanineIdColumn) + " From " + bracketed(kCaseTable) + " WHERE " +
           where + ";";
}

// A stored flag or number as the text it holds; an empty text for anything else.
const std::string& textOf(const dao::Value& v) {
    static const std::string none;
    const auto* s = std::get_if<std::string>(&v);
    return s != nullptr ? *s : none;
}

// Counts the current row of `rs` by its three flags.
void countRow(const dao::Recordset& rs, HitMissCounts& counts) {
    const dao::Value positiveIndication = rs.fields(1).value();
    const dao::Value negativeIndication = rs.fields(2).value();
    const dao::Value positiveSearch = rs.fields(3).value();
    countCase(counts, textOf(positiveIndication), textOf(negativeIndication),
              textOf(positiveSearch));
}

void release(dao::Recordset& rs) {
    if (!rs.isNothing())
        rs.close();
    rs = dao::Recordset{};
}

} // namespace

std::string hitMissMessage(const HitMissCounts& counts) {
    return std::string("The Hit / Miss ratio is based upon the search criteria you were ") +
           "searching for AND is also based ONLY when the canine " +
           "gave a positive indication for the search." + "\n\n" +
           "Total Searchs = " + std::to_string(counts.searches) + "\n" +
           "Total Positive Indications = " + std::to_string(counts.positiveIndications) + "\n" +
           "Total Finds (w/Indications) = " + std::to_string(counts.findsWithIndication) + "\n" +
           "Total Finds (No/Indication) = " + std::to_string(counts.findsWithoutIndication) + "\n" +
           "Total Negative Finds = " + std::to_string(counts.negativeFinds) + "\n" +
           "Percent Hits = " + hitPercent(counts) + " " + "%";
}

namespace {

// Counts the rows of `rs`, read once from the first: every one, or with `wanted` those whose
// CAD number is still wanted, taking each out of `wanted` as it is counted (a CAD number is
// unique, so no second row can match it).
std::int64_t countRows(dao::Recordset& rs, std::unordered_set<std::string>* wanted,
                       HitMissCounts& counts) {
    std::int64_t matched = 0;
    for (; !rs.eof() && (wanted == nullptr || !wanted->empty()); rs.moveNext()) {
        if (wanted != nullptr) {
            const dao::Value cad = rs.fields(0).value();
            if (wanted->erase(runtime::ucase(textOf(cad))) == 0)
                continue;
        }
        ++matched;
        countRow(rs, counts);
    }
    return matched;
}

} // namespace

std::int64_t countListedCases(core::FrmMain& main, HitMissCounts& counts) {
    core::Program& program = main.program();
    SearchState& s = state(program);
    // The search lists the canine's cases only: they are read first, by the canine's index.
    s.HitMissRs = program.startUp.Db.openRecordset(
        casesWhere("(((" + qualified(kCaseTable, kCanineIdColumn) + ")=?))"),
        dao::dbOpenForwardOnly, {dao::Value{program.session.CurrentCanineID}});
    if (s.CanineOnlySearch)
        return countRows(s.HitMissRs, nullptr, counts);
    // The listed CAD numbers, as the database compares them.
    const int listed = main.List3.listCount();
    std::unordered_set<std::string> wanted;
    wanted.reserve(static_cast<std::size_t>(listed));
    for (int i = 0; i < listed; ++i)
        wanted.insert(runtime::ucase(main.List3.list(i)));
    std::int64_t matched = countRows(s.HitMissRs, &wanted, counts);
    if (wanted.empty())
        return matched;
    // A listed number the canine's cases do not hold (its case was deleted since, or belongs to
    // another canine now) is looked for among all the cases, between the smallest and the
    // largest of those left in the database's order, which folds letters to small ones (so
    // "A_1" comes before "AB1"): a CAD number is unique, so no row found there was counted before.
    const auto [low, high] =
        std::minmax_element(wanted.begin(), wanted.end(), [](const auto& a, const auto& b) {
            return runtime::lcase(a) < runtime::lcase(b);
        });
    const std::string cad = qualified(kCaseTable, kCadNumberColumn);
    dao::Recordset others = program.startUp.Db.openRecordset(
        casesWhere("(((" + cad + ")>=?) AND ((" + cad + ")<=?))"), dao::dbOpenForwardOnly,
        {dao::Value{*low}, dao::Value{*high}});
    matched += countRows(others, &wanted, counts);
    others.close();
    return matched;
}

void MnuHitMiss_Click(core::FrmMain& main) {
    core::Program& program = main.program();
    core::Procedure p(program, "MnuHitMiss", core::Tail::Standard);
    SearchState& s = state(program);
    HitMissCounts counts;

    if (p.value([&] { return main.List3.listCount() > 0; }, false)) {
        const std::int64_t matched =
            p.value([&] { return countListedCases(main, counts); }, std::int64_t{0});
        if (p.left())
            return;
        if (matched < 1) {
            p.step([&] {
                main.screen().msgBox(kNoMatchingSearchText, controls::vbCritical,
                                     kNoMatchingRecordsTitle);
            });
            p.step([&] { release(s.HitMissRs); });
            return;
        }
    }
    p.step([&] {
        main.screen().msgBox(hitMissMessage(counts), controls::vbInformation, kHitMissTitle);
    });
    p.step([&] { release(s.HitMissRs); });
}

} // namespace search
