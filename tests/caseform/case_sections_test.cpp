// The table of case sections against what it describes: the tables, columns and reference tables
// the database declares; the controls of the main window, each field shown by exactly one column
// on the tab that holds it; the required marks; and its look-ups by name, tab and control.
#include "caseform/case_sections.h"
#include "core/frm_main.h"
#include "core/program.h"
#include "db/schema.h"
#include "platform/controls/scripted_host.h"
#include "platform/runtime/text.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using caseform::Array;
using caseform::CaseColumn;
using caseform::Kind;
using caseform::kSections;
using caseform::Section;
using caseform::SectionDef;

// Returns the schema's table whose name matches ignoring case, so a section's table name and open
// name resolve to the same entry even when their case differs. It returns null when nothing
// matches, which the callers turn into assertion failures.
const dao::TableDef* declaredTable(std::string_view name) {
    for (const dao::TableDef& t : db::trelmorSchema())
        if (runtime::equalsNoCase(t.name, name))
            return &t;
    return nullptr;
}

// What the database must declare for a column of each kind.
bool declaredAs(Kind kind, const dao::ColumnDef& c) {
    using dao::FieldType;
    // Date, time, year and flag columns are all text and are told apart only by their declared
    // size. A text column of another size passes as Kind::Text but fails for those four kinds.
    const bool text = c.type == FieldType::Text;
    switch (kind) {
    case Kind::Key:
        // A key must be an auto-numbered Long. The four ID kinds below share the Long type but
        // must not be auto-numbered, so a key listed under an ID kind, or the reverse, fails.
        return c.type == FieldType::Long && c.autoNumber;
    case Kind::ReportId:
    case Kind::CanineId:
    case Kind::LookupId:
    case Kind::ListId:
        return c.type == FieldType::Long && !c.autoNumber;
    case Kind::Text:
        return text;
    case Kind::LongText:
        return c.type == FieldType::Memo;
    case Kind::Date:
        return text && c.size == db::kDateTextSize;
    case Kind::Time:
        return text && c.size == db::kTimeTextSize;
    case Kind::Year:
        return text && c.size == db::kYearTextSize;
    case Kind::Flag:
        return text && c.size == 1;
    case Kind::Number:
        // Number accepts either Long or Double, while Money accepts only Double.
        return c.type == FieldType::Long || c.type == FieldType::Double;
    case Kind::Money:
        return c.type == FieldType::Double;
    }
    // Reached only by a kind outside the listed enumerators, which then never counts as declared.
    return false;
}

// Every section must resolve to a declared table under both its table name and the name it is
// opened under. It must have as many columns as that table, and each column's position must name a
// declared column with the same name and a compatible type.
TEST(CaseSections, MatchTheTablesColumnsAndReferenceTablesTheDatabaseDeclares) {
    std::set<std::string> sectionTables;
    for (const SectionDef& s : kSections) {
        SCOPED_TRACE(std::string(s.table));
        const dao::TableDef* table = declaredTable(s.table);
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(declaredTable(s.openName), table);
        // Names are upper-cased before going into the set, so two sections naming one table in
        // different case count once. The size check after the loop then catches sections that
        // share a table.
        sectionTables.insert(runtime::ucase(table->name));
        // An assertion rather than an expectation, because the positions below index the declared
        // columns and a count mismatch must stop before indexing.
        ASSERT_EQ(s.columns.size(), table->columns.size());
        for (const CaseColumn& c : s.columns) {
            SCOPED_TRACE(std::string(c.name));
            // The declared column is found by the stored position, not by the column's order in
            // the section.
            const dao::ColumnDef& declared = table->columns[static_cast<std::size_t>(c.position)];
            EXPECT_EQ(c.name, declared.name);
            EXPECT_TRUE(declaredAs(c.kind, declared));
            if (!c.reference.empty()) {
                const dao::TableDef* reference = declaredTable(c.reference);
                ASSERT_NE(reference, nullptr) << c.reference;
                // The lookup above ignores case, so this comparison separately requires the
                // schema's exact spelling.
                EXPECT_EQ(reference->name, c.reference) << "named as the program opens it";
                // at(0) throws instead of reading past a reference table that declares no columns.
                EXPECT_TRUE(reference->columns.at(0).autoNumber) << "its rows' IDs";
            }
        }
    }
    EXPECT_EQ(sectionTables.size(), caseform::kSectionCount);
    // No table of the database that belongs to a case is left out.
    for (const dao::TableDef& t : db::trelmorSchema()) {
        // A table belongs to a case when its second column is "Report ID". Each such table must be
        // among the section tables.
        if (t.columns.size() > 1 && t.columns[1].name == "Report ID") {
            EXPECT_EQ(sectionTables.count(runtime::ucase(t.name)), 1u) << t.name;
        }
    }
}

