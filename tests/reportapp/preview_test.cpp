// The print previews in a real (offscreen) window: each of the five macros renders its pages in
// the preview, maximised, and the field report's and the activity chart's previews are saved as
// screenshots (TRELMOR_SCREENSHOT_DIR) for a person to look at.
#include "report_fixture.h"

#include "reportapp/report_job.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>

namespace reportapp::testing {
namespace {

TEST(Preview, EveryMacroRendersItsPagesMaximised) {
    ReportDatabase data;
    data.fill();
    struct Case {
        const char* macro;
        const char* screenshot; // nullptr: none saved
    };
    const std::vector<Case> cases{{"Run Field Report", "report-field-preview.png"},
                                  {"Run Summary Report", nullptr},
                                  {"Run Activity Chart", "report-activity-chart-preview.png"},
                                  {"Run Arrests Chart", nullptr},
                                  {"Run Drugs Seized Chart", nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.macro);
        if (std::string(c.macro) == "Run Field Report")
            data.handOff({"FR-100"});
        else
            data.handOff({"Y-1220", "Y-1231", "Y-0105", "Y-0110"}, "12/15/1999", "01/15/2000");
        Options options;
        options.database = data.file;
        options.macroName = c.macro;
        const Loaded loaded = load(options);
        ASSERT_TRUE(loaded.content) << loaded.message;
        QPrinter printer(QPrinter::HighResolution);
        setUpPrinter(printer, options);
        std::unique_ptr<QPrintPreviewDialog> preview =
            makePreview(*loaded.content, printer, options.database);
        preview->show();
        QApplication::processEvents();
        EXPECT_TRUE(preview->windowState() & Qt::WindowMaximized);
        auto* pages = preview->findChild<QPrintPreviewWidget*>();
        ASSERT_NE(pages, nullptr);
        EXPECT_GE(pages->pageCount(), 1);
        if (c.screenshot) {
            pages->setZoomMode(QPrintPreviewWidget::FitToWidth);
            QApplication::processEvents();
            const QDir dir(TRELMOR_SCREENSHOT_DIR);
            ASSERT_TRUE(dir.mkpath("."));
            EXPECT_TRUE(preview->grab().save(dir.filePath(c.screenshot)));
        }
        preview->close();
    }
}

} // namespace
} // namespace reportapp::testing
