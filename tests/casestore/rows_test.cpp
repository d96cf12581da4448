// The case store's rows without the window: a row of values written by the saver is the row the
// store gives back and the file holds, and condition IDs written are the IDs read again; nothing
// of the case form changes on the way.
#include "casestore/case_opening.h"
#include "casestore/rows.h"
#include "tests/casestore/case_store_fixture.h"

using namespace casestore;
using namespace casestore::testing;

namespace {

// Calls the store's savers directly with a Row of values instead of typing into the window;
// shown() snapshots the form so a test can check that the form was left as it was.
class StoreRows : public CaseStoreFixture {
protected:
    // What the form shows, to see that the store leaves it alone.
    std::vector<std::string> shown() {
        // The position label comes first, then each Text1 box in the order indexes() gives them.
        std::vector<std::string> texts{main().Text2.text()};
        for (int i : main().Text1.indexes())
            texts.push_back(main().Text1(i).text());
        return texts;
    }
    // Columns 0 and 1 are left as emptyRow gives them. The test takes the record ID from the file
    // and the report ID from the open case.
    Row vehicleRow(const std::string& vin, std::int32_t make) {
        Row row = emptyRow(Section::VehicleInfo);
        row[2] = std::string("1999");
        row[3] = make;
        row[4] = std::int32_t{1};
        row[5] = std::int32_t{2};
        row[6] = std::int32_t{1};
        row[7] = std::string("XYZ 1");
        row[8] = oregon;
        row[9] = std::string("2020");
        row[10] = vin;
        return row;
    }
};

TEST_F(StoreRows, ARowWrittenIsTheRowGivenBackAndStored) {
    // Opening the case row and its sections and setting CaseLoaded come before any save; the
    // second test shows that saves fail without them.
    ASSERT_TRUE(Open_Case_Row(program(), caseform::testing::kCaseNumber));
    Open_Case_Sections(program());
    store().CaseLoaded = true;
    const std::vector<std::string> before = shown();
    dao::Recordset& vehicles = store().rs(Section::VehicleInfo);
    const struct {
        int mode;
        std::string vin;
        std::int32_t make;
        long rows;
    } cases[] = {{kAddMode, "1FTRX18W1XKA12345", 2, 4}, {kUpdateMode, "' OR 1=1 --", 1, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        const Row row = vehicleRow(c.vin, c.make);
        ASSERT_TRUE(Save_Section_Row(program(), Section::VehicleInfo, c.mode, row));
        Row expected = row;
        // Both IDs are copied into the expected row, so the whole-row comparison checks only the
        // values the saver was given.
        expected[1] = store().CurrentReportID;
        const Row given = currentRow(vehicles, Section::VehicleInfo);
        expected[0] = given[0];
        EXPECT_EQ(given, expected);
        EXPECT_EQ(vehicles.recordCount(), c.rows);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM TblVehicleInfo WHERE VIN = ?", c.vin), 1);
    }
    // The count of the table's rows under the report agrees with the record set's four.
    EXPECT_EQ(rowsOf("TblVehicleInfo", store().CurrentReportID), 4);
    EXPECT_EQ(shown(), before);
}

// Saves made before any case is opened return false and write nothing. After opening, the IDs come
// back in the order written, 2 then 1, and an empty list comes back empty.
TEST_F(StoreRows, ConditionIdsWrittenAreReadAgainAndNoCaseMeansNoWrite) {
    const std::vector<ConditionRows> conditions = {{Section::TerrainInfo, {2, 1}},
                                                   {Section::WindTypeInfo, {}}};
    EXPECT_FALSE(Save_Conditions(program(), conditions));
    EXPECT_FALSE(
        Save_Section_Row(program(), Section::VehicleInfo, kAddMode, vehicleRow("none", 1)));
    ASSERT_TRUE(Open_Case_Row(program(), caseform::testing::kCaseNumber));
    Open_Case_Sections(program());
    store().CaseLoaded = true;
    ASSERT_TRUE(Save_Conditions(program(), conditions));
    EXPECT_EQ(tickedIds(store().rs(Section::TerrainInfo)), (TickedIds{2, 1}));
    EXPECT_TRUE(tickedIds(store().rs(Section::WindTypeInfo)).empty());
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM TblVehicleInfo WHERE VIN = 'none'"), 0);
}

// Neither a number absent from the file nor one made of quotes opens the general record set.
TEST_F(StoreRows, AnUnknownCaseNumberOpensNothing) {
    for (const std::string cad : {"NOPE", "' or 'a'='a"}) {
        EXPECT_FALSE(Open_Case_Row(program(), cad)) << cad;
        EXPECT_FALSE(store().rs(Section::GeneralInfo).isOpen()) << cad;
    }
}

} // namespace
