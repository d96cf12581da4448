// The case tables: the case's own row and the eighteen section tables whose rows belong to a
// case through [Report ID], written from the case model, and the two tables that hand a report
// run its data. Each table is stored under the name the program opens it by as a whole; columns
// are in the order the savers, the loader and the search address them by position.
#include "db/case_sections.h"
#include "db/schema_parts.h"

namespace db::parts {
namespace {

dao::ColumnDef declared(const CaseColumn& c) {
    const std::string name(c.name);
    switch (c.type) {
    case dao::FieldType::Text:
        return text(name, c.size);
    case dao::FieldType::Memo:
        return memo(name);
    case dao::FieldType::Double:
        return doubleNumber(name);
    default:
        return c.kind == Kind::Key ? autoNumber(name) : longNumber(name);
    }
}

dao::TableDef declared(const CaseSection& s) {
    dao::TableDef table{std::string(s.declaredName()), {}, {}, {}};
    for (const CaseColumn& c : s.columns) {
        table.columns.push_back(declared(c));
        if (!c.index.name.empty()) {
            const std::string name(c.index.name);
            table.indexes.push_back(c.index.unique ? uniqueIndex(name, std::string(c.name))
                                                   : index(name, std::string(c.name)));
        }
    }
    // The loader and the deletes select every section by its case, so each has an index on it.
    if (s.rows != Rows::TheCase)
        table.indexes.push_back(index("Report ID", "Report ID"));
    return table;
}

// The order in which the file declares the case tables: the case's own, its lists and
// conditions, then the sections of columns.
constexpr Section kDeclarationOrder[] = {
    Section::GeneralInfo,
    Section::ActivityInfo,
    Section::AgencyInfo,
    Section::AreaTypeInfo,
    Section::GeneralConditionsInfo,
    Section::DirectionsInfo,
    Section::LightingConditionsInfo,
    Section::TemperatureInfo,
    Section::TerrainInfo,
    Section::WindTypeInfo,
    Section::LocationInfo,
    Section::VehicleInfo,
    Section::SuspectInfo,
    Section::DrugInfo,
    Section::ParaphernaliaInfo,
    Section::CurrencyInfo,
    Section::NarrativeInfo,
    Section::ConfiscatedInfo,
    Section::MissingPersonInfo,
};
static_assert(std::size(kDeclarationOrder) == kSectionCount);

} // namespace

std::vector<dao::TableDef> caseTables() {
    std::vector<dao::TableDef> tables;
    for (Section s : kDeclarationOrder)
        tables.push_back(declared(caseSection(s)));

    // Read by the report macros stored in the file: the CAD numbers to print, and the range.
    tables.push_back({"tblPrintReport", {text("CAD Number", kCadNumberSize)}, {}, {}});
    tables.push_back({"tblSearchDates", {dateText("Start Date"), dateText("End Date")}, {}, {}});

    return tables;
}

} // namespace db::parts
