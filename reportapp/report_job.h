// One run of the report program: its command line, the printer it prints on, and the two ways
// of running: the print preview, shown maximised, from which the user prints or saves a PDF;
// and the headless run, which writes the PDF to a given file and ends.
//
//   trelmor-reports <database file> <macro name> [--printer NAME] [--paper NAME]
//                   [--orientation portrait|landscape] [--pdf FILE]
//
// Exit status: 0 done; 2 a wrong command line; 3 an unknown macro; 4 the database file cannot
// be read as the program's database or its report tables are wrong; 5 the PDF cannot be
// written; 6 no display to show the preview on. The command line, the macro and the file are
// checked, and the report read, before any application object or window is made. Every failure
// writes one clear line to the standard error, never a statement the program ran, and the
// preview also shows it in a message box where there is a display.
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
    kNoDisplay = 6,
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

// The outcome of reading a run: the content, or the status and message of what was wrong. A
// database path that is no plain file is refused before it is opened.
struct Loaded {
    std::optional<ReportContent> content;
    ExitStatus status = kDone;
    std::string message;
};
Loaded load(const Options& options);

// Writes one line "trelmor-reports: <message>" to the standard error.
void complain(const std::string& message);

// Writes the PDF of the content read; returns the status and writes any failure to the
// standard error.
int runHeadless(const Options& options, const ReportContent& content);

// A print preview of the content read from `database` on `printer`, maximised, not yet shown;
// saved as a PDF, it offers the report's name and what it covers as the file name, and the PDF
// takes the database file's permission bits; it is never saved over the database file, one of
// its companions or another database file (the user is told to choose another name).
std::unique_ptr<QPrintPreviewDialog> makePreview(const ReportContent& content, QPrinter& printer,
                                                 const std::filesystem::path& database);

// Shows the preview of the content read until the user closes it.
int runPreview(const Options& options, const ReportContent& content);

// Shows a failure to read the run in a message box (the application object is made).
void showFailure(const Loaded& loaded);

} // namespace reportapp
