// Start_Up with the Qt view observing the model, as in the program, over a database whose
// reference tables hold 500, 5,000 or 20,000 rows each. Then the first drawing of the main
// window, its lists and combos filled by Start_Up: the time to show it, which makes and syncs
// one widget per control (BM_FirstSync), and the same with the first paint of the whole window
// (BM_FirstSyncAndPaint). Beside them, their floor: as many plain Qt widgets of the same kinds
// at the same places, each list and combo given its entries in one step (a QStringListModel
// made from the same texts), shown and painted.
#include "app/start_up.h"
#include "bench/support/reference_file.h"
#include "core/frm_main.h"
#include "core/program.h"
#include "platform/controls/combo_box.h"
#include "platform/controls/list_box.h"
#include "platform/controls/scripted_host.h"
#include "platform/qtview/control_widgets.h"
#include "platform/qtview/qt_host.h"
#include "platform/qtview/view.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QStringListModel>
#include <benchmark/benchmark.h>
#include <map>
#include <memory>

namespace {

using controls::ControlKind;

constexpr int kPixel = 15; // twips

const benchsupport::ReferenceFolder& folder(int rows) {
    static std::map<int, std::unique_ptr<benchsupport::ReferenceFolder>> made;
    auto& f = made[rows];
    if (!f)
        f = std::make_unique<benchsupport::ReferenceFolder>(rows);
    return *f;
}

qtview::QtHost& qtHost() {
    static qtview::QtHost host(*qApp);
    return host;
}

// The main window with its lists filled, not yet shown.
struct FilledMainWindow {
    explicit FilledMainWindow(int rows)
        : program(host, folder(rows).path()), main(program, program.screen()) {
        app::Start_Up(program, main);
        program.startUp.Db.close();
    }
    int entries() const {
        int n = 0;
        for (controls::Control* c : main.controls())
            if (c->kind() == ControlKind::ComboBox || c->kind() == ControlKind::ListBox)
                n += static_cast<controls::ItemsControl*>(c)->listCount();
        return n;
    }
    controls::ScriptedHost host;
    core::Program program;
    core::FrmMain main;
};

void firstSync(benchmark::State& state, bool paint) {
    const int rows = static_cast<int>(state.range(0));
    std::size_t widgets = 0;
    int entries = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto filled = std::make_unique<FilledMainWindow>(rows);
        auto view = std::make_unique<qtview::View>(filled->program.screen(), qtHost());
        state.ResumeTiming();

        filled->main.show();
        if (paint)
            benchmark::DoNotOptimize(view->window(filled->main)->grab());

        state.PauseTiming();
        widgets = view->window(filled->main)->findChildren<QWidget*>().size();
        entries = filled->entries();
        view.reset();
        filled.reset();
        state.ResumeTiming();
    }
    state.counters["widgets"] = static_cast<double>(widgets);
    state.counters["entries"] = entries;
}
void BM_FirstSync(benchmark::State& state) {
    firstSync(state, false);
}
void BM_FirstSyncAndPaint(benchmark::State& state) {
    firstSync(state, true);
}

// Start_Up as inside the program: the view observes every change while the main window, not
// yet shown, has no widgets.
void BM_StartUpWithTheViewObserving(benchmark::State& state) {
    const auto& files = folder(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        state.PauseTiming();
        controls::ScriptedHost host;
        auto program = std::make_unique<core::Program>(host, files.path());
        auto main = std::make_unique<core::FrmMain>(*program, program->screen());
        auto view = std::make_unique<qtview::View>(program->screen(), qtHost());
        state.ResumeTiming();

        app::Start_Up(*program, *main);

        state.PauseTiming();
        if (!host.messages().empty())
            state.SkipWithError("Start_Up showed a message");
        program->startUp.Db.close();
        view.reset();
        main.reset();
        program.reset();
        state.ResumeTiming();
    }
}

QStringList texts(const controls::ItemsControl& c) {
    QStringList list;
    list.reserve(c.listCount());
    for (int i = 0; i < c.listCount(); ++i)
        list.push_back(QString::fromStdString(c.list(i)));
    return list;
}

// The floor: one plain widget per control of the same window, lists and combos filled at once.
void BM_Plain_WidgetsFilledInOneStep(benchmark::State& state) {
    const FilledMainWindow filled(static_cast<int>(state.range(0)));
    std::size_t widgets = 0;
    for (auto _ : state) {
        auto window = std::make_unique<QWidget>();
        window->resize(static_cast<int>(filled.main.scaleWidth()) / kPixel,
                       static_cast<int>(filled.main.scaleHeight()) / kPixel);
        for (controls::Control* c : filled.main.controls()) {
            QWidget* w = nullptr;
            switch (c->kind()) {
            case ControlKind::TextBox:
                w = new QLineEdit(window.get());
                break;
            case ControlKind::Label:
                w = new QLabel(QString::fromStdString(c->caption()), window.get());
                break;
            case ControlKind::CheckBox:
                w = new QCheckBox(QString::fromStdString(c->caption()), window.get());
                break;
            case ControlKind::CommandButton:
                w = new QPushButton(QString::fromStdString(c->caption()), window.get());
                break;
            case ControlKind::Frame:
                w = new QGroupBox(QString::fromStdString(c->caption()), window.get());
                break;
            case ControlKind::ComboBox: {
                auto* combo = new QComboBox(window.get());
                combo->setModel(
                    new QStringListModel(texts(*static_cast<controls::ItemsControl*>(c)), combo));
                w = combo;
                break;
            }
            case ControlKind::ListBox: {
                auto* list = new QListView(window.get());
                list->setUniformItemSizes(true);
                list->setModel(
                    new QStringListModel(texts(*static_cast<controls::ItemsControl*>(c)), list));
                w = list;
                break;
            }
            case ControlKind::Menu:
            case ControlKind::CommonDialog:
                continue;
            default:
                w = new QWidget(window.get());
                break;
            }
            w->setGeometry(
                static_cast<int>(c->left()) / kPixel, static_cast<int>(c->top()) / kPixel,
                static_cast<int>(c->width()) / kPixel, static_cast<int>(c->height()) / kPixel);
            w->setVisible(c->visible());
        }
        window->show();
        benchmark::DoNotOptimize(window->grab());
        widgets = window->findChildren<QWidget*>().size();
    }
    state.counters["widgets"] = static_cast<double>(widgets);
    state.counters["entries"] = filled.entries();
}

BENCHMARK(BM_StartUpWithTheViewObserving)
    ->Arg(500)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstSync)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FirstSyncAndPaint)->Arg(500)->Arg(5000)->Arg(20000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Plain_WidgetsFilledInOneStep)
    ->Arg(500)
    ->Arg(5000)
    ->Arg(20000)
    ->Unit(benchmark::kMillisecond);

} // namespace
