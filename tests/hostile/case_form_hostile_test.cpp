// Hostile input in every box of the case form: each text box a case's sections come from (taken
// from the sections table, none listed by hand) and each lookup combo gets every hostile text,
// typed key by key and pasted, and the row is saved with the record bar. Nothing may show a
// critical message or an SQL error; a text stored is exactly what the box's filters let
// through; no row the save was not about changes, in any table of the file.
#include "tests/caseform/record_bar_fixture.h"
#include "tests/casestore/section_rows.h"
#include "tests/hostile/file_rows.h"
#include "tests/hostile/hostile_inputs.h"

#include "platform/runtime/text.h"

#include <algorithm>

using namespace caseform;
using namespace caseform::testing;
using caseform::Array;
using caseform::CaseColumn;
using caseform::Kind;
using caseform::sectionDef;
using caseform::SectionDef;

namespace {

enum class How { Typed, Pasted };

// A box of the case form and the column it is saved to.
struct Target {
    const SectionDef* section;
    const CaseColumn* column;
};

bool isFreeText(const CaseColumn& c) {
    return c.field.array == Array::Text1 && c.field.combo < 0 &&
           (c.kind == Kind::Text || c.kind == Kind::LongText);
}

class HostileCaseForm : public RecordBarFixture {
protected:
    HostileCaseForm() { fx.host.answerUnscriptedMessages(controls::vbOK); }

    std::vector<casestore::testing::SectionRows> rows() {
        return casestore::testing::rowsOfEverySection(ohio, baker, violations[1]);
    }

    // The messages shown since `from` that a user must never see: the critical error that ends
    // the program, and any that speaks of SQL. (The program's own refusals are fine.)
    std::vector<std::string> badMessagesSince(std::size_t from) {
        std::vector<std::string> out;
        const auto& log = fx.host.messages();
        for (std::size_t i = from; i < log.size(); ++i) {
            const std::string& t = log[i].text;
            if (t.find("going to terminate") != std::string::npos ||
                log[i].title == core::kCriticalTitle || t.find("SQL") != std::string::npos ||
                t.find("syntax") != std::string::npos || t.find("no such") != std::string::npos)
                out.push_back(log[i].title + ": " + t);
        }
        return out;
    }

    // A valid row typed on its tab, each lookup combo set to the entry of its box's ID as a
    // click on the entry does.
    void typeValid(const casestore::testing::SectionRows& valid) {
        type(valid.row);
        for (const CaseColumn& c : sectionDef(valid.section).columns) {
            if (c.kind != Kind::LookupId || c.field.combo < 0)
                continue;
            controls::ComboBox& combo = main().Combo1(c.field.combo);
            const std::string id = main().Text1(c.field.index).text();
            for (int i = 0; i < combo.listCount(); ++i)
                if (std::to_string(combo.itemData(i)) == id) {
                    user.pick(combo, i);
                    break;
                }
        }
    }

    // Puts the text into the focused box as a person would.
    void enter(controls::Control& box, const hostile::Input& input, How how) {
        user.focus(box);
        if (how == How::Typed)
            user.type(input.text);
        else
            user.paste(input.text);
    }

