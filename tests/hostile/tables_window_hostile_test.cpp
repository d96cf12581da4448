// Hostile input in the reference-table window, as the administrator, for every table of the
// Tables menu and the security row: every box of a table (its columns from the schema, its
// lookups, required boxes and key rules from the window's per-table rules) gets every hostile
// text, typed and pasted, in a new row ("&Save") and in a stored row ("&Update"); every lookup
// combo gets them too; and rows whose shown text is hostile are listed, shown and deleted. The
// window's own rules decide what a box keeps and which message a save gives; the file must then
// hold exactly that value, and no other row of any table may change.
#include "db/schema.h"
#include "platform/controls/utf8.h"
#include "platform/dao/schema_def.h"
#include "platform/runtime/dates.h"
#include "platform/runtime/text.h"
#include "reftables/input_rules.h"
#include "reftables/table_rules.h"
#include "tests/hostile/file_rows.h"
#include "tests/hostile/keyed_entry.h"
#include "tests/reftables/tables_fixture.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <string>
#include <vector>

namespace reftables::testing {
namespace {

using hostile::How;

bool isNumber(dao::FieldType t) {
    using dao::FieldType;
    return t == FieldType::Byte || t == FieldType::Integer || t == FieldType::Long ||
           t == FieldType::Single || t == FieldType::Double;
}

dao::Value validValue(const dao::ColumnDef& c, int i) {
    switch (c.type) {
    case dao::FieldType::Boolean:
        return true;
    case dao::FieldType::Double:
        return 2.5;
    default:
        return validText(c, i);
    }
}

std::string lower(std::string_view s) {
    return runtime::lcase(std::string(s));
}

class HostileTables : public TablesTest, public ::testing::WithParamInterface<std::string> {
protected:
    HostileTables()
        : table(GetParam()), rules(rulesFor(table)), def(tableDef(table)),
          columns(static_cast<int>(def.columns.size())) {}

    // Valid rows of the table written to the file; their IDs.
    std::vector<std::int32_t> addValidRows(std::size_t n) {
        Row row;
        for (int i = 1; i < columns; ++i) {
            const LookupPair* l = rules.lookupOfBox(i);
            row.push_back(l ? dao::Value{l->table == kOfficerTable ? baker : agency}
                            : validValue(def.columns[static_cast<std::size_t>(i)], i));
        }
        return addRows(table, std::vector<Row>(n, row));
    }
    std::int32_t addValidRow() { return addValidRows(1)[0]; }

    // The boxes a person types into: every column but the key and the ID boxes under combos.
    std::vector<int> typedBoxes() const {
        std::vector<int> out;
        for (int i = 1; i < columns; ++i)
            if (rules.lookupOfBox(i) == nullptr)
                out.push_back(i);
        return out;
    }

    // Fills a new row's boxes, all but `skip`, with valid values (lookups chosen).
    void typeValidRow(core::FrmTables& w, int skip) {
        for (int i = 1; i < columns; ++i) {
            if (i == skip)
                continue;
            if (const LookupPair* l = rules.lookupOfBox(i)) {
                user.pick(w.Combo1(l->combo),
                          l->table == kOfficerTable ? "Baker" : "County Patrol");
                continue;
            }
            user.typeInto(w.TxtTable(i), validText(def.columns[static_cast<std::size_t>(i)], i));
        }
    }

    // Enters the hostile text into box i, replacing what it shows, with the messages its key
    // rules give expected; returns what the box holds once left (proper case, date rules), with
    // the messages leaving it gives expected too.
    std::string enterIntoBox(core::FrmTables& w, int i, const hostile::Input& input, How how) {
        controls::TextBox& box = w.TxtTable(i);
        const std::vector<int> keys = hostile::keysOf(input, how);
        std::vector<int> kept;
        for (int cp : keys) {
            if (i == rules.flagBox && cp != '0' && cp != '1')
                host().expectMessage(kSecurityFlagText, kSecurityFlagTitle,
                                     controls::vbInformation);
            else
                kept.push_back(cp);
        }
        const std::string typed = hostile::boxTextOf(kept, box.maxLength());
        user.selectText(box, 0, controls::utf8::length(box.text()));
        if (!box.text().empty())
            user.press(controls::vbKeyDelete);
        hostile::enterText(user, input, how);
        EXPECT_EQ(host().pendingMessages(), 0);
        EXPECT_EQ(box.text(), typed);

        std::string left = i == rules.properCaseExempt ? typed : properCase(typed);
        if (isDateColumn(w.LblTable(i).caption())) {
            if (const auto date = runtime::parseDate(left))
                left = runtime::formatDate(*date);
            else if (!left.empty()) {
                host().expectMessage(kInvalidDateText, kInvalidDateTitle, controls::vbCritical);
                left.clear();
            }
        }
        return left;
    }

