// Joins the case tables and the reference tables into the one schema the program's file holds.
#include "db/schema.h"

#include "db/schema_parts.h"

namespace db {

const dao::SchemaDef& trelmorSchema() {
    static const dao::SchemaDef schema = [] {
        dao::SchemaDef all = parts::caseTables();
        for (auto& table : parts::referenceTables())
            all.push_back(std::move(table));
        return all;
    }();
    return schema;
}

} // namespace db
