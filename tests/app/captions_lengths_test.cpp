// The case form bound to the columns at start-up: the labels and check boxes captioned with the
// column names, the text boxes limited to the column sizes, by position and not by name; the
// widths of four check boxes; and each lookup combo laid exactly over its ID box.
#include "app/start_up.h"
#include "core/program_end.h"
#include "tests/app/start_up_support.h"

#include <cmath>

using namespace testsupport;

namespace {

// A length no column has, given to every box before start-up to see which keep theirs.
constexpr int kDesigned = 777;

void startUp(StartUpFixture& f) {
    for (int i = 0; i <= 59; ++i)
        f.form.Text1(i).setMaxLength(kDesigned);
    app::Start_Up(f.program(), f.form);
}

struct Bound {
    int index;
    const char* caption; // of Label1(index)
    int maxLength;       // of Text1(index)
};

// Dates, times and years are texts of their widths; numbers take their storage size (4 for a
// long integer, 8 for a double); memo columns leave the box unlimited (0). The ID boxes and
// the hidden unit of measure keep their designed length.
const Bound kBound[] = {
    {0, "CAD Number", 15},
    {1, "Date", 10},
    {2, "Start Time", 4},
    {3, "End Time", 4},
    {4, "Common Name", 50},
    {5, "Address 1", 50},
    {6, "Address 2", 50},
    {7, "Address 3", 50},
    {8, "City", 30},
    {9, "State", kDesigned},
    {10, "Zip Code", 10},
    {11, "Vehicle Year", 4},
    {12, "Make", kDesigned},
    {13, "Model", kDesigned},
    {14, "Color", kDesigned},
    {15, "Body Style", kDesigned},
    {16, "License Number", 10},
    {17, "State", kDesigned},
    {18, "License Plate Year", 4},
    {19, "VIN", 17},
    {20, "Last Name", 30},
    {21, "First Name", 30},
    {22, "Middle Initial / Name", 30},
    {23, "Date of Birth", 10},
    {24, "Drivers License Number", 20},
    {25, "State Licensed", kDesigned},
    {26, "Soc Sec", 11},
    {27, "Arresting Officer", kDesigned},
    {28, "Statute Code", kDesigned},
    {29, "Violation", kDesigned},
    {30, "Citation Number", 20},
    {31, "Name", kDesigned},
    {32, "Quantity", 8},
    {33, "Unit Of Measure", kDesigned},
    {34, "Value", 8},
    {35, "Location Found", 0},
    {36, "Paraphernalia Type", kDesigned},
    {37, "Quantity", 4},
    {38, "Value", 8},
    {39, "Location Found", 0},
    {40, "Currency Type", kDesigned},
    {41, "Quantity", 4},
    {42, "Value", 8},
    {43, "Location Found", 0},
    {44, "Item Confiscated", 100},
    {45, "Quantity", 4},
    {46, "Value", 8},
    {47, "Narrative", kDesigned}, // the narrative keeps its design
    {48, "Last Name", 30},
    {49, "First Name", 30},
    {50, "Middle Initial/Name", 30},
    {51, "Date of Birth", 10},
    {52, "Race", 20},
    {53, "Height", 10},
    {54, "Weight in Pounds", 4},
    {55, "Hair Color", 4},
    {56, "Eye Color", 4},
    {57, "Date Last Seen", 10},
    {58, "Location Last Seen", 100},
    {59, "Extra Information", 0},
};

const char* const kCheckCaptions[] = {"Scheduled Search",
                                      "Called Out Search",
                                      "Positive Indication",
                                      "Negative Indication",
                                      "Positive Search",
                                      "Negative Search",
                                      "Male",
                                      "Female",
                                      "Arrested / Yes",
                                      "Arrested / No",
                                      "Sex / Male",
                                      "Sex / Female"};

} // namespace

TEST(CaptionsAndLengths, LabelsCheckBoxesAndLengthsComeFromTheColumns) {
    StartUpFixture f;
    startUp(f);
    for (const Bound& b : kBound) {
        SCOPED_TRACE(b.index);
        EXPECT_EQ(f.form.Label1(b.index).caption(), b.caption);
        EXPECT_EQ(f.form.Text1(b.index).maxLength(), b.maxLength);
    }
    for (int i = 0; i <= 11; ++i)
        EXPECT_EQ(f.form.Check1(i).caption(), kCheckCaptions[i]) << i;

    // What a person meets: a memo box takes any length, a CAD number no more than 15.
    f.form.show();
    controls::User user(f.program().screen());
    f.form.SSTab1.setVisible(true);
    f.form.Frame1.setVisible(false);
    f.form.Text1(0).setFocus();
    user.type(std::string(20, '7'));
    EXPECT_EQ(f.form.Text1(0).text(), std::string(15, '7'));
    f.form.SSTab1.setTab(4);
    f.form.Text1(35).setFocus();
    user.type(std::string(300, 'x'));
    EXPECT_EQ(f.form.Text1(35).text().size(), 300u);
}

