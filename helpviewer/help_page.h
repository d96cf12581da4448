// The text of the program's help page, as HTML.
#pragma once

#include <QString>

namespace helpviewer {

QString helpPage();

} // namespace helpviewer
