// The display the print preview is shown on. Whether there is one is told from the environment
// before any application object is made, so that a run without one ends in one line and a
// status of its own; a display that is named but does not answer is caught while the
// application object is made, where Qt would otherwise write several lines and abort.
#pragma once

#include <string>

namespace reportapp {

// Empty when a display, or a platform of Qt's, is named; else why the preview cannot be shown.
std::string whyNoDisplay();

// While it lives (around the making of the application object), Qt's notes are kept back and
// its fatal end, a display that does not answer, is the one line "trelmor-reports: no display
// to show the preview on (...)" and the status kNoDisplay; or, when the run has already said
// why it failed, no further line and the status `failed`. Afterwards Qt speaks as before.
class QuietStart {
public:
    explicit QuietStart(int failed = 0);
    ~QuietStart();
    QuietStart(const QuietStart&) = delete;
    QuietStart& operator=(const QuietStart&) = delete;
};

// The one line of a preview without a display.
std::string noDisplayMessage(const std::string& why);

} // namespace reportapp