// Matched by position: renamed and resized columns show their new names and sizes, and the
// check box above the arrest pair follows a longer name with its right edge in line.
TEST(CaptionsAndLengths, RenamedOrResizedColumnsAreShownByTheirPosition) {
    dao::SchemaDef schema = db::trelmorSchema();
    auto& vehicle = tableOf(schema, "TblVehicleInfo").columns;
    vehicle[9].name = "Plate Year";
    vehicle[9].size = 6;
    tableOf(schema, "TblGeneralInfo").columns[2].name = "date of case";
    tableOf(schema, "TblSuspectInfo").columns[9].name = "Male Suspect In This Case";
    auto& drug = tableOf(schema, "TblDrugInfo").columns;
    drug[6].type = dao::FieldType::Text;
    drug[6].size = 25;
    StartUpFixture f(schema);
    const float designLeft = f.form.Check1(8).left();
    startUp(f);

    EXPECT_EQ(f.form.Label1(18).caption(), "Plate Year");
    EXPECT_EQ(f.form.Text1(18).maxLength(), 6);
    EXPECT_EQ(f.form.Label1(1).caption(), "date of case");
    EXPECT_EQ(f.form.Text1(35).maxLength(), 25);
    const controls::CheckBox& male = f.form.Check1(6);
    const controls::CheckBox& arrested = f.form.Check1(8);
    EXPECT_EQ(male.caption(), "Male Suspect In This Case");
    EXPECT_FLOAT_EQ(male.width(), f.form.textWidth("Male Suspect In This Case") + 300);
    EXPECT_LT(male.left(), designLeft); // wider than the box below: moved left
    EXPECT_NEAR(male.left() + male.width(), arrested.left() + arrested.width(), 0.5);
}

// Four check boxes are as wide as their captions and the box; the male box moves so that its
// right edge lines up with the arrested box below it. The others keep their design.
TEST(CaptionsAndLengths, CheckBoxWidthsFollowTheirCaptions) {
    StartUpFixture f;
    struct Geometry {
        float left, width;
    };
    std::vector<Geometry> design;
    for (int i = 0; i <= 11; ++i)
        design.push_back({f.form.Check1(i).left(), f.form.Check1(i).width()});
    ASSERT_EQ(f.form.Check1(6).left(), f.form.Check1(8).left());
    startUp(f);

    const struct {
        int index;
        const char* caption;
    } widened[] = {{6, "Male"}, {8, "Arrested / Yes"}, {10, "Sex / Male"}, {11, "Sex / Female"}};
    for (const auto& w : widened)
        EXPECT_FLOAT_EQ(f.form.Check1(w.index).width(), f.form.textWidth(w.caption) + 300)
            << w.index;
    const controls::CheckBox& male = f.form.Check1(6);
    const controls::CheckBox& arrested = f.form.Check1(8);
    EXPECT_FLOAT_EQ(male.left(), design[6].left + std::nearbyint(arrested.width() - male.width()));
    EXPECT_NEAR(male.left() + male.width(), arrested.left() + arrested.width(), 0.5);
    for (int i : {0, 1, 2, 3, 4, 5, 7, 9}) {
        EXPECT_EQ(f.form.Check1(i).width(), design[static_cast<std::size_t>(i)].width) << i;
        EXPECT_EQ(f.form.Check1(i).left(), design[static_cast<std::size_t>(i)].left) << i;
    }
    for (int i : {8, 10, 11})
        EXPECT_EQ(f.form.Check1(i).left(), design[static_cast<std::size_t>(i)].left) << i;
}

// Whatever their design places, the lookup combos end exactly over their ID boxes (Left, Top,
// Width; the height is their own), in front of them and shown; the unit-of-measure combo is
// hidden.
TEST(LookupOverlay, EachComboLiesExactlyOverItsIdBox) {
    StartUpFixture f;
    const std::pair<int, int> pairs[] = {{1, 12},  {2, 13},  {3, 14}, {4, 15},  {5, 17},
                                         {6, 25},  {7, 27},  {8, 28}, {9, 29},  {10, 31},
                                         {12, 36}, {13, 40}, {14, 9}, {16, 55}, {17, 56}};
    for (auto [combo, box] : pairs) {
        f.form.Combo1(combo).move(11, 22, 333, 444);
        f.form.Combo1(combo).setVisible(false);
        f.form.Text1(box).zOrder(0); // the box in front before start-up
    }
    f.form.Combo1(11).setVisible(true);
    startUp(f);

    for (auto [combo, box] : pairs) {
        SCOPED_TRACE("Combo1(" + std::to_string(combo) + ")");
        const controls::ComboBox& c = f.form.Combo1(combo);
        const controls::TextBox& t = f.form.Text1(box);
        EXPECT_EQ(c.container(), t.container());
        EXPECT_EQ(c.containerTab(), t.containerTab());
        EXPECT_EQ(c.left(), t.left());
        EXPECT_EQ(c.top(), t.top());
        EXPECT_EQ(c.width(), t.width());
        EXPECT_EQ(c.height(), 444);
        EXPECT_GT(c.zValue(), t.zValue());
        EXPECT_TRUE(c.visible());
    }
    EXPECT_FALSE(f.form.Combo1(11).visible());
    EXPECT_TRUE(f.form.Combo1(15).visible());
}