    // What a text column holds for the newest row of its section in the loaded case; "<none>"
    // when the section has no row.
    std::string storedText(const Target& t) {
        const std::string key =
            t.section->section == caseform::Section::GeneralInfo ? "Record ID" : "Report ID";
        sqlite3* file = nullptr;
        sqlite3_open_v2(fx.databaseFile().c_str(), &file, SQLITE_OPEN_READONLY, nullptr);
        const std::string sql = "SELECT [" + std::string(t.column->name) + "] FROM " +
                                std::string(t.section->openName) + " WHERE [" + key +
                                "] = ? ORDER BY rowid DESC LIMIT 1";
        sqlite3_stmt* st = nullptr;
        sqlite3_prepare_v2(file, sql.c_str(), -1, &st, nullptr);
        sqlite3_bind_int(st, 1, store().CurrentReportID);
        std::string out = "<none>";
        if (sqlite3_step(st) == SQLITE_ROW)
            out = sqlite3_column_type(st, 0) == SQLITE_NULL
                      ? std::string()
                      : std::string(reinterpret_cast<const char*>(sqlite3_column_blob(st, 0)),
                                    static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
        sqlite3_finalize(st);
        sqlite3_close(file);
        return out;
    }

    // Runs `entry` once for every column of `sections` that `wanted` picks, every hostile text
    // and both ways of entering it (invalid UTF-8 only by paste), with a trace naming them.
    template <class Entry>
    void forEveryEntry(const std::vector<caseform::Section>& sections,
                       bool (*wanted)(const CaseColumn&), Entry entry) {
        for (const caseform::Section s : sections) {
            const SectionDef& section = sectionDef(s);
            for (const CaseColumn& column : section.columns) {
                if (!wanted(column))
                    continue;
                for (const hostile::Input& input : hostile::inputs())
                    for (How how : {How::Typed, How::Pasted}) {
                        if (how == How::Typed && !input.typeable)
                            continue;
                        SCOPED_TRACE(std::string(section.recordset) + " " +
                                     std::string(column.name) + ", " + input.name +
                                     (how == How::Typed ? ", typed" : ", pasted"));
                        entry(section, column, input, how);
                    }
            }
        }
    }

    // The text a box holds after the hostile text went in, as its column stores it.
    std::string enterInto(const CaseColumn& column, const hostile::Input& input, How how) {
        controls::TextBox& box = main().Text1(column.field.index);
        box.setText("");
        enter(box, input, how);
        return column.has(caseform::Trimmed) ? runtime::trim(box.text()) : box.text();
    }

    // "&Save" clicked, with the file read before and after: no message a user must never see,
    // no row changed or lost. Returns the snapshots, and whether the save was refused (the bar
    // still adding; then nothing changed and a message said why).
    struct Saved {
        hostile::FileRows before, after;
        bool refused = false;
    };
    Saved save() {
        Saved out;
        const std::size_t shown = fx.host.messages().size();
        out.before = hostile::rowsOfFile(fx.databaseFile());
        click(core::kAddSaveButton);
        out.after = hostile::rowsOfFile(fx.databaseFile());
        EXPECT_EQ(badMessagesSince(shown), std::vector<std::string>{});
        EXPECT_EQ(hostile::rowsLost(out.before, out.after), 0);
        out.refused = adding();
        if (out.refused) {
            EXPECT_TRUE(hostile::changedTables(out.before, out.after).empty());
            EXPECT_GT(fx.host.messages().size(), shown);
        }
        return out;
    }
    bool adding() { return bar(core::kAddSaveButton).caption() == kSaveCaption; }

    static std::vector<caseform::Section> rowSections() {
        return {caseform::Section::VehicleInfo,     caseform::Section::SuspectInfo,
                caseform::Section::DrugInfo,        caseform::Section::ParaphernaliaInfo,
                caseform::Section::CurrencyInfo,    caseform::Section::NarrativeInfo,
                caseform::Section::ConfiscatedInfo, caseform::Section::MissingPersonInfo};
    }
    const casestore::testing::SectionRows& validRow(caseform::Section s) {
        valid_ = rows();
        for (const auto& r : valid_)
            if (r.section == s)
                return r;
        throw std::logic_error("no valid row");
    }

private:
    std::vector<casestore::testing::SectionRows> valid_;
};

bool isLookupCombo(const CaseColumn& c) {
    return c.kind == Kind::LookupId && c.field.combo >= 0;
}

} // namespace

// Every free-text box of the row sections, every hostile text, typed and pasted: the new row
// holds exactly the box's text (trimmed where the column trims), only that section's table
// gains a row, and nothing else in the file changes.
TEST_F(HostileCaseForm, EveryFreeTextBoxOfTheRowSectionsStoresWhatItsFiltersLetThrough) {
    openCase();
    ASSERT_TRUE(store().CaseLoaded);
    int stored = 0;
    forEveryEntry(rowSections(), isFreeText,
                  [&](const SectionDef& section, const CaseColumn& column,
                      const hostile::Input& input, How how) {
                      clickTab(section.tab.number);
                      click(core::kAddSaveButton);
                      ASSERT_TRUE(adding());
                      typeValid(validRow(section.section));
                      const std::string expected = enterInto(column, input, how);
                      const Saved saved = save();
                      if (saved.refused) {
                          click(core::kCancelCloseButton);
                          return;
                      }
                      ++stored;
                      const std::string table = runtime::lcase(section.openName);
                      EXPECT_EQ(hostile::changedTables(saved.before, saved.after),
                                std::vector<std::string>{table});
                      EXPECT_EQ(saved.after.at(table).size(), saved.before.at(table).size() + 1);
                      EXPECT_EQ(storedText({&section, &column}), expected);
                  });
    EXPECT_GT(stored, 100);
}

// The main tab: a new case with each hostile text in each of its free-text boxes (the CAD number
// among them), saved, then opened again from the case picker: the boxes show what was stored.
TEST_F(HostileCaseForm, EveryFreeTextBoxOfTheMainTabSavesAndReopensAsStored) {
    int serial = 0;
    int stored = 0;
    forEveryEntry({caseform::Section::GeneralInfo, caseform::Section::LocationInfo}, isFreeText,
                  [&](const SectionDef& section, const CaseColumn& column,
                      const hostile::Input& input, How how) {
                      const std::string cad = "H-" + std::to_string(++serial);
                      clickTab(0);
                      if (!adding())
                          click(core::kAddSaveButton);
                      ASSERT_TRUE(adding());
                      type(mainTab(cad));
                      tickFirst(0);
                      tickFirst(1);
                      const std::string expected = enterInto(column, input, how);
                      const std::string caseNumber = column.field.index == 0 ? expected : cad;
                      const Saved saved = save();
                      if (saved.refused) {
                          click(core::kCancelCloseButton);
                          return;
                      }
                      ASSERT_TRUE(store().CaseLoaded);
                      ++stored;
                      EXPECT_EQ(storedText({&section, &column}), expected);
                      // Closed, then opened again from the picker by its CAD number.
                      click(core::kCancelCloseButton);
                      openFromPicker(caseNumber);
                      ASSERT_TRUE(store().CaseLoaded);
                      EXPECT_EQ(main().Text1(column.field.index).text(), expected);
                      click(core::kCancelCloseButton);
                  });
    EXPECT_GT(stored, 50);
}

// Every lookup combo of the row sections: a hostile text typed or pasted into the combo itself
// never ends in a critical message or an SQL error, and a save stores only IDs of existing rows.
TEST_F(HostileCaseForm, HostileTextInEveryLookupComboStoresNoIdThatIsNotThere) {
    openCase();
    ASSERT_TRUE(store().CaseLoaded);
    forEveryEntry(rowSections(), isLookupCombo,
                  [&](const SectionDef& section, const CaseColumn& column,
                      const hostile::Input& input, How how) {
                      clickTab(section.tab.number);
                      click(core::kAddSaveButton);
                      typeValid(validRow(section.section));
                      enter(main().Combo1(column.field.combo), input, how);
                      user.pressTab();
                      const Saved saved = save();
                      if (saved.refused) {
                          click(core::kCancelCloseButton);
                          return;
                      }
                      const std::string id = storedText({&section, &column});
                      if (!id.empty()) {
                          EXPECT_EQ(scalar("SELECT COUNT(*) FROM " + std::string(column.reference) +
                                               " WHERE rowid = CAST(? AS INTEGER)",
                                           id),
                                    1)
                              << "stored ID " << id;
                      }
                  });
}
