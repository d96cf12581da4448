// The Qt view of the control model: one top-level window per form, one widget per control at
// its twips position inside the widget of its container, a menu bar built from the form's
// menus. The view observes the model and copies every change to the widgets; real input on the
// widgets becomes user actions (input_filter.h), delivered through the host's exception
// barrier, after which the widgets are synced from the model again. The view decides no
// behaviour: the model's focus, activation and values are pushed to Qt, never the reverse.
#pragma once

#include "platform/controls/observer.h"
#include "platform/controls/text_lines.h"
#include "platform/controls/user_actions.h"

#include <QPointer>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

class QAction;
class QMenu;
class QWidget;

namespace controls {
class Screen;
class Menu;
class TextBox;
} // namespace controls

namespace qtview {

class QtHost;
class FormWindow;
class InputFilter;

class View : public controls::ModelObserver {
public:
    // Observes the screen's model and tells the host of shown and hidden forms.
    View(controls::Screen& screen, QtHost& host);
    ~View() override;
    View(const View&) = delete;
    View& operator=(const View&) = delete;

    controls::Screen& screen() const { return screen_; }
    controls::User& user() { return user_; }

    // The widgets standing for the model's objects (nullptr when there is none yet).
    QWidget* widget(const controls::Control& control) const;
    FormWindow* window(const controls::Form& form) const;
    QAction* action(const controls::Menu& menu) const;

    // --- For the input side and the host --------------------------------------------------
    // Runs a user action through the host's barrier, then syncs the control's widget (when
    // given and still there) and the focus from the model.
    void deliver(controls::Control* control, const std::function<void()>& action);
    // The control an input widget belongs to (nullptr when none).
    controls::Control* controlOf(const QObject* object) const;
    // The live form whose window holds the widget (nullptr when none).
    controls::Form* formOf(const QWidget* widget) const;
    // Whether the view is copying the model to the widgets (their change signals are ours).
    bool syncing() const { return syncing_ > 0; }
    // A modal run of the form starts or ends: the window blocks the others meanwhile.
    void setModal(controls::Form& form, bool modal);
    // Copies the whole control to its widget.
    void syncControl(controls::Control& control);
    // The lines a multi-line box's editor shows, its text brought up to date first; none
    // without an editor.
    std::optional<controls::TextLines> shownLines(const controls::TextBox& box);

    // --- ModelObserver -------------------------------------------------------------------
    void controlChanged(controls::Control& control, controls::Property property) override;
    void entriesChanged(controls::Control& control, controls::EntriesChange change) override;
    void formChanged(controls::Form& form, controls::Property property) override;
    void formShownChanged(controls::Form& form) override;
    void focusChanged(controls::Control* focused) override;
    void activeFormChanged(controls::Form* active) override;
    void controlDestroyed(controls::Control& control) override;

private:
    struct SyncScope {
        explicit SyncScope(View& v) : view(v) { ++view.syncing_; }
        ~SyncScope() { --view.syncing_; }
        View& view;
    };

    bool isLive(const controls::Form* form) const;
    void dropDeadWindows();
    FormWindow* ensureWindow(controls::Form& form);
    QWidget* ensureWidget(controls::Control& control);
    QWidget* parentFor(controls::Control& control);
    void attach(controls::Control& control, QWidget* widget);
    void detach(controls::Control& control);
    void syncProperty(controls::Control& control, QWidget& widget, controls::Property p);
    void syncVisibility(controls::Control& control, QWidget& widget);
    void restack(controls::Control& control);
    void syncWindow(controls::Form& form, FormWindow& window);
    void syncWholeForm(controls::Form& form);
    // Copies the control's content once the current event is over.
    void scheduleSync(controls::Control* control);
    void flushSyncs();

    void buildMenus(controls::Form& form, FormWindow& window);
    void addMenu(controls::Menu& menu, QMenu* into, FormWindow& window);
    void syncMenu(controls::Menu& menu);
    void fitWindow(controls::Form& form, FormWindow& window);

    void pushFocus();

    controls::Screen& screen_;
    QtHost& host_;
    controls::User user_;
    std::unique_ptr<InputFilter> filter_;
    int syncing_ = 0;
    std::unordered_map<const controls::Form*, FormWindow*> windows_;
    std::unordered_map<const controls::Control*, QPointer<QWidget>> widgets_;
    std::unordered_map<const QObject*, controls::Control*> owners_;
    std::unordered_map<const controls::Control*, QPointer<QAction>> actions_;
    std::unordered_map<const controls::Form*, std::vector<QPointer<QObject>>> menuObjects_;
    std::set<controls::Control*> dirty_;
    bool syncScheduled_ = false;
    controls::Control* lastFocused_ = nullptr;
};

} // namespace qtview
