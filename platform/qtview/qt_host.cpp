// The Qt host: see qt_host.h.
#include "platform/qtview/qt_host.h"

#include "platform/controls/form.h"
#include "platform/qtview/look.h"
#include "platform/qtview/message_box.h"
#include "platform/qtview/text_mapping.h"
#include "platform/qtview/view.h"

#include <QApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QTime>
#include <algorithm>

namespace qtview {

QtHost::QtHost(QApplication& app) {
    applyClassicLook(app);
    app.setQuitOnLastWindowClosed(false);
}

QtHost::~QtHost() {
    if (cursorOverridden_)
        QGuiApplication::restoreOverrideCursor();
}

int QtHost::exec() {
    barrier_.rethrowPending();
    QEventLoop loop;
    mainLoop_ = &loop;
    const int result = barrier_.runLoop(loop);
    mainLoop_ = nullptr;
    barrier_.rethrowPending();
    return result;
}

void QtHost::quit(int code) {
    if (mainLoop_)
        mainLoop_->exit(code);
}

void QtHost::formShownChanged(controls::Form& form) {
    if (form.loaded() && form.visible())
        return;
    for (const ModalRun& run : modalRuns_)
        if (run.form == &form)
            run.loop->exit(0);
}

int QtHost::msgBox(const std::string& prompt, int flags, const std::string& title) {
    const int answer = showMessageBox(barrier_, QApplication::activeWindow(), prompt, flags, title);
    barrier_.rethrowPending();
    return answer;
}

void QtHost::runModal(controls::Form& form) {
    if (!form.loaded() || !form.visible())
        return;
    if (view_)
        view_->setModal(form, true);
    QEventLoop loop;
    modalRuns_.push_back({&form, &loop});
    barrier_.runLoop(loop);
    std::erase_if(modalRuns_, [&](const ModalRun& r) { return r.loop == &loop; });
    if (view_)
        view_->setModal(form, false);
    barrier_.rethrowPending();
}

void QtHost::doEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    barrier_.rethrowPending();
}

double QtHost::timer() {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}

runtime::Date QtHost::today() {
    const QDate d = QDate::currentDate();
    return {d.year(), d.month(), d.day()};
}

float QtHost::screenWidth() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? twips(s->geometry().width()) : twips(1024);
}

float QtHost::screenHeight() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? twips(s->geometry().height()) : twips(768);
}

void QtHost::mousePointerChanged(int pointer) {
    if (cursorOverridden_) {
        QGuiApplication::restoreOverrideCursor();
        cursorOverridden_ = false;
    }
    if (pointer == controls::vbHourglass) {
        QGuiApplication::setOverrideCursor(Qt::WaitCursor);
        cursorOverridden_ = true;
    } else if (pointer == controls::vbArrow) {
        QGuiApplication::setOverrideCursor(Qt::ArrowCursor);
        cursorOverridden_ = true;
    }
}

float QtHost::textWidth(const controls::Font& font, std::string_view text) {
    const QFontMetricsF metrics(toQFont(font));
    return static_cast<float>(metrics.horizontalAdvance(qt(text))) * kTwipsPerPixel;
}

bool QtHost::showPrinterDialog(controls::CommonDialog&) {
    if (QPrinterInfo::availablePrinters().isEmpty())
        return false;
    QPrinter printer;
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    const int result = barrier_.runDialog(dialog);
    barrier_.rethrowPending();
    return result == QDialog::Accepted;
}

} // namespace qtview
