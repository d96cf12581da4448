// The display the preview is shown on: see display.h.
#include "reportapp/display.h"

#include "reportapp/report_job.h"

#include <QString>
#include <QtGlobal>

#include <cstdlib>
#include <iostream>
#include <unistd.h>

namespace reportapp {

namespace {

bool named(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

// The first note Qt gave while the application object was being made: why the display failed.
std::string& firstNote() {
    static std::string note;
    return note;
}

// The status of a run that has said why it failed before the display was tried; 0 for none.
int& failedStatus() {
    static int status = 0;
    return status;
}

void keepBack(QtMsgType type, const QMessageLogContext&, const QString& text) {
    std::string line = text.toStdString();
    if (const auto end = line.find('\n'); end != std::string::npos)
        line.resize(end);
    if (type != QtFatalMsg) {
        if (firstNote().empty())
            firstNote() = line;
        return;
    }
    // Qt aborts after a fatal message: the run ends here instead, with its one line.
    if (failedStatus() != 0)
        ::_exit(failedStatus());
    std::cerr << noDisplayMessage(firstNote().empty() ? line : firstNote()) << std::endl;
    ::_exit(kNoDisplay);
}

} // namespace

std::string whyNoDisplay() {
    if (named("QT_QPA_PLATFORM") || named("DISPLAY") || named("WAYLAND_DISPLAY"))
        return {};
    return "neither DISPLAY nor WAYLAND_DISPLAY is set";
}

std::string noDisplayMessage(const std::string& why) {
    return "trelmor-reports: no display to show the preview on (" + why +
           "); --pdf FILE writes the report without one";
}

QuietStart::QuietStart(int failed) {
    failedStatus() = failed;
    qInstallMessageHandler(keepBack);
}

QuietStart::~QuietStart() {
    qInstallMessageHandler(nullptr);
}

} // namespace reportapp
