// Drawing a macro's pages onto a printer (a real printer, the print preview, or a PDF file): the
// field report as one case after another with every section that has rows; the activity report
// as one line per case with its totals and hit/miss figures; a chart as bars drawn with Qt
// Charts under its title, range and canine, with the figures listed below the bars. Every page
// has the report's title and its number at the foot.
#pragma once

#include "reportapp/report_content.h"

class QPrinter;

namespace reportapp {

void drawReport(const ReportContent& content, QPrinter& printer);

} // namespace reportapp
