// Every reference table and the security row through its own menu, as the administrator: the
// window laid out for the table (caption, a row per column, the required boxes yellow, the
// counter), a row added with a value of its kind in every column (lookups chosen from their
// combos), updated, found by the moves, and deleted; each step checked in the file.
#include "platform/dao/schema_def.h"
#include "reftables/table_rules.h"
#include "tests/reftables/tables_fixture.h"

#include <gtest/gtest.h>

#include <string>

namespace reftables::testing {
namespace {

class EveryTable : public TablesTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryTable, OpensAddsUpdatesMovesAndDeletes) {
    const std::string table = GetParam();
    const TableRules& rules = rulesFor(table);
    const dao::TableDef& def = tableDef(table);
    const int columns = static_cast<int>(def.columns.size());
    startAsAdministrator();
    const long before = count(table);

    inWindow(table, [&](core::FrmTables& w) {
        EXPECT_EQ(w.caption(), "Updating Table - " + table);
        EXPECT_EQ(w.TxtRecCount.text(), kCountPrefix + std::to_string(before));
        for (int i = 0; i < core::tables_layout::kRows; ++i) {
            EXPECT_EQ(w.TxtTable(i).visible(), i < columns) << i;
            EXPECT_EQ(w.LblTable(i).caption(), i < columns ? def.columns[i].name : "") << i;
            EXPECT_EQ(w.TxtTable(i).backColor() == controls::kYellow, rules.isRequired(i)) << i;
        }
        EXPECT_TRUE(w.TxtTable(0).locked());
        for (int b : {kAddSave, kDelete, kList})
            EXPECT_EQ(w.CmdRecordControls(b).visible(), !rules.browseOnly);

        if (rules.browseOnly) {
            // The security row: its flag shows "0" and takes "1"; a letter is refused.
            EXPECT_EQ(w.TxtTable(1).text(), "0");
            retype(w.TxtTable(1), "1");
            host().expectMessage(kSecurityFlagText, kSecurityFlagTitle, controls::vbInformation);
            user.type("x");
            EXPECT_EQ(w.TxtTable(1).text(), "1");
            click(w, kUpdate, {kRecordUpdated});
            return;
        }

        click(w, kAddSave);
        EXPECT_EQ(w.CmdRecordControls(kAddSave).caption(), kSaveCaption);
        for (int b : {kUpdate, kDelete, kList})
            EXPECT_FALSE(w.CmdRecordControls(b).enabled());
        for (int i = 1; i < columns; ++i) {
            if (const LookupPair* l = rules.lookupOfBox(i)) {
                controls::ComboBox& combo = w.Combo1(l->combo);
                ASSERT_GT(combo.listCount(), 0);
                user.pick(combo, l->table == kOfficerTable ? "Baker" : "County Patrol");
                continue;
            }
            user.typeInto(w.TxtTable(i), typedText(def.columns[i], i));
        }
        click(w, kAddSave, {kRecordAdded});
        EXPECT_EQ(w.CmdRecordControls(kAddSave).caption(), kAddCaption);
        EXPECT_EQ(w.TxtRecCount.text(), kCountPrefix + std::to_string(before + 1));
        const std::string added = w.TxtTable(0).text();
        ASSERT_FALSE(added.empty());

        // Stored as the boxes left it (a date rewritten), lookups as the chosen row's ID.
        const Texts row = query("SELECT * FROM \"" + table + "\" WHERE rowid = " + added)[0];
        for (int i = 1; i < columns; ++i) {
            const LookupPair* l = rules.lookupOfBox(i);
            const std::string expected =
                l ? std::to_string(l->table == kOfficerTable ? baker : agency)
                  : validText(def.columns[i], i);
            EXPECT_EQ(row[static_cast<std::size_t>(i)], expected) << def.columns[i].name;
        }

        // The first text column that is no lookup, updated.
        int changed = 1;
        while (rules.lookupOfBox(changed) != nullptr)
            ++changed;
        retype(w.TxtTable(changed), "Changed");
        click(w, kUpdate, {kRecordUpdated});
        EXPECT_EQ(query("SELECT * FROM \"" + table +
                        "\" WHERE rowid = " + added)[0][static_cast<std::size_t>(changed)],
                  "Changed");

        // The moves: the new row is the last.
        click(w, kFirst);
        click(w, kLast);
        EXPECT_EQ(w.TxtTable(0).text(), added);
        click(w, kNext, {{kEndText, kEndTitle}});
        EXPECT_EQ(w.TxtTable(0).text(), added);

        click(w, kDelete, {kConfirmYes});
        EXPECT_EQ(count(table, "rowid = " + added), 0);
        EXPECT_EQ(w.TxtRecCount.text(), kCountPrefix + std::to_string(before));
    });
    if (rules.browseOnly) {
        EXPECT_EQ(query("SELECT \"Security On\" FROM TblSecurity")[0][0], "1");
    }
    EXPECT_FALSE(program().existingFrmTables()->visible());
}

std::vector<std::string> tableNames() {
    std::vector<std::string> names;
    for (const TableRules& t : allTables())
        names.emplace_back(t.name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Tables, EveryTable, ::testing::ValuesIn(tableNames()),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace reftables::testing