    // The messages a save or update of the boxes gives when box i holds `text` and the others
    // are valid; whether the row is then written.
    bool expectSaveMessages(core::FrmTables& w, int i, const std::string& text, bool update) {
        if (rules.isRequired(i) && text.empty()) {
            host().expectMessage(kMissingRequiredText, kMissingRequiredTitle,
                                 controls::vbCritical + controls::vbOKOnly);
            return false;
        }
        const dao::ColumnDef& c = def.columns[static_cast<std::size_t>(i)];
        if (c.type == dao::FieldType::Text && c.size > 0 && controls::utf8::length(text) > c.size) {
            host().expectMessage(kInvalidValueText + w.LblTable(i).caption() + ".",
                                 kInvalidValueTitle, controls::vbCritical);
            return false;
        }
        if (rules.passwordBox == i && text.empty())
            host().expectMessage(kPasswordRecommendedText, kPasswordRecommendedTitle,
                                 controls::vbCritical);
        if (update)
            host().expectMessage(kUpdatedText, kUpdatedTitle, controls::vbInformation);
        else
            host().expectMessage(kAddedText, kAddedTitle, controls::vbInformation);
        return true;
    }

    // Column i of the row with this ID, as the file holds it.
    std::string storedText(std::int32_t id, int i) {
        return query("SELECT [" + def.columns[static_cast<std::size_t>(i)].name + "] FROM \"" +
                     table + "\" WHERE rowid = " + std::to_string(id))
            .at(0)
            .at(0);
    }
    Texts storedRow(std::int32_t id) {
        const auto rows =
            query("SELECT * FROM \"" + table + "\" WHERE rowid = " + std::to_string(id));
        return rows.empty() ? Texts{} : rows[0];
    }

    // The column holds exactly what the box gave it, by the column's type.
    void expectStored(std::int32_t id, int i, const std::string& text) {
        const dao::ColumnDef& c = def.columns[static_cast<std::size_t>(i)];
        const std::string stored = storedText(id, i);
        if (c.type == dao::FieldType::Boolean)
            EXPECT_EQ(stored, runtime::leadingNumber(text) != 0 ? "1" : "0");
        else if (isNumber(c.type))
            EXPECT_DOUBLE_EQ(std::stod(stored), runtime::leadingNumber(text)) << stored;
        else
            EXPECT_EQ(stored, text);
    }

    // Whether the file changed in this table only, by `added` rows, with no row lost but the
    // one updated.
    void expectOnlyThisTable(const hostile::FileRows& before, const hostile::FileRows& after,
                             long long added, long long updated) {
        const std::vector<std::string> changed = hostile::changedTables(before, after);
        if (added == 0 && updated == 0 && changed.empty())
            return;
        EXPECT_TRUE(changed.empty() || changed == std::vector<std::string>{lower(table)});
        EXPECT_EQ(static_cast<long long>(after.at(lower(table)).size()),
                  static_cast<long long>(before.at(lower(table)).size()) + added);
        EXPECT_LE(hostile::rowsLost(before, after), updated);
    }

