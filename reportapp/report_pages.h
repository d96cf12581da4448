// Drawing a macro's pages onto a printer (a real printer, the print preview, or a PDF file): the
// field report as one case after another with every section that has rows; the activity report
// as a table of one row per case, every value whole ("No cases in this range." when it has none),
// with its totals and hit/miss figures; a
// chart as horizontal bars, one for each name, under its title, range and canine, with the
// figures and their totals listed below the bars (the drugs seized drawn and totalled per unit).
#pragma once

#include "reportapp/report_content.h"

class QPrinter;

namespace reportapp {

void drawReport(const ReportContent& content, QPrinter& printer);

} // namespace reportapp
