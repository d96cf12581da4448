// The update guard and the delete rules as one decision table: the user (a handler, the
// administrator) against the kind of row (free, in use by a case, a canine with a case, an
// officer used as a canine's handler, assistant or further officer, an arresting officer, an
// agency of an officer, a system row). Each case shows the row through the list grid, changes a
// box and updates, then deletes (answering Yes), and the file says what was stored.
#include "tests/reftables/tables_fixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

namespace reftables::testing {
namespace {

using Expected = TablesProgram::Expected;

// What a command ends in: the row stored (or deleted), or refused with one message.
struct Outcome {
    std::optional<Expected> refusal; // none: it went through
};
// The default outcome: with no refusal, the update click expects kRecordUpdated and the delete
// expects only the Yes confirmation.
const Outcome kGoesThrough{};
// Builds a refusal of one message. Flags default to vbCritical, and only the two system-row
// refusals pass vbInformation.
Outcome refused(const char* text, const char* title, int flags = controls::vbCritical) {
    return {Expected{text, title, flags}};
}

const Outcome kGeneral = refused(kUpdateInUseText, kInUseTitle);
const Outcome kHandlerUpdate = refused(kUpdateHandlerText, kInUseTitle);
const Outcome kAssistantUpdate = refused(kUpdateAssistantText, kInUseTitle);
const Outcome kEditSystem =
    refused(kEditNotAllowedText, kEditNotAllowedTitle, controls::vbInformation);
const Outcome kDeleteSystem =
    refused(kSystemRowText, kDeleteNotAllowedTitle, controls::vbInformation);
const Outcome kInUse = refused(kDeleteInUseText, kInUseTitle);
const Outcome kCanineInUse = refused(kDeleteCanineText, kInUseTitle);
const Outcome kArresting = refused(kDeleteArrestingText, kInUseTitle);
const Outcome kHandlerDelete = refused(kDeleteHandlerText, kInUseTitle);
const Outcome kAssistantDelete = refused(kDeleteAssistantText, kInUseTitle);
const Outcome kAgencyOfOfficer = refused(kAgencyOfficerText, kAgencyOfficerTitle);
const Outcome kNoOfficerDelete =
    refused("You can't delete an officer. Only the Administrator can do this.", kCannotDeleteTitle);
const Outcome kNoCanineDelete =
    refused("You can't delete a canine. Only the Administrator can do this.", kCannotDeleteTitle);

// One row of the decision table. Update and remove are indexed by the user, 0 for a handler and 1
// for the administrator, as `who` is in the test.
struct Case {
    const char* kind;
    const char* table;
    // Writes the row and what refers to it; answers the row's key.
    std::function<std::int32_t(TablesProgram&)> make;
    int box;           // the box changed before "&Update"; -1: none
    Outcome update[2]; // handler, administrator
    Outcome remove[2];
};

void PrintTo(const Case& c, std::ostream* os) {
    *os << c.kind;
}

// Adds one direction with this name and answers its new key, the first key addRows returns.
std::int32_t direction(TablesProgram& t, const char* name) {
    return t.addRows("TblDirections", {{std::string(name)}})[0];
}

const Case kCases[] = {
    {"Free",
     "TblDirections",
     [](TablesProgram& t) { return direction(t, "North"); },
     1,
     {kGoesThrough, kGoesThrough},
     {kGoesThrough, kGoesThrough}},
    {"InUseByACase",
     "TblDirections",
     [](TablesProgram& t) {
         const std::int32_t id = direction(t, "South");
         const std::int32_t report = t.addCase("C-1", t.rex);
         // A direction row of case C-1 names the direction, which puts it in use.
         t.addRows("TblDirectionsInfo", {{report, id}});
         return id;
     },
     1,
     {kGeneral, kGoesThrough},
     {kInUse, kInUse}},
    {"CanineWithACase",
     "TblCanine",
     [](TablesProgram& t) {
         // Baker is both handler and assistant of Max, and case C-2 has Max as its canine.
         const std::int32_t max = t.addCanine("Max", t.baker, t.baker);
         t.addCase("C-2", max);
         return max;
     },
     2,
     {kGeneral, kGoesThrough},
     {kNoCanineDelete, kCanineInUse}},
    {"Handler",
     "TblOfficer",
     [](TablesProgram& t) {
         const std::int32_t hall = t.addOfficer("Hall", "h");
         // Hall is Max's handler, and the empty value leaves Max without an assistant.
         t.addCanine("Max", hall, dao::Value{});
         return hall;
     },
     2,
     {kHandlerUpdate, kGoesThrough},
     {kNoOfficerDelete, kHandlerDelete}},
    {"Assistant",
     "TblOfficer",
     [](TablesProgram& t) {
         const std::int32_t ames = t.addOfficer("Ames", "a");
         t.addCanine("Max", t.baker, ames);
         return ames;
     },
     2,
     {kAssistantUpdate, kGoesThrough},
     {kNoOfficerDelete, kAssistantDelete}},
    {"FurtherOfficer",
     "TblOfficer",
     [](TablesProgram& t) {
         const std::int32_t todd = t.addOfficer("Todd", "t");
         // Todd goes in the fourth place, as a further officer. A handler may update him, yet the
         // administrator's delete is refused with the assistant message.
         t.addCanine("Max", t.baker, dao::Value{}, todd);
         return todd;
     },
     2,
     {kGoesThrough, kGoesThrough},
     {kNoOfficerDelete, kAssistantDelete}},
    {"ArrestingOfficer",
     "TblOfficer",
     [](TablesProgram& t) {
         const std::int32_t carr = t.addOfficer("Carr", "c");
         const std::int32_t report = t.addCase("C-3", t.rex);
         // A suspect of case C-3 whose last value, carr, is the arresting officer; the values
         // before it fill the suspect's other columns.
         t.addRows("TblSuspectInfo",
                   {{report, std::string("Doe"), std::string("John"), std::string(), std::string(),
                     std::string(), dao::Value{}, std::string(), std::string("1"), std::string("0"),
                     std::string("1"), std::string("0"), carr}});
         return carr;
     },
     2,
     {kGeneral, kGoesThrough},
     {kNoOfficerDelete, kArresting}},
    {"AgencyOfAnOfficer",
     "TblAgency",
     [](TablesProgram& t) {
         const std::int32_t sheriff =
             t.addRows("TblAgency", {{std::string("Sheriff"), std::string("TX0002")}})[0];
         // Dunn belongs to the Sheriff agency, so the agency's delete is refused for either user
         // while its update goes through.
         t.addOfficer("Dunn", "d", sheriff);
         return sheriff;
     },
     2,
     {kGoesThrough, kGoesThrough},
     {kAgencyOfOfficer, kAgencyOfOfficer}},
    {"SystemRow",
     "TblAgency",
     [](TablesProgram&) { return std::int32_t{1}; },
     -1,
     {kEditSystem, kEditSystem},
     {kDeleteSystem, kDeleteSystem}},
};

// Each case runs twice, with the bool choosing the administrator (true) or a handler (false).
class MasterRules : public TablesTest,
                    public ::testing::WithParamInterface<std::tuple<Case, bool>> {};

TEST_P(MasterRules, UpdateAndDeleteByUserAndKindOfRow) {
    const auto& [c, administrator] = GetParam();
    // The rows are written before the program starts, so the window finds them when it opens.
    const std::int32_t key = c.make(*this);
    const std::string table = c.table;
    const int who = administrator ? 1 : 0;
    const std::string where = "rowid = " + std::to_string(key);
    if (administrator)
        startAsAdministrator();
    else
        startAsHandler();

    // The stored row before any command, against which a refused update or a case with no box is
    // compared.
    std::vector<Texts> before = query("SELECT * FROM \"" + table + "\" WHERE " + where);
    ASSERT_EQ(before.size(), 1u);
    inWindow(table, [&](core::FrmTables& w) {
        show(w, key);
        if (c.box >= 0)
            retype(w.TxtTable(c.box), "Changed");
        const Outcome& u = c.update[who];
        // The update click expects exactly one message: the refusal, or the notice that the record
        // was updated.
        click(w, kUpdate, {u.refusal ? *u.refusal : kRecordUpdated});
        const std::vector<Texts> after = query("SELECT * FROM \"" + table + "\" WHERE " + where);
        // Only the changed column is checked: Changed after a stored update, the old value after a
        // refusal. With no box, as for the system row, the whole row must be unchanged.
        if (c.box >= 0) {
            EXPECT_EQ(after[0][static_cast<std::size_t>(c.box)],
                      u.refusal ? before[0][static_cast<std::size_t>(c.box)] : "Changed");
        } else {
            EXPECT_EQ(after, before);
        }

        const Outcome& d = c.remove[who];
        std::vector<Expected> messages;
        // A refusal titled kDeleteNotAllowedTitle comes with no confirmation. Every other delete
        // first asks, is answered Yes, then deletes or shows its refusal. So InUseByACase gives
        // Yes then kInUse, while SystemRow gives kDeleteSystem alone.
        if (!(d.refusal && d.refusal->title == kDeleteNotAllowedTitle))
            messages.push_back(kConfirmYes);
        if (d.refusal)
            messages.push_back(*d.refusal);
        click(w, kDelete, messages);
        // A refused delete leaves the row in the file and the window still on it; one that goes
        // through leaves none.
        EXPECT_EQ(count(table, where), d.refusal ? 1 : 0);
        if (d.refusal) {
            EXPECT_EQ(w.TxtTable(0).text(), std::to_string(key));
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Decisions, MasterRules,
                         ::testing::Combine(::testing::ValuesIn(kCases), ::testing::Bool()),
                         [](const auto& info) {
                             // Test names join the kind and the user, as in Handler_Administrator
                             // for the officer who is a canine's handler.
                             return std::string(std::get<0>(info.param).kind) +
                                    (std::get<1>(info.param) ? "_Administrator" : "_Handler");
                         });

} // namespace
} // namespace reftables::testing
