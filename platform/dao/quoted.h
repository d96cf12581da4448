// Writing a text or a name into SQL, the one way quotes are doubled: names in SQLite's SQL, and
// values in an SQL text of the program's dialect, for the few texts that must hold a value
// themselves instead of binding it beside the text (Database::execute and
// Database::openRecordset take bound values, the way to prefer).
#pragma once

#include <string>
#include <string_view>

namespace dao {

// `text` between two `quote` characters, each `quote` in it doubled: how SQL writes a text (in
// single quotes) or a name (in double quotes) that must read back as exactly `text`.
std::string enclosed(std::string_view text, char quote);

// `value` as a text of the dialect: in single quotes, each single quote in it doubled. The
// translation reads it back as exactly `value`: double quotes, #, [, %, _ and * in it are
// ordinary characters, and no part of it is read as a name, a date or a second statement.
// Only as the pattern of Like would its * and ? be wildcards; a value compared with Like is
// bound instead. A value holding a null character cannot be written into a text: the
// translation refuses the text (3075).
std::string quoted(std::string_view value);

} // namespace dao
