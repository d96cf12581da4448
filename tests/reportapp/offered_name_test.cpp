// The PDF the preview saves, through the print dialog it opens, on a real X display (the dialog
// fills the file name in only there): the file name offered is the report's title and what it
// covers, its range or its case, with the characters a file name may not hold replaced, in the
// folder the dialog offers; the PDF saved takes the database file's permission bits; a PDF is
// never saved over the database file, one of its companions or any database file.
#include "report_fixture.h"
#include "tests/app/database_files_support.h"

#include "reportapp/report_job.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTimer>

#include <functional>
#include <sys/stat.h>
#include <vector>

namespace reportapp::testing {
namespace {

// Opens the preview of `macro` on `database` as the report program does, presses its print
// button and hands the print dialog that opens to `act`, which closes it; false when no print
// dialog opened. `stillOpen`, when given, tells whether the preview was still shown once the
// print dialog had closed.
bool throughPrintDialog(const std::filesystem::path& database, const std::string& macro,
                        const std::function<void(QPrintDialog&)>& act, bool* stillOpen = nullptr) {
    Options options;
    options.database = database;
    options.macroName = macro;
    const Loaded loaded = load(options);
    EXPECT_TRUE(loaded.content) << loaded.message;
    if (!loaded.content)
        return false;
    QPrinter printer(QPrinter::HighResolution);
    setUpPrinter(printer, options);
    std::unique_ptr<QPrintPreviewDialog> preview =
        makePreview(*loaded.content, printer, options.database);
    preview->show();
    QApplication::processEvents();
    QAction* print = nullptr;
    for (QAction* a : preview->findChildren<QAction*>())
        if (a->text().remove('&') == QStringLiteral("Print"))
            print = a;
    EXPECT_NE(print, nullptr);
    if (!print)
        return false;
    bool opened = false;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget())) {
            opened = true;
            act(*dialog);
        }
    });
    print->trigger();
    if (stillOpen)
        *stillOpen = preview->isVisible();
    preview->close();
    return opened;
}

QLineEdit* fileNameBox(QPrintDialog& dialog) {
    auto* box = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
    EXPECT_NE(box, nullptr) << "the print dialog has its file name box";
    return box;
}

// The file name the print dialog offers; the dialog is saved as a screenshot named `screenshot`
// (TRELMOR_SCREENSHOT_DIR) unless empty.
QString offeredFileName(const std::filesystem::path& database, const std::string& macro,
                        const QString& screenshot = {}) {
    QString offered;
    const bool opened = throughPrintDialog(database, macro, [&](QPrintDialog& dialog) {
        if (QLineEdit* box = fileNameBox(dialog))
            offered = box->text();
        if (!screenshot.isEmpty()) {
            const QDir folder(QStringLiteral(TRELMOR_SCREENSHOT_DIR));
            EXPECT_TRUE(folder.mkpath(QStringLiteral(".")));
            EXPECT_TRUE(dialog.grab().save(folder.filePath(screenshot)));
        }
        dialog.reject();
    });
    EXPECT_TRUE(opened) << "the print button opens the print dialog";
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

// A PDF saved from the preview is readable by whom the database file is and by no one else, as a
// PDF written with --pdf: a new file, and an older one that others could read, take the
// database file's permission bits.
TEST(PreviewPdf, TakesTheDatabaseFilesPermissions) {
    ReportDatabase data;
    data.fill();
    data.handOff({"FR-100"});
    ASSERT_EQ(::chmod(data.file.c_str(), 0600), 0);
    const std::filesystem::path older = data.folder / "older.pdf";
    std::ofstream(older) << "last week's report";
    ASSERT_EQ(::chmod(older.c_str(), 0644), 0);
    const mode_t mask = ::umask(022);
    for (const std::filesystem::path& pdf : {data.folder / "new.pdf", older}) {
        SCOPED_TRACE(pdf.filename().string());
        const bool opened = throughPrintDialog(data.file, "Run Field Report", [&](QPrintDialog& d) {
            if (QLineEdit* box = fileNameBox(d))
                box->setText(QString::fromStdString(pdf.string()));
            d.accept();
        });
        EXPECT_TRUE(opened);
        EXPECT_EQ(testsupport::bytesOf(pdf).rfind("%PDF", 0), 0u) << "the PDF was saved";
        struct stat st {};
        ASSERT_EQ(::stat(pdf.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0600u);
    }
    ::umask(mask);
}

// Answers with its OK button every message box shown while `run` runs, and gives their texts;
// the last is kept as a screenshot (TRELMOR_SCREENSHOT_DIR).
std::vector<QString> messagesWhile(const std::function<void()>& run) {
    std::vector<QString> texts;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            texts.push_back(box->text());
            const QDir folder(QStringLiteral(TRELMOR_SCREENSHOT_DIR));
            EXPECT_TRUE(folder.mkpath(QStringLiteral(".")));
            EXPECT_TRUE(
                box->grab().save(folder.filePath(QStringLiteral("report-pdf-refused.png"))));
            box->accept();
        }
    });
    watch.start(20);
    run();
    return texts;
}

// Chosen in the preview's print dialog, the database file read, under its own name or another
// that reaches it, one of its companions, or another database file is refused: nothing is
// written into it, the user is told in one sentence to choose another name, and the preview
// stays open for that.
TEST(PreviewPdf, IsNeverSavedOverADatabaseFile) {
    ReportDatabase data;
    data.fill();
    data.handOff({"FR-100"});
    const std::filesystem::path link = data.folder / "link.pdf";
    std::filesystem::create_symlink(data.file, link);
    const std::filesystem::path other = data.folder / "other.MDB";
    std::filesystem::copy_file(data.file, other);
    const std::filesystem::path journal = data.file.string() + "-journal";
    const std::string database = testsupport::bytesOf(data.file);
    const std::string otherBytes = testsupport::bytesOf(other);
    for (const std::filesystem::path& target : {data.file, link, journal, other}) {
        SCOPED_TRACE(target.filename().string());
        bool stillOpen = false;
        bool opened = false;
        const std::vector<QString> messages = messagesWhile([&] {
            opened = throughPrintDialog(
                data.file, "Run Field Report",
                [&](QPrintDialog& d) {
                    if (QLineEdit* box = fileNameBox(d))
                        box->setText(QString::fromStdString(target.string()));
                    d.accept();
                },
                &stillOpen);
        });
        EXPECT_TRUE(opened);
        EXPECT_TRUE(testsupport::bytesOf(data.file) == database)
            << "the database file is unchanged";
        EXPECT_TRUE(testsupport::bytesOf(other) == otherBytes) << "the other database is unchanged";
        EXPECT_FALSE(std::filesystem::exists(journal)) << "no companion was made";
        ASSERT_EQ(messages.size(), 1u) << "the user is told once";
        EXPECT_TRUE(messages[0].contains(QStringLiteral("database file")))
            << messages[0].toStdString();
        EXPECT_TRUE(messages[0].endsWith(QStringLiteral("please choose another name.")))
            << messages[0].toStdString();
        EXPECT_TRUE(stillOpen) << "the preview stays open for another name";
    }
}

} // namespace
} // namespace reportapp::testing
