// The help viewer: one maximised window showing the program's help page. It takes no arguments
// and needs no file of its own.
#include "help_page.h"

#include <QApplication>
#include <QTextBrowser>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QTextBrowser browser;
    browser.setWindowTitle(QStringLiteral("Trelmor Help"));
    browser.setOpenExternalLinks(false);
    browser.setHtml(helpviewer::helpPage());
    browser.showMaximized();
    return application.exec();
}
