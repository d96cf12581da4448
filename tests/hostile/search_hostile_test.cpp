// Hostile criteria on the search form: each hostile text typed (or, where no keyboard can
// deliver it, pasted) into every box and lookup combo of the case form that a search reads
// (taken from the case's section table), then "Search &Now". Nothing may end the program; the
// search shows only its own messages; the cases listed are exactly those whose column holds the
// criterion literally; and the search writes nothing to the file. Wildcard characters in a
// criterion match only themselves.
#include "caseform/case_sections.h"
#include "caseform/text_checks.h"
#include "core/handle_error.h"
#include "search/search_now.h"
#include "tests/hostile/file_rows.h"
#include "tests/hostile/keyed_entry.h"
#include "tests/search/search_fixture.h"

#include <set>
#include <sqlite3.h>

namespace search::testing {
namespace {

using caseform::Array;
using caseform::CaseColumn;
using caseform::Kind;
using caseform::SectionDef;
using Found = std::set<std::string>;

class HostileSearch : public SearchFixture {
protected:
    HostileSearch() { fx.host.answerUnscriptedMessages(controls::vbOK); }

    // Whether a message is one a search that found nothing shows, or the check of the time
    // box the focus rested on when the search moves the focus away from it.
    static bool searchMessage(const controls::ScriptedHost::Message& m) {
        if (m.title == caseform::kTimeDigitsTitle)
            return m.text == caseform::kTimeDigitsText;
        if (m.title == kNoMatchingRecordsTitle)
            return m.text == kNoMatchingRecordsText;
        if (m.title != kNoRecordsFoundTitle)
            return false;
        if (m.text == kNoCriteriaMatchText)
            return true;
        for (const SearchSection& s : kSearchSections)
            if (s.noRowsText != nullptr && m.text == s.noRowsText)
                return true;
        return false;
    }
    // The messages since `from` a user must never see while entering criteria.
    std::vector<std::string> badMessagesSince(std::size_t from) {
        std::vector<std::string> out;
        const auto& log = fx.host.messages();
        for (std::size_t i = from; i < log.size(); ++i)
            if (log[i].title == core::kCriticalTitle ||
                log[i].text.find("SQL") != std::string::npos ||
                log[i].text.find("going to terminate") != std::string::npos)
                out.push_back(log[i].title + ": " + log[i].text);
        return out;
    }

