// "&Printer Setup" in Qt: the host shows Qt's setup dialog (the page setup when no printer is
// installed), keeps an accepted choice in the dialog control, starts the next showing from it,
// and keeps it when the dialog is cancelled.
#include "core/frm_main.h"
#include "core/program.h"
#include "platform/qtview/qt_host.h"
#include "tests/app/program_fixture.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Acts on the first modal dialog that shows up.
void onDialog(const std::function<void(QDialog&)>& act) {
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        poll->stop();
        poll->deleteLater();
        act(*dialog);
    });
    poll->start(20);
}

TEST(PrinterSetupWindow, TheChoiceIsKeptAndShownAgain) {
    if (!QPrinterInfo::availablePrinters().isEmpty())
        GTEST_SKIP() << "written for a machine without printers (the page setup dialog)";
    qtview::QtHost host(*qApp);
    const auto folder = testsupport::newTempFolder("printer");
    core::Program program(host, folder);
    core::FrmMain form(program, program.screen());
    controls::CommonDialog& dialog = form.CMDialog1;

    bool sawLandscape = false;
    onDialog([&](QDialog& d) {
        auto* landscape = d.findChild<QRadioButton*>("landscape");
        ASSERT_NE(landscape, nullptr);
        landscape->click();
        d.accept();
    });
    dialog.setFlags(controls::cdlPDPrintSetup);
    dialog.setAction(controls::kActionShowPrinter);
    const controls::PrinterChoice chosen = dialog.printerChoice();
    EXPECT_TRUE(chosen.landscape);
    EXPECT_FALSE(chosen.paper.empty());
    EXPECT_EQ(chosen.printer, "") << "no printer: the pages go to the preview's PDF";

    onDialog([&](QDialog& d) {
        auto* landscape = d.findChild<QRadioButton*>("landscape");
        sawLandscape = landscape && landscape->isChecked();
        d.reject();
    });
    dialog.setAction(controls::kActionShowPrinter);
    EXPECT_TRUE(sawLandscape) << "the dialog starts from the last choice";
    EXPECT_EQ(dialog.printerChoice(), chosen) << "a cancel keeps it";
    std::filesystem::remove_all(folder);
}

} // namespace