// The main window as designed, before start-up.
class CaseSectionsOnTheForm : public ::testing::Test {
protected:
    // Runs after every test of this fixture, so expectations left unmet in the scripted host fail
    // the test.
    void TearDown() override { EXPECT_NO_THROW(host.verify()); }

    // The tab a control lies on, through the frames that hold it; -1 for none.
    int tabOf(const controls::Control& c) {
        // Climbs through frames until reaching a control held directly by SSTab1, or one with no
        // container. For example, a box in a frame placed on tab 2 climbs to the frame, whose
        // containerTab() gives 2.
        const controls::Control* x = &c;
        while (x->container() != nullptr && x->container() != &form.SSTab1)
            x = x->container();
        return x->container() == &form.SSTab1 ? x->containerTab() : -1;
    }

    // Declaration order is construction order: program takes host, and form takes program and its
    // screen, so each is built after what it uses.
    controls::ScriptedHost host;
    core::Program program{host, std::filesystem::temp_directory_path()};
    core::FrmMain form{program, program.screen()};
};

TEST_F(CaseSectionsOnTheForm, EachFieldOfTheCaseFormShowsExactlyOneColumnOnItsTab) {
    // A missing key means no column shows that control.
    std::map<int, int> boxes, checks, lists, combos; // index -> columns showing it
    std::map<int, int> pairs;                        // combo -> ID box
    for (const SectionDef& s : kSections) {
        // The form's caption is upper-cased but the table's is not, so each table caption must be
        // stored in upper case.
        EXPECT_EQ(runtime::ucase(form.SSTab1.tabCaption(s.tab.number)), s.tab.caption);
        for (const CaseColumn& c : s.columns) {
            SCOPED_TRACE(std::string(s.table) + "." + std::string(c.name));
            const caseform::Field& f = c.field;
            switch (f.array) {
            case Array::None:
                // A column without a control is skipped; continue moves on to the next column, not
                // just out of the switch.
                continue;
            case Array::Text1: {
                ++boxes[f.index];
                const controls::TextBox& box = form.Text1(f.index);
                EXPECT_EQ(tabOf(box), s.tab.number);
                EXPECT_EQ(box.multiLine(), c.kind == Kind::LongText);
                EXPECT_EQ(box.visible(), !c.has(caseform::HiddenUnderEmptyCombo));
                // A negative combo means the box has none. If two boxes claim one combo, pairs
                // keeps only the last, and the combo counts at the end catch it.
                if (f.combo >= 0) {
                    ++combos[f.combo];
                    pairs[f.combo] = f.index;
                    EXPECT_EQ(tabOf(form.Combo1(f.combo)), s.tab.number);
                }
                break;
            }
            case Array::Check1:
                ++checks[f.index];
                EXPECT_EQ(tabOf(form.Check1(f.index)), s.tab.number);
                break;
            case Array::List1:
                ++lists[f.index];
                EXPECT_EQ(tabOf(form.List1(f.index)), s.tab.number);
                // A section's list() must equal the list index of each of its list-backed columns.
                EXPECT_EQ(s.list(), f.index);
                break;
            }
        }
    }
    // Checks both directions. Every index from first to last must be shown exactly once, and no
    // shown index may fall outside that range. A Text1 index shown by two columns counts 2 and
    // fails; an index beyond last fails the second loop.
    const auto expectEachOnce = [](const std::map<int, int>& shown, int first, int last,
                                   const char* array) {
        for (int i = first; i <= last; ++i)
            EXPECT_EQ(shown.count(i) ? shown.at(i) : 0, 1) << array << "(" << i << ")";
        for (const auto& [index, count] : shown)
            EXPECT_TRUE(index >= first && index <= last) << array << "(" << index << ")";
    };
    expectEachOnce(boxes, 0, 59, "Text1");
    expectEachOnce(checks, 0, 11, "Check1");
    expectEachOnce(lists, 0, 8, "List1");
    // Every lookup combo over its ID box; the canine list (0) and the case picker (15) are
    // outside the case's columns.
    EXPECT_EQ(pairs, (std::map<int, int>{{1, 12},
                                         {2, 13},
                                         {3, 14},
                                         {4, 15},
                                         {5, 17},
                                         {6, 25},
                                         {7, 27},
                                         {8, 28},
                                         {9, 29},
                                         {10, 31},
                                         {11, 33},
                                         {12, 36},
                                         {13, 40},
                                         {14, 9},
                                         {16, 55},
                                         {17, 56}}));
    // Catches combos that the pairs map collapsed to one entry.
    for (const auto& [combo, count] : combos)
        EXPECT_EQ(count, 1) << "Combo1(" << combo << ")";
}

