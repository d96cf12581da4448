// The file name the preview offers when the user saves the report as a PDF, seen in the print
// dialog the preview opens, on a real X display (the dialog fills the name in only there): the
// report's title and what it covers, its range or its case, with the characters a file name
// may not hold replaced, in the folder the dialog offers.
#include "report_fixture.h"

#include "reportapp/report_job.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>

namespace reportapp::testing {
namespace {

// The file name in the print dialog that the preview's print button opens.
// The dialog is saved as a screenshot named `screenshot` (TRELMOR_SCREENSHOT_DIR) unless empty.
QString offeredFileName(const std::filesystem::path& database, const std::string& macro,
                        const QString& screenshot = {}) {
    Options options;
    options.database = database;
    options.macroName = macro;
    const Loaded loaded = load(options);
    EXPECT_TRUE(loaded.content) << loaded.message;
    if (!loaded.content)
        return {};
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, options);
    std::unique_ptr<QPrintPreviewDialog> preview = makePreview(*loaded.content, printer);
    preview->show();
    QApplication::processEvents();
    QAction* print = nullptr;
    for (QAction* a : preview->findChildren<QAction*>())
        if (a->text().remove('&') == QStringLiteral("Print"))
            print = a;
    EXPECT_NE(print, nullptr);
    if (!print)
        return {};
    QString offered;
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"))) {
            offered = name->text();
            seen = true;
        }
        if (!screenshot.isEmpty()) {
            const QDir folder(QStringLiteral(TRELMOR_SCREENSHOT_DIR));
            EXPECT_TRUE(folder.mkpath(QStringLiteral(".")));
            EXPECT_TRUE(dialog->grab().save(folder.filePath(screenshot)));
        }
        dialog->reject();
    });
    print->trigger();
    EXPECT_TRUE(seen) << "the print dialog opened with a file name box";
    preview->close();
    return offered;
}

TEST(OfferedPdfName, IsTheReportsTitleAndWhatItCovers) {
    ReportDatabase data;
    data.fill();
    data.addCase("CAD/7:1*2?.5", "01/15/2020", data.rex, {"1", "0", "1", "0"}, data.narcotics,
                 data.dayton, "Lot Z");
    struct Case {
        const char* macro;
        std::vector<std::string> cads;
        std::string name;
    };
    const std::vector<Case> cases{
        {"Run Field Report", {"FR-100"}, "Field Report FR-100.pdf"},
        {"Run Field Report", {"CAD/7:1*2?.5"}, "Field Report CAD-7-1-2-.5.pdf"},
        {"Run Field Report", {"FR-100", "Y-1231", "Y-0105"}, "Field Report FR-100 and 2 more.pdf"},
        {"Run Drugs Seized Chart",
         {"Y-1220", "Y-1231", "Y-0105"},
         "Drugs Seized Chart 12-15-1999 to 01-15-2000.pdf"},
        {"Run Summary Report",
         {"Y-1220", "Y-1231", "Y-0105"},
         "Summary Report 12-15-1999 to 01-15-2000.pdf"},
        {"Run Activity Chart", {"Y-1231"}, "Activity Chart 12-15-1999 to 01-15-2000.pdf"},
        {"Run Arrests Chart", {"Y-1220"}, "Arrests Chart 12-15-1999 to 01-15-2000.pdf"},
    };
    const QString home = QDir::homePath(), here = QDir::currentPath();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data.handOff(c.cads, "12/15/1999", "01/15/2000");
        const QString offered = offeredFileName(
            data.file, c.macro,
            c.name.rfind("Drugs", 0) == 0 ? QStringLiteral("report-save-as-pdf.png") : QString());
        const QFileInfo file(offered);
        EXPECT_EQ(file.fileName().toStdString(), c.name) << offered.toStdString();
        EXPECT_TRUE(file.absolutePath() == home || file.absolutePath() == here)
            << offered.toStdString();
    }
}

} // namespace
} // namespace reportapp::testing
