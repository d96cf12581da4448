// The file name the print preview offers when the user saves the report as a PDF: the report's
// name and what it covers, its date range or its case ("Drugs Seized Chart 01-01-2024 to
// 03-31-2024.pdf", "Field Report CAD0001313.pdf"), with every character a file name may not
// hold, here or on the systems the file may be copied to, replaced by "-".
#pragma once

#include "reportapp/report_content.h"

#include <string>

namespace reportapp {

std::string offeredPdfName(const ReportContent& content);

} // namespace reportapp