TEST_F(CaseSectionsOnTheForm, RequiredMarksAreTheFieldsStartUpMakesYellowAndTheYellowLists) {
    std::set<int> boxes, combos, lists;
    for (const SectionDef& s : kSections)
        for (const CaseColumn& c : s.columns) {
            if (!c.required())
                continue;
            // A required column may not be a check box.
            EXPECT_NE(c.field.array, Array::Check1) << c.name;
            if (c.field.array == Array::Text1)
                boxes.insert(c.field.index);
            // A required column's combo is collected whatever array its field uses.
            if (c.field.combo >= 0)
                combos.insert(c.field.combo);
            if (c.field.array == Array::List1)
                lists.insert(c.field.index);
        }
    EXPECT_EQ(boxes, (std::set<int>{0,  1,  2,  3,  4,  9,  12, 13, 14, 15, 17, 20, 21,
                                    25, 27, 28, 29, 31, 36, 40, 44, 48, 49, 55, 56}));
    EXPECT_EQ(combos, (std::set<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 12, 13, 14, 16, 17}));
    // The lists are yellow from design.
    std::set<int> yellow;
    // Read from the form as designed, since the fixture builds it without running start-up.
    for (int i = 0; i <= 8; ++i)
        if (form.List1(i).backColor() == controls::kYellow)
            yellow.insert(i);
    // The required lists must be exactly the yellow ones.
    EXPECT_EQ(lists, yellow);
    EXPECT_EQ(lists, (std::set<int>{0, 1}));
}

// Where showing a column differs from storing it, by the boxes and check boxes it concerns.
TEST(CaseSections, ShowingDiffersFromStoringForTheMarkedColumnsOnly) {
    struct Marked {
        std::set<int> boxes, checks;
    };
    const std::map<caseform::Trait, Marked> expected = {
        {caseform::HiddenUnderEmptyCombo, {{33}, {}}},
        {caseform::ShownUnformatted, {{46}, {}}},
        {caseform::ZeroedBeforeShown, {{}, {6, 7, 8, 9, 10, 11}}},
    };
    for (const auto& [trait, marked] : expected) {
        // The trait is cast so that SCOPED_TRACE prints it as a number.
        SCOPED_TRACE(static_cast<unsigned>(trait));
        Marked found;
        for (const SectionDef& s : kSections)
            for (const CaseColumn& c : s.columns)
                if (c.has(trait))
                    (c.field.array == Array::Check1 ? found.checks : found.boxes)
                        .insert(c.field.index);
        // Set equality fails on both a missing mark and an extra one.
        EXPECT_EQ(found.boxes, marked.boxes);
        EXPECT_EQ(found.checks, marked.checks);
    }
}

// Found when compiling: the hidden unit-of-measure box is the only non-lookup under a combo.
static_assert(caseform::columnOfCombo1(11).column->has(caseform::HiddenUnderEmptyCombo));
// These asserts are checked at compile time, so a table change that breaks them stops the build.
// The box and the combo paired over it must resolve to one column.
static_assert(caseform::columnOfText1(9).column == caseform::columnOfCombo1(14).column);
// A name look-up within a section yields the column's field, compared here with textBox(34).
static_assert(caseform::column(Section::DrugInfo, "Value").field == caseform::textBox(34));

