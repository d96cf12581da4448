// The paper sizes by the names the platform gives them ("A4", "Letter"), for the printer dialog
// of the records program and the report program's --paper option alike.
#pragma once

#include <QPageSize>

#include <string>

namespace qtview {

// The page size the platform names `key`; an invalid size for an unknown name.
QPageSize pageSizeNamed(const std::string& key);

} // namespace qtview
