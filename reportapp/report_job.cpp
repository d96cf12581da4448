// One run of the report program: see report_job.h.
#include "reportapp/report_job.h"

#include "platform/qtview/page_sizes.h"
#include "platform/runtime/command_line.h"
#include "platform/runtime/error.h"
#include "platform/runtime/text.h"
#include "reportapp/offered_name.h"
#include "reportapp/pdf_file.h"
#include "reportapp/report_pages.h"

#include <QMessageBox>
#include <QPageSize>
#include <QPaintEngine>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <iostream>
#include <sys/stat.h>
#include <utility>

namespace reportapp {

namespace {

constexpr const char* kProgramName = "trelmor-reports";

// The print preview of a report read from a database file. Printed into a file (saved as a PDF,
// or printed to a file from the print dialog), the report never goes into the database file,
// one of its companions or another database file: nothing is painted there, the user is told to
// choose another name, and the preview stays open for it.
class ReportPreview : public QPrintPreviewDialog {
public:
    ReportPreview(QPrinter* printer, std::filesystem::path database)
        : QPrintPreviewDialog(printer), database_(std::move(database)) {}

    // Paints `content` on `printer`, for the preview's pages or for the printer itself, unless
    // the printer would write into a file that may not take it.
    void paint(const ReportContent& content, QPrinter& printer) {
        // The preview's pages are painted on an engine that keeps them as pictures; any other
        // engine writes to the printer, into its file when it has one.
        const bool intoFile = printer.paintEngine()->type() != QPaintEngine::Picture &&
                              !printer.outputFileName().isEmpty();
        if (intoFile) {
            const std::filesystem::path target = printer.outputFileName().toStdString();
            if (const std::string why = whyNotBesideDatabase(target, database_); !why.empty()) {
                refused_ = true;
                QMessageBox::warning(this, QStringLiteral("PDF NOT SAVED"),
                                     QString::fromStdString("The PDF cannot be saved as " +
                                                            target.filename().string() +
                                                            " because " + why +
                                                            "; please choose another name."));
                return;
            }
        }
        drawReport(content, printer);
    }

protected:
    // The preview closes itself once it has printed; after a refused file it stays open.
    void done(int result) override {
        if (refused_ && result == Accepted) {
            refused_ = false;
            return;
        }
        QPrintPreviewDialog::done(result);
    }

private:
    std::filesystem::path database_;
    bool refused_ = false;
};

} // namespace

void complain(const std::string& message) {
    std::cerr << kProgramName << ": " << message << std::endl;
}

std::string usage() {
    return std::string("usage: ") + kProgramName +
           " <database file> <macro name> [--printer NAME] [--paper NAME]\n"
           "                       [--orientation portrait|landscape] [--pdf FILE]\n"
           "Shows the report of the macro in a print preview; with --pdf writes it to FILE and\n"
           "ends. Exit status: 0 done, 2 a wrong command line, 3 an unknown macro, 4 a database\n"
           "file that cannot be read, 5 a PDF that cannot be written (FILE is never the database\n"
           "file, one of its companions or any database file), 6 no display for the preview; a\n"
           "failure is one line on the standard error.\n";
}

std::optional<Options> parseArguments(const std::vector<std::string>& arguments,
                                      std::string& error) {
    static constexpr runtime::OptionSpec kOptions[] = {{"--printer", "a printer name"},
                                                       {"--paper", "a paper name"},
                                                       {"--orientation", "portrait or landscape"},
                                                       {"--pdf", "a file name"}};
    const runtime::CommandLine line = runtime::readCommandLine(arguments, kOptions);
    Options o;
    if (line.help) {
        o.help = true;
        return o;
    }
    error = line.error;
    if (!error.empty())
        return std::nullopt;
    for (const auto& [option, value] : line.options) {
        if (option == "--printer") {
            o.printer = value;
        } else if (option == "--paper") {
            const QPageSize size = qtview::pageSizeNamed(value);
            if (!size.isValid()) {
                error = "unknown paper \"" + value + "\"; the papers known are ";
                for (const std::string& name : qtview::pageSizeNames())
                    error += name + ", ";
                error.resize(error.size() - 2);
                return std::nullopt;
            }
            o.paper = size.key().toStdString();
        } else if (option == "--orientation") {
            const std::string orientation = runtime::lcase(value);
            if (orientation != "portrait" && orientation != "landscape") {
                error = "the orientation is portrait or landscape, not \"" + value + "\"";
                return std::nullopt;
            }
            o.landscape = orientation == "landscape";
        } else {
            o.pdf = value;
        }
    }
    if (line.operands.size() != 2) {
        error = "a database file and a macro name are needed";
        return std::nullopt;
    }
    if (line.operands[0].empty()) {
        error = runtime::kFileNameNeeded;
        return std::nullopt;
    }
    o.database = line.operands[0];
    o.macroName = line.operands[1];
    return o;
}

void setUpPrinter(QPrinter& printer, const Options& options) {
    if (!options.printer.empty() && options.pdf.empty()) {
        const QPrinterInfo info =
            QPrinterInfo::printerInfo(QString::fromStdString(options.printer));
        if (!info.isNull())
            printer.setPrinterName(info.printerName());
    }
    if (const QPageSize size = qtview::pageSizeNamed(options.paper); size.isValid())
        printer.setPageSize(size);
    printer.setPageOrientation(options.landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
    printer.setDocName(QString::fromStdString(options.macroName));
}

Loaded load(const Options& options) {
    Loaded result;
    const std::optional<Macro> macro = macroNamed(options.macroName);
    if (!macro) {
        result.status = kUnknownMacro;
        result.message = "there is no report macro \"" + options.macroName +
                         "\" (known: " + knownMacroNames() + ")";
        return result;
    }
    // Checked before the file is opened: a FIFO would keep the open waiting for a writer for ever.
    if (const std::string why = whyNoPlainFile(options.database); !why.empty()) {
        result.status = kWrongDatabase;
        result.message = "cannot print from " + options.database.string() + ": " + why;
        return result;
    }
    try {
        result.content = loadContent(options.database, *macro);
    } catch (const runtime::Error& e) {
        // The words of the failure; the statement behind it is nothing a person can act on.
        result.status = kWrongDatabase;
        result.message = "cannot print from " + options.database.string() + ": " + e.description() +
                         " (error " + std::to_string(e.number()) + ")";
    }
    return result;
}

int runHeadless(const Options& options, const ReportContent& content) {
    const std::string failure = writePdfFile(options.pdf, options.database, [&](QPrinter& printer) {
        setUpPrinter(printer, options);
        drawReport(content, printer);
    });
    if (!failure.empty()) {
        complain("cannot write the PDF file " + options.pdf.string() + ": " + failure);
        return kCannotWritePdf;
    }
    return kDone;
}

std::unique_ptr<QPrintPreviewDialog> makePreview(const ReportContent& content, QPrinter& printer,
                                                 const std::filesystem::path& database) {
    auto preview = std::make_unique<ReportPreview>(&printer, database);
    preview->setWindowTitle(QString::fromStdString(titleOf(content.macro)));
    // The print dialog offers the document's name as the PDF's file name, in the folder it
    // chooses (the working folder within the home folder, else the home folder). With its
    // ".pdf" the name is offered whole, whatever dots it holds.
    printer.setDocName(QString::fromStdString(offeredPdfName(content)));
    // A PDF saved from the preview shows the database's cases as one written with --pdf does:
    // it keeps no permission the database file does not have (an older file it replaced may
    // have had more).
    QObject::connect(preview.get(), &QDialog::accepted, preview.get(), [&printer, database] {
        if (printer.outputFormat() == QPrinter::PdfFormat && !printer.outputFileName().isEmpty())
            narrowToPdfMode(printer.outputFileName().toStdString(), database);
    });
    QObject::connect(
        preview.get(), &QPrintPreviewDialog::paintRequested, preview.get(),
        [&content, dialog = preview.get()](QPrinter* target) { dialog->paint(content, *target); });
    preview->setWindowState(Qt::WindowMaximized);
    return preview;
}

void showFailure(const Loaded& loaded) {
    QMessageBox::critical(
        nullptr, QStringLiteral("REPORT NOT PRINTED"),
        QString::fromStdString("The report could not be printed:\n" + loaded.message));
}

int runPreview(const Options& options, const ReportContent& content) {
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, options);
    std::unique_ptr<QPrintPreviewDialog> preview = makePreview(content, printer, options.database);
    // The files the preview makes (a PDF saved) are made with no more permissions than the
    // database file has, never wider for a moment before they are narrowed.
    const mode_t mask = ::umask(0);
    ::umask(mask | (0777 & ~pdfModeOf(options.database)));
    preview->exec();
    ::umask(mask);
    return kDone;
}

} // namespace reportapp
