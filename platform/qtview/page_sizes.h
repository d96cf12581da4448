// The paper sizes by the names the platform gives them ("A4", "Letter"), for the printer dialog
// of the records program and the report program's --paper option alike.
#pragma once

#include <QPageSize>

#include <string>
#include <vector>

namespace qtview {

// The page size the platform names `key`, in any letter case ("letter" is "Letter"); an
// invalid size for an unknown name.
QPageSize pageSizeNamed(const std::string& key);

// The names of every page size, as the platform writes them, in its order ("A4", "B5",
// "Letter", ...).
std::vector<std::string> pageSizeNames();

} // namespace qtview
