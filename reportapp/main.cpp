// trelmor-reports: the report program the records program starts for every report run. It reads
// the hand-off tables and the case tables of the database file given, read-only, and shows the
// macro's report in a print preview; with --pdf it writes the PDF instead and ends, with no
// display needed. The command line, the macro and the file are checked, and the report read,
// before any application object or window is made, so that every failure is one line and a
// status of its own, with or without a display.
#include "platform/runtime/command_line.h"
#include "reportapp/display.h"
#include "reportapp/report_job.h"

#include <QApplication>

#include <csignal>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // A file-size limit makes a write fail, as a full disk does, instead of ending the run
    // halfway with no word and a scratch file left behind.
    std::signal(SIGXFSZ, SIG_IGN);
    std::vector<std::string> arguments(argv + 1, argv + argc);
    std::string error;
    const std::optional<reportapp::Options> options = reportapp::parseArguments(arguments, error);
    if (!options)
        return runtime::refuseCommandLine("trelmor-reports", error);
    if (options->help) {
        std::cout << reportapp::usage();
        return reportapp::kDone;
    }
    const bool headless = !options->pdf.empty();
    const reportapp::Loaded loaded = reportapp::load(*options);
    if (!loaded.content)
        reportapp::complain(loaded.message);
    if (headless) {
        if (!loaded.content)
            return loaded.status;
        // A headless run draws without a screen.
        if (std::getenv("QT_QPA_PLATFORM") == nullptr)
            ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
        // A headless run speaks only of the run: Qt's notes about its surroundings stay out of
        // it.
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::cerr << text.toStdString() << std::endl;
        });
        QApplication app(argc, argv);
        return reportapp::runHeadless(*options, *loaded.content);
    }
    if (const std::string why = reportapp::whyNoDisplay(); !why.empty()) {
        if (loaded.content)
            std::cerr << reportapp::noDisplayMessage(why) << std::endl;
        return loaded.content ? reportapp::kNoDisplay : loaded.status;
    }
    std::unique_ptr<QApplication> app;
    {
        const reportapp::QuietStart quiet(loaded.content ? 0 : loaded.status);
        app = std::make_unique<QApplication>(argc, argv);
    }
    if (!loaded.content) {
        reportapp::showFailure(loaded);
        return loaded.status;
    }
    return reportapp::runPreview(*options, *loaded.content);
}
