// trelmor-reports: the report program the records program starts for every report run. It reads
// the hand-off tables and the case tables of the database file given, read-only, and shows the
// macro's report in a print preview; with --pdf it writes the PDF instead and ends, with no
// display needed.
#include "platform/runtime/command_line.h"
#include "reportapp/report_job.h"

#include <QApplication>

#include <cstdlib>
#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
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
    // A headless run draws without a screen.
    if (headless && std::getenv("QT_QPA_PLATFORM") == nullptr)
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // A headless run speaks only of the run: Qt's notes about its surroundings stay out of it.
    if (headless)
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type == QtCriticalMsg || type == QtFatalMsg)
                std::cerr << text.toStdString() << std::endl;
        });
    QApplication app(argc, argv);
    return headless ? reportapp::runHeadless(*options) : reportapp::runPreview(*options);
}