    // The current canine's cases whose section row holds `value` in the column, compared as
    // the column compares texts.
    Found casesHolding(const SectionDef& section, const CaseColumn& column,
                       const std::string& value) {
        const bool general = section.section == caseform::Section::GeneralInfo;
        const std::string sql =
            general ? "SELECT [CAD Number] FROM tblGeneralInfo WHERE [" + std::string(column.name) +
                          "] = ?1 AND [Canine ID] = ?2"
                    : "SELECT g.[CAD Number] FROM [" + std::string(section.openName) +
                          "] s JOIN tblGeneralInfo g ON s.[Report ID] = g.[Record ID] WHERE s.[" +
                          std::string(column.name) + "] = ?1 AND g.[Canine ID] = ?2";
        Found out;
        sqlite3* db = nullptr;
        sqlite3_open_v2(fx.databaseFile().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_stmt* st = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr), SQLITE_OK) << sql;
        sqlite3_bind_text(st, 1, value.data(), static_cast<int>(value.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 2, rex);
        while (sqlite3_step(st) == SQLITE_ROW)
            out.insert(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
        sqlite3_finalize(st);
        sqlite3_close(db);
        return out;
    }

    // Back to the form's normal state after a search that listed cases.
    void leaveResults() {
        if (main().List3.visible())
            user.click(main().CmdRecords(core::kCancelCloseButton));
    }

    // "Search &Now" with the file read before and after: only the search's own messages, and
    // the file unchanged. Returns the cases listed.
    Found runSearch() {
        const hostile::FileRows before = hostile::rowsOfFile(fx.databaseFile());
        const std::size_t shown = fx.host.messages().size();
        searchNow();
        const auto& log = fx.host.messages();
        for (std::size_t i = shown; i < log.size(); ++i)
            EXPECT_TRUE(searchMessage(log[i])) << log[i].title << ": " << log[i].text;
        EXPECT_EQ(hostile::rowsOfFile(fx.databaseFile()), before);
        Found found;
        if (main().List3.visible())
            for (const std::string& cad : searchList())
                found.insert(cad);
        if (found.empty()) {
            EXPECT_GT(log.size(), shown) << "no case found and nothing said";
        }
        return found;
    }
};

// The controls a search reads: every box of a section that is no free text (those are locked
// while criteria are entered), the lookup combos standing in for their ID boxes.
bool searchable(const CaseColumn& c) {
    return c.field.array == Array::Text1 && c.kind != Kind::LongText && c.kind != Kind::CanineId;
}

// Every searchable box and combo, every hostile text: the search runs, says only its own
// messages, lists exactly the cases holding the criterion literally, and writes nothing.
TEST_F(HostileSearch, EveryBoxAndComboTakesEveryHostileText) {
    int searches = 0;
    for (const SectionDef& section : caseform::kSections)
        for (const CaseColumn& column : section.columns) {
            if (!searchable(column))
                continue;
            SCOPED_TRACE(std::string(section.recordset) + " " + std::string(column.name));
            hostile::forEveryInput(
                [&](const hostile::Input& input, hostile::How how) {
                    leaveResults();
                    clearSearch();
                    ASSERT_TRUE(form().SearchEntryMode);
                    user.clickTab(main().SSTab1, section.tab.number);
                    controls::Control& target =
                        column.field.combo >= 0
                            ? static_cast<controls::Control&>(main().Combo1(column.field.combo))
                            : main().Text1(column.field.index);
                    const std::size_t shown = fx.host.messages().size();
                    user.focus(target);
                    hostile::enterText(user, input, how);
                    user.pressTab();
                    EXPECT_EQ(badMessagesSince(shown), std::vector<std::string>{});
                    const std::string criterion = main().Text1(column.field.index).text();
                    const Found found = runSearch();
                    ++searches;
                    // (The CAD number, column 1 of a case, is no criterion.)
                    if (column.kind == Kind::Text && column.field.combo < 0 &&
                        column.position >= 2 && !criterion.empty()) {
                        EXPECT_EQ(found, casesHolding(section, column, criterion))
                            << "criterion " << criterion;
                    }
                },
                true);
        }
    EXPECT_GT(searches, 300);
}

// Plates (and makes) holding wildcard characters: a criterion with those characters finds the
// case that holds them literally and nothing else, and "%", "_", "*" or "[" never stand for
// other characters.
TEST_F(HostileSearch, WildcardCharactersInACriterionMatchOnlyThemselves) {
    addRows("TblMake", {{std::string("50%_off*[x]")}, {std::string("50 and more")}});
    const std::int32_t wild = idOf("TblMake", "50%_off*[x]");
    const std::int32_t fifty = idOf("TblMake", "50 and more");
    addRows("TblVehicleInfo",
            {vehicleOf(hundred, wild, "5%_*[x]"), vehicleOf(nine, fifty, "5 and more")});

    const CaseColumn* plate = nullptr;
    for (const CaseColumn& c : caseform::sectionDef(caseform::Section::VehicleInfo).columns) {
        if (c.name == "License Number")
            plate = &c;
    }
    ASSERT_TRUE(plate != nullptr);
    const int vehicleTab = caseform::sectionDef(caseform::Section::VehicleInfo).tab.number;

    struct Case {
        const CaseColumn* column;
        std::string typed;
        Found found;
    };
    const std::vector<Case> cases = {
        {plate, "5%_*[x]", {"100"}},  {plate, "%", {}},       {plate, "5%", {}},
        {plate, "5_and more", {}},    {plate, "5*", {}},      {plate, "[5] and more", {}},
        {plate, "5 AND MORE", {"9"}}, {plate, "_%_*[x]", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        leaveResults();
        clearSearch();
        user.clickTab(main().SSTab1, vehicleTab);
        user.typeInto(main().Text1(c.column->field.index), c.typed);
        user.pressTab();
        const std::size_t shown = fx.host.messages().size();
        EXPECT_EQ(runSearch(), c.found);
        if (c.found.empty()) {
            ASSERT_GT(fx.host.messages().size(), shown);
            EXPECT_EQ(fx.host.messages()[shown].text, std::string(kSearchSections[4].noRowsText));
        }
    }
}

} // namespace
} // namespace search::testing
