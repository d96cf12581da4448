// The case tables: the header row of a case, the eighteen section tables whose rows belong to
// a case through [Report ID], and the two tables that hand a report run its data. Each table
// is stored under the name the program opens it by as a whole; columns are in the order the
// savers, the loader and the search address them by position.
#include "db/schema_parts.h"

namespace db::parts {
namespace {

// Every section table begins with its own key and the key of its case.
std::vector<dao::ColumnDef> sectionColumns(std::string keyName,
                                           std::vector<dao::ColumnDef> dataColumns) {
    std::vector<dao::ColumnDef> columns{autoNumber(std::move(keyName)), longNumber("Report ID")};
    for (auto& c : dataColumns)
        columns.push_back(std::move(c));
    return columns;
}

// The loader and the deletes select every section by its case, so each has an index on it.
std::vector<dao::IndexDef> sectionIndexes(std::vector<dao::IndexDef> own) {
    own.push_back(index("Report ID", "Report ID"));
    return own;
}

dao::TableDef section(std::string name, std::vector<dao::ColumnDef> dataColumns,
                      std::vector<dao::IndexDef> indexes = {}) {
    return {std::move(name),
            sectionColumns("Record ID", std::move(dataColumns)),
            sectionIndexes(std::move(indexes)),
            {}};
}

// One row per ticked item of a check-box list: the item's reference-row ID, with an index of
// the same name over it for the reference-table window's in-use checks.
struct ListTable {
    const char* name;
    const char* column;
};

constexpr ListTable kListTables[] = {
    {"TblActivityInfo", "Activity ID"},
    {"TblAgencyInfo", "Agency ID"},
    {"TblAreaTypeInfo", "Area Type ID"},
    {"TblGeneralConditionsInfo", "General Conditions ID"},
    {"TblDirectionsInfo", "Direction ID"},
    {"TblLightingConditionsInfo", "Lighting Condition ID"},
    {"TblTemperatureInfo", "Temperature ID"},
    {"TblTerrainInfo", "Terrain ID"},
    {"TblWindTypeInfo", "Wind Type ID"},
};

} // namespace

std::vector<dao::TableDef> caseTables() {
    std::vector<dao::TableDef> tables;

    tables.push_back({"TblGeneralInfo",
                      {
                          autoNumber("Record ID"),
                          text("CAD Number", kCadNumberSize),
                          dateText("Date"),
                          timeText("Start Time"),
                          timeText("End Time"),
                          flag("Scheduled Search"),
                          flag("Called Out Search"),
                          flag("Positive Indication"),
                          flag("Negative Indication"),
                          flag("Positive Search"),
                          flag("Negative Search"),
                          longNumber("Canine ID"),
                      },
                      {uniqueIndex("CAD Number", "CAD Number"), index("Canine ID", "Canine ID")},
                      {}});

    for (const ListTable& list : kListTables)
        tables.push_back(
            section(list.name, {longNumber(list.column)}, {index(list.column, list.column)}));

    tables.push_back(section("TblLocationInfo",
                             {
                                 text("Common Name", 50),
                                 text("Address 1", 50),
                                 text("Address 2", 50),
                                 text("Address 3", 50),
                                 text("City", 30),
                                 longNumber("State"),
                                 text("Zip Code", 10),
                             },
                             {index("State", "State")}));

    tables.push_back(section("TblVehicleInfo",
                             {
                                 yearText("Vehicle Year"),
                                 longNumber("Make"),
                                 longNumber("Model"),
                                 longNumber("Color"),
                                 longNumber("Body Style"),
                                 text("License Number", 10),
                                 longNumber("State"),
                                 yearText("License Plate Year"),
                                 text("VIN", 17),
                             },
                             {
                                 index("Make ID", "Make"),
                                 index("Model ID", "Model"),
                                 index("Color ID", "Color"),
                                 index("Body Style ID", "Body Style"),
                                 index("State ID", "State"),
                             }));

    tables.push_back(section("TblSuspectInfo",
                             {
                                 text("Last Name", 30),
                                 text("First Name", 30),
                                 text("Middle Initial / Name", 30),
                                 dateText("Date of Birth"),
                                 text("Drivers License Number", 20),
                                 longNumber("State Licensed"),
                                 text("Soc Sec", 11),
                                 flag("Male"),
                                 flag("Female"),
                                 flag("Arrested / Yes"),
                                 flag("Arrested / No"),
                                 longNumber("Arresting Officer"),
                                 longNumber("Statute Code"),
                                 longNumber("Violation"),
                                 text("Citation Number", 20),
                             },
                             {
                                 index("State Licensed", "State Licensed"),
                                 index("Arresting Officer", "Arresting Officer"),
                                 index("Statute Code", "Statute Code"),
                                 index("Violation", "Violation"),
                             }));

    tables.push_back(section("TblDrugInfo",
                             {
                                 longNumber("Name"),
                                 doubleNumber("Quantity"),
                                 longNumber("Unit Of Measure"),
                                 doubleNumber("Value"),
                                 memo("Location Found"),
                             },
                             {index("Name", "Name")}));

    // The paraphernalia table's key is spelled this way in the file; the savers never name it.
    tables.push_back({"TblParaphernaliaInfo",
                      sectionColumns("Reocrd ID",
                                     {
                                         longNumber("Paraphernalia Type"),
                                         longNumber("Quantity"),
                                         doubleNumber("Value"),
                                         memo("Location Found"),
                                     }),
                      sectionIndexes({index("Paraphernalia Type", "Paraphernalia Type")}),
                      {}});

    tables.push_back(section("TblCurrencyInfo",
                             {
                                 longNumber("Currency Type"),
                                 longNumber("Quantity"),
                                 doubleNumber("Value"),
                                 memo("Location Found"),
                             },
                             {index("Currency Type", "Currency Type")}));

    // Reached only through its SELECT text, so it keeps the name those texts write.
    tables.push_back(section("tblNarrativeInfo", {memo("Narrative")}));

    tables.push_back(section("TblConfiscatedInfo", {
                                                       text("Item Confiscated", 100),
                                                       longNumber("Quantity"),
                                                       doubleNumber("Value"),
                                                   }));

    tables.push_back(section("TblMissingPersonInfo",
                             {
                                 text("Last Name", 30),
                                 text("First Name", 30),
                                 text("Middle Initial/Name", 30),
                                 dateText("Date of Birth"),
                                 flag("Sex / Male"),
                                 flag("Sex / Female"),
                                 text("Race", 20),
                                 text("Height", 10),
                                 longNumber("Weight in Pounds"),
                                 longNumber("Hair Color"),
                                 longNumber("Eye Color"),
                                 dateText("Date Last Seen"),
                                 text("Location Last Seen", 100),
                                 memo("Extra Information"),
                             },
                             {index("Hair Color", "Hair Color"), index("Eye Color", "Eye Color")}));

    // Read by the report macros stored in the file: the CAD numbers to print, and the range.
    tables.push_back({"tblPrintReport", {text("CAD Number", kCadNumberSize)}, {}, {}});
    tables.push_back({"tblSearchDates", {dateText("Start Date"), dateText("End Date")}, {}, {}});

    return tables;
}

} // namespace db::parts
