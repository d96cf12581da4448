// The twenty reference tables that feed the lists and combos, and the one-row security table.
// Column 0 of each is its auto-numbered key under the index "PrimaryKey"; column 1 is the text
// the lists show, except in TblOfficer, whose lists show column 4. The reference-table window
// shows a column's name as its label, recognises a date column by its name (beginning or
// ending in "Date", "DOB", "Checked Out When") and shows at most 14 columns. The seed rows are
// the system rows the program chooses for a suspect who is not arrested.
#include "db/schema_parts.h"

#include <cstdint>

namespace db::parts {
namespace {

const dao::Value kNotApplicable = std::string("N / A");

// A reference table whose only column besides its key is the text the lists show.
dao::TableDef oneColumnTable(std::string name, std::string key, std::string shown, int size) {
    return {std::move(name),
            {autoNumber(key), filledText(std::move(shown), size)},
            {primaryKey(key)},
            {}};
}

} // namespace

std::vector<dao::TableDef> referenceTables() {
    std::vector<dao::TableDef> tables;

    // The activity list shows column 1, a tab, then column 2.
    tables.push_back({"TblActivity",
                      {
                          autoNumber("Activity ID"),
                          filledText("Activity Code", 10),
                          filledText("Activity", 50),
                      },
                      {primaryKey("Activity ID")},
                      {}});

    tables.push_back({"TblAgency",
                      {
                          autoNumber("Agency ID"),
                          filledText("Agency Name", 50),
                          filledText("ORI Number", 20),
                      },
                      {primaryKey("Agency ID")},
                      {{kNotApplicable, kNotApplicable}}});

    tables.push_back(oneColumnTable("TblAreaType", "Area Type ID", "Area Type", 30));
    tables.push_back(oneColumnTable("TblBodyStyle", "Body Style ID", "Body Style", 30));

    // Columns 8, 9 and 12 hold officer IDs; column 7 is free text, typed on several lines.
    tables.push_back({"TblCanine",
                      {
                          autoNumber("Canine ID"),
                          filledText("Canine Name", 30),
                          filledText("Breed", 30),
                          text("Color", 30),
                          filledDateText("DOB"),
                          filledText("Sex", 10),
                          text("Microchip Number", 20),
                          memo("Description"),
                          longNumber("Primary Handler Name"),
                          longNumber("Assistant's Name"),
                          dateText("Date In Service"),
                          dateText("Retire Date"),
                          longNumber("Checked Out To"),
                          dateText("Checked Out When"),
                      },
                      {
                          primaryKey("Canine ID"),
                          index("Primary Handler Name", "Primary Handler Name"),
                          index("Assistant's Name", "Assistant's Name"),
                      },
                      {}});

    tables.push_back(oneColumnTable("TblColors", "Color ID", "Color", 30));
    tables.push_back(oneColumnTable("TblCurrencyType", "Currency Type ID", "Currency Type", 30));
    tables.push_back(oneColumnTable("TblDirections", "Direction ID", "Direction", 30));

    // A drug's value on a case is its unit value times the quantity found.
    tables.push_back({"TblDrugs",
                      {
                          autoNumber("Drug ID"),
                          filledText("Drug", 50),
                          doubleNumber("Unit Value"),
                          filledText("Unit Of Measure", 20),
                      },
                      {primaryKey("Drug ID")},
                      {}});

    tables.push_back(
        oneColumnTable("TblGeneralConditions", "General Conditions ID", "General Conditions", 50));
    tables.push_back(
        oneColumnTable("TblLightingConditions", "Lighting Condition ID", "Lighting Condition", 50));
    tables.push_back(oneColumnTable("TblMake", "Make ID", "Make", 30));
    tables.push_back(oneColumnTable("TblModel", "Model ID", "Model", 30));

    // Column 1 is the agency's ID. The name in column 4 is matched against the logged-on
    // officer's name and the password in column 5 against the typed one; the program keeps
    // those in 40 and 10 characters, so longer values could never match.
    tables.push_back(
        {"TblOfficer",
         {
             autoNumber("Officer ID"),
             longNumber("Agency Name"),
             text("Rank", 20),
             text("Badge Number", 15),
             filledText("Officer Name", kOfficerNameSize),
             text("Password", kPasswordSize),
         },
         {primaryKey("Officer ID")},
         // The system officer belongs to the system agency, the first agency row.
         {{std::int32_t{1}, std::string(), std::string(), kNotApplicable, std::string()}}});

    tables.push_back({"TblParaphernalia",
                      {
                          autoNumber("Paraphernalia ID"),
                          filledText("Paraphernalia Type", 50),
                          doubleNumber("Unit Value"),
                          filledText("Unit Of Measure", 20),
                      },
                      {primaryKey("Paraphernalia ID")},
                      {}});

    tables.push_back(oneColumnTable("TblState", "State ID", "State", 30));
    tables.push_back(oneColumnTable("TblTemperature", "Temperature ID", "Temperature", 30));
    tables.push_back(oneColumnTable("TblTerrain", "Terrain ID", "Terrain", 50));

    // The statute-code combo shows column 1, the violation combo column 2.
    tables.push_back({"TblViolations",
                      {
                          autoNumber("Violation ID"),
                          filledText("Statute Code", 20),
                          filledText("Violation", 100),
                      },
                      {primaryKey("Violation ID")},
                      {{kNotApplicable, kNotApplicable}}});

    tables.push_back(oneColumnTable("TblWindType", "Wind Type ID", "Wind Type", 30));

    // One row: whether a viewer must give the viewer password, and that password. It starts
    // switched off; the administrator sets both in the reference-table window.
    tables.push_back({"TblSecurity",
                      {
                          autoNumber("Security ID"),
                          yesNo("Security On"),
                          text("Viewer Password", kPasswordSize),
                      },
                      {primaryKey("Security ID")},
                      {{false, std::string()}}});

    return tables;
}

} // namespace db::parts