    std::string table;
    const TableRules& rules;
    const dao::TableDef& def;
    int columns;
};

class HostileNewRow : public HostileTables {};
class HostileUpdate : public HostileTables {};
class HostileLookup : public HostileTables {};
class HostileDelete : public HostileTables {};

// A new row with each hostile text in each box, typed and pasted: the box keeps what its rules
// let through, the save gives exactly the messages the window's rules call for, the new row
// holds the box's text, and no other row of the file changes.
TEST_P(HostileNewRow, EveryBoxStoresWhatTheWindowKept) {
    addValidRow(); // a row shown on opening sets every box's length limit
    startAsAdministrator();
    int stored = 0;
    inWindow(table, [&](core::FrmTables& w) {
        for (int i : typedBoxes()) {
            SCOPED_TRACE(w.LblTable(i).caption());
            hostile::forEveryInput([&](const hostile::Input& input, How how) {
                click(w, kAddSave);
                ASSERT_EQ(w.CmdRecordControls(kAddSave).caption(), kSaveCaption);
                typeValidRow(w, i);
                user.focus(w.TxtTable(i));
                const std::string text = enterIntoBox(w, i, input, how);
                const bool writes = expectSaveMessages(w, i, text, false);
                const hostile::FileRows before = hostile::rowsOfFile(fx.databaseFile());
                click(w, kAddSave);
                const hostile::FileRows after = hostile::rowsOfFile(fx.databaseFile());
                if (!writes) {
                    EXPECT_TRUE(hostile::changedTables(before, after).empty());
                    click(w, kLast); // leaves the new row unsaved
                    return;
                }
                ++stored;
                expectOnlyThisTable(before, after, 1, 0);
                const std::int32_t id = std::stoi(w.TxtTable(0).text());
                expectStored(id, i, text);
                const Texts row = storedRow(id);
                for (int j = 1; j < columns; ++j) {
                    if (j == i)
                        continue;
                    const LookupPair* l = rules.lookupOfBox(j);
                    EXPECT_EQ(row.at(static_cast<std::size_t>(j)),
                              l ? std::to_string(l->table == kOfficerTable ? baker : agency)
                                : validText(def.columns[static_cast<std::size_t>(j)], j))
                        << def.columns[static_cast<std::size_t>(j)].name;
                }
            });
        }
    });
    EXPECT_GT(stored, 0);
}

// A stored row updated with each hostile text in each box (typed where a keyboard can deliver
// it, else pasted; the new row above takes both ways): the same rules, the row keeps its
// ID and every other column, and the table keeps its number of rows.
TEST_P(HostileUpdate, EveryBoxOfAStoredRowTakesTheTextAsKept) {
    const std::int32_t id = rules.browseOnly ? 1 : addValidRow();
    startAsAdministrator();
    int stored = 0;
    inWindow(table, [&](core::FrmTables& w) {
        for (int i : typedBoxes()) {
            SCOPED_TRACE(w.LblTable(i).caption());
            hostile::forEveryInput(
                [&](const hostile::Input& input, How how) {
                    click(w, kLast);
                    ASSERT_EQ(w.TxtTable(0).text(), std::to_string(id));
                    const Texts rowBefore = storedRow(id);
                    user.focus(w.TxtTable(i));
                    const std::string text = enterIntoBox(w, i, input, how);
                    const bool writes = expectSaveMessages(w, i, text, true);
                    const hostile::FileRows before = hostile::rowsOfFile(fx.databaseFile());
                    click(w, kUpdate);
                    const hostile::FileRows after = hostile::rowsOfFile(fx.databaseFile());
                    if (!writes) {
                        EXPECT_TRUE(hostile::changedTables(before, after).empty());
                        return;
                    }
                    ++stored;
                    expectOnlyThisTable(before, after, 0, 1);
                    expectStored(id, i, text);
                    const Texts row = storedRow(id);
                    ASSERT_EQ(row.size(), rowBefore.size());
                    for (std::size_t j = 0; j < row.size(); ++j) {
                        if (static_cast<int>(j) != i) {
                            EXPECT_EQ(row[j], rowBefore[j]) << def.columns[j].name;
                        }
                    }
                },
                true);
        }
    });
    EXPECT_GT(stored, 0);
}

// Each hostile text typed or pasted into each lookup combo of a new row: the ID box under it
// holds an entry's ID or nothing; a required one left empty is refused with the window's
// message, and a row that is saved stores only the ID of an existing row (or the 0 that an
// empty box gives).
TEST_P(HostileLookup, EveryComboStoresOnlyAnExistingId) {
    addValidRow();
    startAsAdministrator();
    int tried = 0;
    inWindow(table, [&](core::FrmTables& w) {
        for (const LookupPair& l : rules.lookups) {
            SCOPED_TRACE("combo " + std::to_string(l.combo));
            hostile::forEveryInput([&](const hostile::Input& input, How how) {
                ++tried;
                click(w, kAddSave);
                typeValidRow(w, l.box);
                controls::ComboBox& combo = w.Combo1(l.combo);
                user.focus(combo);
                hostile::enterText(user, input, how);
                user.pressTab();
                EXPECT_EQ(host().pendingMessages(), 0);
                const std::string id = w.TxtTable(l.box).text();
                const bool writes = expectSaveMessages(w, l.box, id, false);
                const hostile::FileRows before = hostile::rowsOfFile(fx.databaseFile());
                click(w, kAddSave);
                const hostile::FileRows after = hostile::rowsOfFile(fx.databaseFile());
                if (!writes) {
                    EXPECT_TRUE(hostile::changedTables(before, after).empty());
                    click(w, kLast);
                    return;
                }
                expectOnlyThisTable(before, after, 1, 0);
                // An ID box left empty stores 0, the number an empty box gives; any other ID
                // is that of an existing row.
                const std::int32_t saved = std::stoi(w.TxtTable(0).text());
                expectStored(saved, l.box, id);
                const std::string stored = storedText(saved, l.box);
                if (!id.empty()) {
                    EXPECT_EQ(count(std::string(l.table), "rowid = " + stored), 1) << stored;
                }
            });
        }
    });
    EXPECT_GT(tried, 0);
}

// Rows whose shown text is each hostile text (written to the file as it stands, invalid UTF-8
// and all, cut to the column's size): listed, shown from the grid and deleted one by one; each
// delete removes exactly that row.
TEST_P(HostileDelete, ARowWithHostileTextIsShownAndDeleted) {
    const int shown = table == kOfficerTable ? 4 : 1;
    const std::vector<hostile::Input> inputs = hostile::inputs();
    const std::vector<std::int32_t> ids = addValidRows(inputs.size());
    // The hostile texts written in one transaction, cut to the column's size (the file holds
    // no more characters than that).
    const dao::ColumnDef& column = def.columns[static_cast<std::size_t>(shown)];
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(fx.databaseFile().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "BEGIN", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_stmt* st = nullptr;
    const std::string update =
        "UPDATE \"" + table + "\" SET [" + column.name + "] = ? WHERE rowid = ?";
    ASSERT_EQ(sqlite3_prepare_v2(db, update.c_str(), -1, &st, nullptr), SQLITE_OK);
    std::vector<std::pair<std::string, std::int32_t>> hostileRows;
    for (std::size_t n = 0; n < inputs.size(); ++n) {
        const std::string text = controls::utf8::slice(inputs[n].text, 0, column.size);
        sqlite3_bind_text(st, 1, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, 2, ids[n]);
        EXPECT_EQ(sqlite3_step(st), SQLITE_DONE) << inputs[n].name;
        sqlite3_reset(st);
        hostileRows.emplace_back(inputs[n].name, ids[n]);
    }
    sqlite3_finalize(st);
    EXPECT_EQ(sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);
    startAsAdministrator();
    inWindow(table, [&](core::FrmTables& w) {
        for (const auto& [name, id] : hostileRows) {
            SCOPED_TRACE(name);
            show(w, id);
            const hostile::FileRows before = hostile::rowsOfFile(fx.databaseFile());
            click(w, kDelete, {kConfirmYes});
            const hostile::FileRows after = hostile::rowsOfFile(fx.databaseFile());
            EXPECT_EQ(count(table, "rowid = " + std::to_string(id)), 0);
            EXPECT_EQ(hostile::changedTables(before, after),
                      std::vector<std::string>{lower(table)});
            EXPECT_EQ(after.at(lower(table)).size() + 1, before.at(lower(table)).size());
            EXPECT_EQ(hostile::rowsLost(before, after), 1);
        }
    });
}

std::vector<std::string> tableNames(bool (*wanted)(const TableRules&)) {
    std::vector<std::string> names;
    for (const TableRules& t : allTables())
        if (wanted(t))
            names.emplace_back(t.name);
    return names;
}
bool any(const TableRules&) {
    return true;
}
bool takesNewRows(const TableRules& t) {
    return !t.browseOnly;
}
bool hasLookups(const TableRules& t) {
    return !t.lookups.empty();
}
const auto kName = [](const auto& info) { return info.param; };

INSTANTIATE_TEST_SUITE_P(Tables, HostileNewRow, ::testing::ValuesIn(tableNames(takesNewRows)),
                         kName);
INSTANTIATE_TEST_SUITE_P(Tables, HostileUpdate, ::testing::ValuesIn(tableNames(any)), kName);
INSTANTIATE_TEST_SUITE_P(Tables, HostileLookup, ::testing::ValuesIn(tableNames(hasLookups)), kName);
INSTANTIATE_TEST_SUITE_P(Tables, HostileDelete, ::testing::ValuesIn(tableNames(takesNewRows)),
                         kName);

} // namespace
} // namespace reftables::testing
