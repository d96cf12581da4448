// One run of the report program: its command line, the printer it prints on, and the two ways
// of running: the print preview, shown maximised, from which the user prints or saves a PDF;
// and the headless run, which writes the PDF to a given file and ends.
//
//   trelmor-reports <database file> <macro name> [--printer NAME] [--paper NAME]
//                   [--orientation portrait|landscape] [--pdf FILE]
//
// Exit status: 0 done; 2 a wrong command line; 3 an unknown macro; 4 the database file cannot
// be read as the program's database or its report tables are wrong; 5 the PDF cannot be
// written. Every failure writes one clear line to the standard error, and the preview also
// shows it in a message box.
#pragma once

#include "reportapp/macros.h"
#include "reportapp/report_content.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QPrinter;
class QPrintPreviewDialog;

namespace reportapp {

enum ExitStatus : int {
    kDone = 0,
    kWrongCommandLine = 2,
    kUnknownMacro = 3,
    kWrongDatabase = 4,
    kCannotWritePdf = 5,
};

struct Options {
    std::filesystem::path database;
    std::string macroName;
    std::string printer; // empty: the system's default printer
    std::string paper;   // a page size's name ("A4", "Letter"); empty: the printer's own
    bool landscape = false;
    std::filesystem::path pdf; // empty: the print preview
    bool help = false;         // the usage was asked for; nothing else is set
};

// The options of a command line (without the program's name), read whole before anything is
// done; nullopt with `error` set, one line, when it is wrong.
std::optional<Options> parseArguments(const std::vector<std::string>& arguments,
                                      std::string& error);
std::string usage(); // the lines "--help" prints

// Sets the printer, the paper and the orientation of the options on `printer` (a printer that
// does not exist leaves the default one).
void setUpPrinter(QPrinter& printer, const Options& options);

// The outcome of reading a run: the content, or the status and message of what was wrong.
struct Loaded {
    std::optional<ReportContent> content;
    ExitStatus status = kDone;
    std::string message;
    // The statement and the engine's own message behind a database failure: written to the
    // standard error after the message, never shown in a window.
    std::string detail;
};
Loaded load(const Options& options);

// Writes the run's PDF; returns the status and writes any failure to the standard error.
int runHeadless(const Options& options);

// A print preview of the content on `printer`, maximised, not yet shown.
std::unique_ptr<QPrintPreviewDialog> makePreview(const ReportContent& content, QPrinter& printer);

// Shows the preview until the user closes it; a failure is shown in a message box too.
int runPreview(const Options& options);

} // namespace reportapp
