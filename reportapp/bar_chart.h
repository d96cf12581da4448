// A chart of horizontal bars under its caption, readable at any number of bars: one band per
// bar with its name beside it (wrapped inside the name column when long), the bar as long as its
// figure against the highest, and the figure after the bar. A chart longer than the page goes
// on onto the next page under its caption again.
#pragma once

#include "reportapp/page_writer.h"
#include "reportapp/report_data.h"

#include <string>
#include <vector>

namespace reportapp {

void drawBars(PageWriter& w, const std::string& caption, const std::vector<Bar>& bars);

} // namespace reportapp
