// Typing into the narrative box of the real main window, drawn by the Qt view, with real Qt key
// events: a paste of 64 KB (every character through the box's key filter) into the empty box,
// and one key typed into the box holding 64 KB. Beside each, its floor in the same iteration:
// a plain QPlainTextEdit of the same size given the same text with setPlainText, and the same key
// typed into a plain QPlainTextEdit holding the same text.
#include "bench/support/generated_file.h"
#include "bench/support/reference_file.h"
#include "core/frm_main.h"
#include "core/program.h"
#include "platform/controls/text_box.h"
#include "platform/qtview/qt_host.h"
#include "platform/qtview/view.h"
#include "wiring/attach_parts.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <benchmark/benchmark.h>
#include <chrono>
#include <memory>

namespace {

constexpr int kNarrative = 47;
constexpr int kNarrativeTab = 5;
constexpr int kPasteBytes = 64 * 1024;

double seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

// Lines of a narrative, `bytes` long in all, broken by LF as a clipboard holds them.
QString narrative(int bytes) {
    const QString line = "The canine gave a positive indication on the driver's door, then "
                         "on the trunk of the vehicle.\n";
    QString text;
    while (text.size() + line.size() <= bytes)
        text += line;
    return text + QString(bytes - text.size(), 'x');
}

// The program started in its windows, the narrative tab shown as for a case with a stored
// narrative (Update available, so typing is free), the focus in the narrative box; beside it a
// plain text edit of the same size and font.
struct NarrativeBox {
    NarrativeBox()
        : host(*qApp), program(host, folder.path()),
          view((wiring::attachParts(program), program.screen()), host), main(program.frmMain()) {
        main.Frame1.setVisible(false);
        main.SSTab1.setTab(kNarrativeTab); // while hidden: no tab-change checks
        main.SSTab1.setVisible(true);
        main.CmdRecords(1).setVisible(true);
        main.CmdRecords(1).setEnabled(true);
        box().setText("");
        box().setFocus();
        QCoreApplication::processEvents();
        widget = view.widget(box());
        plain.setFont(widget->font());
        plain.resize(widget->size());
        plain.show();
    }
    controls::TextBox& box() { return main.Text1(kNarrative); }

    benchsupport::ReferenceFolder folder{20};
    qtview::QtHost host;
    core::Program program;
    qtview::View view;
    core::FrmMain& main;
    QWidget* widget = nullptr;
    QPlainTextEdit plain;
};

// Made once, and gone with the application.
std::unique_ptr<NarrativeBox> theBox;
NarrativeBox& narrativeBox() {
    if (!theBox) {
        theBox = std::make_unique<NarrativeBox>();
        qAddPostRoutine([] { theBox.reset(); });
    }
    return *theBox;
}

void BM_Paste64KBIntoTheNarrative(benchmark::State& state) {
    NarrativeBox& n = narrativeBox();
    const QString text = narrative(kPasteBytes);
    QApplication::clipboard()->setText(text);
    double total = 0, floorTotal = 0;
    for (auto _ : state) {
        n.box().setText("");
        n.plain.clear();
        QCoreApplication::processEvents();

        auto start = std::chrono::steady_clock::now();
        QTest::keyClick(n.widget, Qt::Key_V, Qt::ControlModifier);
        const double figure = seconds(start);
        state.SetIterationTime(figure);
        total += figure;

        start = std::chrono::steady_clock::now();
        n.plain.setPlainText(text);
        floorTotal += seconds(start);
    }
    if (static_cast<qsizetype>(n.box().text().size()) != text.size() + text.count('\n'))
        state.SkipWithError("the paste did not arrive whole");
    benchsupport::reportAgainstFloor(state, total, floorTotal, 200, 3);
}
BENCHMARK(BM_Paste64KBIntoTheNarrative)->Unit(benchmark::kMillisecond)->UseManualTime();

void BM_TypeAKeyIntoTheNarrativeHolding64KB(benchmark::State& state) {
    NarrativeBox& n = narrativeBox();
    const QString text = narrative(kPasteBytes);
    QApplication::clipboard()->setText(text);
    n.box().setText("");
    QTest::keyClick(n.widget, Qt::Key_V, Qt::ControlModifier);
    n.plain.setPlainText(text);
    // The caret in the middle of the text, in both.
    n.box().setSelStart(static_cast<int>(n.box().text().size() / 2));
    QTextCursor cursor = n.plain.textCursor();
    cursor.setPosition(static_cast<int>(text.size() / 2));
    n.plain.setTextCursor(cursor);
    QCoreApplication::processEvents();
    double total = 0, floorTotal = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        QTest::keyClick(n.widget, Qt::Key_K);
        const double figure = seconds(start);
        state.SetIterationTime(figure);
        total += figure;

        start = std::chrono::steady_clock::now();
        QTest::keyClick(&n.plain, Qt::Key_K);
        floorTotal += seconds(start);
    }
    if (static_cast<qsizetype>(n.box().text().size()) !=
        text.size() + text.count('\n') + state.iterations())
        state.SkipWithError("a key did not arrive");
    benchsupport::reportAgainstFloor(state, total, floorTotal, 5);
}
BENCHMARK(BM_TypeAKeyIntoTheNarrativeHolding64KB)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