TEST(CaseSections, AreFoundByTableNameTabAndControl) {
    const struct {
        const char* name;
        const SectionDef* found;
    } byName[] = {
        {"tblVehicleinfo", &caseform::sectionDef(Section::VehicleInfo)},
        {"TblVehicleInfo", &caseform::sectionDef(Section::VehicleInfo)},
        {"TBLNARRATIVEINFO", &caseform::sectionDef(Section::NarrativeInfo)},
        {"tblparaphernaliainfo", &caseform::sectionDef(Section::ParaphernaliaInfo)},
        {"RsVehicleInfo", nullptr}, // a record set's name is no table's
        {"TblVehicle", nullptr},
        {"TblState", nullptr}, // a reference table
        {"", nullptr},
    };
    // The pointer is compared, so findSection must return the entry in the table itself, not a
    // copy.
    for (const auto& c : byName)
        EXPECT_EQ(caseform::findSection(c.name), c.found) << c.name;

    // The section order that sectionsOfTab gives is kept, so the vectors below also check order.
    const auto sectionsOf = [](std::string_view caption) {
        std::vector<Section> r;
        for (const SectionDef& s : caseform::sectionsOfTab(caption))
            r.push_back(s.section);
        return r;
    };
    // The captions "Main", "NARRATIVE" and "conditions" show that matching a tab ignores case.
    EXPECT_EQ(sectionsOf("Main"),
              (std::vector<Section>{Section::GeneralInfo, Section::ActivityInfo,
                                    Section::AgencyInfo, Section::LocationInfo}));
    EXPECT_EQ(sectionsOf("Missing Person"), std::vector<Section>{Section::MissingPersonInfo});
    EXPECT_EQ(sectionsOf("NARRATIVE"), std::vector<Section>{Section::NarrativeInfo});
    EXPECT_TRUE(sectionsOf("Vehicles").empty());
    EXPECT_TRUE(sectionsOf("").empty());
    std::vector<int> conditionLists;
    for (const SectionDef& s : caseform::sectionsOfTab("conditions")) {
        // Every section on the conditions tab stores one row per ticked entry, and their lists
        // come out in table order.
        EXPECT_EQ(s.rows, caseform::Rows::PerTickedEntry);
        conditionLists.push_back(s.list());
    }
    EXPECT_EQ(conditionLists, (std::vector<int>{5, 3, 4, 2, 6, 7, 8}));
    // A section is alone on its tab exactly when it allows any number of rows.
    for (const SectionDef& s : kSections)
        EXPECT_EQ(caseform::sectionsOfTab(s.tab.caption).size() == 1, s.rows == caseform::Rows::Any)
            << s.table << ": a tab of its own for each section of any number of rows";

    const struct {
        caseform::ColumnAt at;
        Section section;
        std::string_view column;
    } byControl[] = {
        {caseform::columnOfText1(0), Section::GeneralInfo, "CAD Number"},
        {caseform::columnOfText1(27), Section::SuspectInfo, "Arresting Officer"},
        {caseform::columnOfCombo1(7), Section::SuspectInfo, "Arresting Officer"},
        {caseform::columnOfCheck1(9), Section::SuspectInfo, "Arrested / No"},
        {caseform::columnOfCheck1(11), Section::MissingPersonInfo, "Sex / Female"},
        {caseform::columnOfList1(0), Section::AgencyInfo, "Agency ID"},
        {caseform::columnOfList1(8), Section::WindTypeInfo, "Wind Type ID"},
        {caseform::columnOfText1(47), Section::NarrativeInfo, "Narrative"},
    };
    for (const auto& c : byControl) {
        // ColumnAt converts to true only when found; the assertion stops before section and column
        // are dereferenced.
        ASSERT_TRUE(c.at) << c.column;
        EXPECT_EQ(c.at.section->section, c.section) << c.column;
        EXPECT_EQ(c.at.column->name, c.column);
    }
    // Controls past either end of their arrays, and combos 0 and 15, which show no case column,
    // must all give an empty result.
    for (const caseform::ColumnAt none :
         {caseform::columnOfText1(60), caseform::columnOfText1(-1), caseform::columnOfCombo1(0),
          caseform::columnOfCombo1(15), caseform::columnOfCheck1(12), caseform::columnOfList1(9)})
        EXPECT_FALSE(none);
}

} // namespace
