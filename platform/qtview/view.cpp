// The Qt view: see view.h.
#include "platform/qtview/view.h"

#include "platform/controls/form.h"
#include "platform/controls/menu.h"
#include "platform/controls/screen.h"
#include "platform/controls/text_box.h"
#include "platform/qtview/accessibility.h"
#include "platform/qtview/control_widgets.h"
#include "platform/qtview/entry_model.h"
#include "platform/qtview/input_filter.h"
#include "platform/qtview/look.h"
#include "platform/qtview/qt_host.h"
#include "platform/qtview/text_mapping.h"
#include "platform/qtview/widget_sync.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <algorithm>

namespace qtview {

using namespace controls;

// Registers this view as the screen's observer and as the host's view, so that model changes and
// form showings reach it; filter_ later receives the events of every client area and input widget.
View::View(Screen& screen, QtHost& host)
    : screen_(screen), host_(host), user_(screen), filter_(std::make_unique<InputFilter>(*this)) {
    screen_.setObserver(this);
    host_.setView(this);
    installAccessibility();
}

View::~View() {
    // The observer is cleared only if it is still this view, so a registration made since then is
    // kept.
    if (screen_.observer() == this)
        screen_.setObserver(nullptr);
    host_.setView(nullptr);
    for (auto& [form, window] : windows_)
        delete window;
}

QWidget* View::widget(const Control& control) const {
    auto it = widgets_.find(&control);
    return it == widgets_.end() ? nullptr : it->second.data();
}

FormWindow* View::window(const Form& form) const {
    auto it = windows_.find(&form);
    return it == windows_.end() ? nullptr : it->second;
}

QAction* View::action(const Menu& menu) const {
    auto it = actions_.find(&menu);
    return it == actions_.end() ? nullptr : it->second.data();
}

Control* View::controlOf(const QObject* object) const {
    auto it = owners_.find(object);
    return it == owners_.end() ? nullptr : it->second;
}

Form* View::formOf(const QWidget* widget) const {
    if (!widget)
        return nullptr;
    // Goes through the top-level window, so any widget inside a form's window resolves to that
    // form; a window whose form has left the screen's list yields null.
    auto* w = dynamic_cast<FormWindow*>(widget->window());
    return w && isLive(&w->form()) ? &w->form() : nullptr;
}

bool View::isLive(const Form* form) const {
    const auto& forms = screen_.forms();
    return std::find(forms.begin(), forms.end(), form) != forms.end();
}

// The model tells of no form's destruction; a window whose form is gone goes at the next
// notification.
void View::dropDeadWindows() {
    // deleteLater defers the deletion to the event loop, so a window whose own handler is still
    // running is not destroyed beneath it; erase returns the next entry.
    for (auto it = windows_.begin(); it != windows_.end();) {
        if (isLive(it->first)) {
            ++it;
            continue;
        }
        // The form's menu objects are children of the window and go with it; only their list is
        // dropped here.
        menuObjects_.erase(it->first);
        it->second->hide();
        it->second->deleteLater();
        it = windows_.erase(it);
    }
}

// Runs a user action behind the host's barrier, then brings the acted-on control in line with the
// model, runs the deferred syncs at once and moves the focus to where the model has it; control is
// null for a window close.
void View::deliver(Control* control, const std::function<void()>& action) {
    host_.barrier().call(action);
    if (control) {
        if (control->kind() == ControlKind::Menu) {
            // A menu destroyed by the action has lost its entry in actions_ through
            // controlDestroyed, so the cast is made only on a menu still known.
            if (actions_.count(control))
                syncMenu(static_cast<Menu&>(*control));
        } else if (widgets_.count(control)) {
            syncControl(*control);
        }
    }
    flushSyncs();
    pushFocus();
}

std::optional<TextLines> View::shownLines(const TextBox& box) {
    QWidget* w = widget(box);
    if (!w)
        return std::nullopt;
    {
        SyncScope s(*this);
        // Syncing first makes the widget hold the model's current text before its lines are read.
        syncContent(box, *w);
    }
    return qtview::shownLines(box, *w);
}

// --- Windows ---------------------------------------------------------------------------------

FormWindow* View::ensureWindow(Form& form) {
    if (FormWindow* w = window(form))
        return w;
    // The window may ask to close after its form has gone; the liveness check drops that request,
    // and a live form's close goes through deliver like any user action.
    auto* w = new FormWindow(form, [this, &form] {
        if (isLive(&form))
            deliver(nullptr, [this, &form] { user_.closeWindow(form); });
    });
    w->client()->installEventFilter(filter_.get());
    windows_[&form] = w;
    {
        SyncScope s(*this);
        // Menus are built after the window's first sync, and buildMenus fits the window again with
        // the menu bar's height.
        syncWindow(form, *w);
    }
    buildMenus(form, *w);
    return w;
}

void View::syncWindow(Form& form, FormWindow& window) {
    window.setWindowTitle(qt(form.caption()));
    QPalette p = window.client()->palette();
    p.setColor(QPalette::Window, toQColor(form.backColor()));
    window.client()->setPalette(p);
    window.setEnabled(form.enabled());
    fitWindow(form, window);
}

void View::fitWindow(Form& form, FormWindow& window) {
    const QSize client(pixels(form.scaleWidth()), pixels(form.scaleHeight()));
    window.client()->setFixedSize(client);
    // With no menu widget the bar adds nothing. Example: a client of 400×300 pixels under a bar
    // whose hint is 22 high gives a fixed window of 400×322.
    const int bar = window.menuWidget() ? window.menuWidget()->sizeHint().height() : 0;
    window.setFixedSize(client.width(), client.height() + bar);
    window.move(pixels(form.left()), pixels(form.top()));
}

// Requires the form's window to exist, since it is dereferenced. Menus are synced, controls with a
// widget synced, and controls without one get it created, which syncs it too.
void View::syncWholeForm(Form& form) {
    SyncScope s(*this);
    syncWindow(form, *window(form));
    for (Control* c : form.controls()) {
        if (c->kind() == ControlKind::Menu) {
            syncMenu(static_cast<Menu&>(*c));
            continue;
        }
        if (widgets_.count(c))
            syncControl(*c);
        else
            ensureWidget(*c);
    }
}

void View::setModal(Form& form, bool modal) {
    FormWindow* w = window(form);
    const Qt::WindowModality wanted = modal ? Qt::ApplicationModal : Qt::NonModal;
    // Nothing to do for a form with no window yet, or for a window already in the wanted modality.
    if (!w || w->windowModality() == wanted)
        return;
    // Qt takes a new modality only when the window is shown again.
    const bool shown = w->isVisible();
    if (shown)
        w->hide();
    w->setWindowModality(wanted);
    if (shown) {
        w->show();
        // Showing again can leave another window in front, so the form the model holds active is
        // raised and activated.
        if (screen_.activeForm() == &form) {
            w->raise();
            w->activateWindow();
        }
    }
    pushFocus();
}

// --- Controls --------------------------------------------------------------------------------

QWidget* View::parentFor(Control& control) {
    // Creating the container's widget first builds nested controls from the outside in; a
    // contained control goes into the content widget for its tab, any other into the form's client
    // area, and null comes back while the form has no window.
    if (Control* box = control.container())
        if (QWidget* boxWidget = ensureWidget(*box))
            return contentWidget(*boxWidget, *box, control.containerTab());
    FormWindow* w = window(control.form());
    return w ? w->client() : nullptr;
}

QWidget* View::ensureWidget(Control& control) {
    if (QWidget* w = widget(control))
        return w;
    // Menus are shown as actions, never widgets; controls of a form without a window are created
    // by syncWholeForm at its first showing.
    if (control.kind() == ControlKind::Menu || !window(control.form()))
        return nullptr;
    QWidget* parent = parentFor(control);
    if (!parent)
        return nullptr;
    QWidget* w = createWidget(control, parent);
    if (!w)
        return nullptr;
    // Registered before syncing, so syncControl finds the widget instead of creating another, then
    // stacked among its siblings.
    attach(control, w);
    syncControl(control);
    restack(control);
    return w;
}

void View::attach(Control& control, QWidget* widget) {
    widgets_[&control] = widget;
    for (QWidget* input : inputWidgets(control, *widget)) {
        owners_[input] = &control;
        input->installEventFilter(filter_.get());
    }
    filter_->connectSignals(control, *widget);
}

void View::detach(Control& control) {
    if (lastFocused_ == &control)
        lastFocused_ = nullptr;
    QWidget* w = widget(control);
    // Every input widget that pointed at the control is dropped, including those added by later
    // calls to attach.
    std::erase_if(owners_, [&](const auto& entry) { return entry.second == &control; });
    widgets_.erase(&control);
    dirty_.erase(&control);
    if (!w)
        return;
    // The widget goes later; the entries it shows go with the control now.
    if (EntryModel* entries = entryModel(*w)) {
        SyncScope s(*this);
        entries->forget();
    }
    // The controls it holds move to the form, as the model moves them.
    FormWindow* window = this->window(control.form());
    // Children moved to the client area take the model's visibility, since they no longer take it
    // from the hidden container.
    for (auto& [other, otherWidget] : widgets_)
        if (other->container() == &control && otherWidget && window) {
            otherWidget->setParent(window->client());
            otherWidget->setVisible(other->visible());
        }
    w->hide();
    w->deleteLater();
}

void View::syncControl(Control& control) {
    QWidget* w = widget(control);
    if (!w) {
        ensureWidget(control);
        return;
    }
    // A widget that no longer fits the control is replaced: detach removes it with its
    // registrations, and ensureWidget builds and syncs a new one.
    if (!widgetFits(control, *w)) {
        detach(control);
        ensureWidget(control);
        return;
    }
    SyncScope s(*this);
    if (QWidget* parent = parentFor(control); parent && w->parentWidget() != parent)
        w->setParent(parent);
    syncGeometry(control, *w);
    syncColors(control, *w);
    syncFont(control, *w);
    w->setToolTip(qt(control.toolTipText()));
    syncAccessible(control, *w);
    w->setEnabled(control.enabled());
    syncContent(control, *w);
    if (control.kind() == ControlKind::TabControl || control.kind() == ControlKind::ComboBox)
        attach(control, w); // new pages, a new line edit
    syncVisibility(control, *w);
}

void View::syncVisibility(Control& control, QWidget& widget) {
    // Containers and tab pages hide what they hold through Qt's own parent chain.
    widget.setVisible(control.visible());
}

void View::syncProperty(Control& control, QWidget& w, Property p) {
    switch (p) {
    case Property::Geometry:
        // A Geometry change can also be a move into another container or tab; the moved widget
        // then takes the visibility and stacking of its new place.
        if (QWidget* parent = parentFor(control); parent && w.parentWidget() != parent) {
            w.setParent(parent);
            syncVisibility(control, w);
            restack(control);
        }
        syncGeometry(control, w);
        break;
    case Property::Enabled:
        w.setEnabled(control.enabled());
        break;
    case Property::Visible:
        syncVisibility(control, w);
        break;
    case Property::Colors:
        syncColors(control, w);
        break;
    case Property::Font:
        syncFont(control, w);
        break;
    case Property::ToolTip:
        w.setToolTip(qt(control.toolTipText()));
        syncAccessible(control, w);
        break;
    case Property::ZOrder:
        restack(control);
        break;
    case Property::Cells:
        scheduleSync(&control);
        break;
    case Property::Other:
        syncControl(control);
        break;
    default:
        syncContent(control, w);
        if (control.kind() == ControlKind::TabControl)
            attach(control, &w);
        // A caption can name other controls; those it captions get their accessible data again.
        if (p == Property::Caption)
            for (Control* named : control.form().controls())
                if (named->captionedBy() == &control)
                    if (QWidget* namedWidget = widget(*named))
                        syncAccessible(*named, *namedWidget);
        break;
    }
}

void View::restack(Control& control) {
    std::vector<Control*> siblings;
    for (Control* c : control.form().controls())
        if (c->container() == control.container() && c->containerTab() == control.containerTab() &&
            widgets_.count(c))
            siblings.push_back(c);
    // Labels and lines are drawn on their container's surface, beneath every other control.
    auto layer = [](const Control* c) {
        return c->kind() == ControlKind::Label || c->kind() == ControlKind::Line ? 0 : 1;
    };
    // Raising in sorted order leaves the last one on top. Example: a label of z-order 5 and a
    // button of 1 give (0,5) and (1,1), so the label is raised first and the button stays above
    // it; equal pairs keep the form's list order.
    std::stable_sort(siblings.begin(), siblings.end(), [&](const Control* a, const Control* b) {
        return std::pair(layer(a), a->zValue()) < std::pair(layer(b), b->zValue());
    });
    for (Control* c : siblings)
        if (QWidget* w = widget(*c))
            w->raise();
}

void View::scheduleSync(Control* control) {
    // A grid is filled cell by cell and is drawn once the filling event is over; a control
    // that lost the focus may be in the middle of its destruction and is drawn later too.
    dirty_.insert(control);
    if (syncScheduled_)
        return;
    syncScheduled_ = true;
    // Tied to filter_ as the context object, so the flush never runs once the filter is destroyed;
    // later calls before it runs only add to the set.
    QTimer::singleShot(0, filter_.get(), [this] { flushSyncs(); });
}

void View::flushSyncs() {
    syncScheduled_ = false;
    // The set is taken before syncing, so a control marked dirty while syncing waits for the next
    // flush; a control detached since it was marked finds no widget and is skipped.
    const std::set<Control*> dirty = std::exchange(dirty_, {});
    SyncScope s(*this);
    for (Control* c : dirty)
        if (QWidget* w = widget(*c))
            syncContent(*c, *w);
}

// --- Menus -----------------------------------------------------------------------------------

void View::buildMenus(Form& form, FormWindow& window) {
    // The previous menus and actions are deleted later, and the old entries in actions_ dropped,
    // so the whole tree is rebuilt from the top-level menus.
    for (const QPointer<QObject>& old : menuObjects_[&form])
        if (old)
            old->deleteLater();
    menuObjects_[&form].clear();
    std::vector<Menu*> top;
    for (Control* c : form.controls()) {
        if (c->kind() != ControlKind::Menu)
            continue;
        actions_.erase(c);
        if (!static_cast<Menu*>(c)->parent())
            top.push_back(static_cast<Menu*>(c));
    }
    // A form that never had menus gets no menu bar; one that had a bar keeps it, cleared, even
    // when its menus are gone.
    if (top.empty() && !window.menuWidget())
        return;
    window.menuBar()->clear();
    for (Menu* m : top)
        addMenu(*m, nullptr, window);
    SyncScope s(*this);
    for (Control* c : form.controls())
        if (c->kind() == ControlKind::Menu)
            syncMenu(static_cast<Menu&>(*c));
    fitWindow(form, window);
}

void View::addMenu(Menu& menu, QMenu* into, FormWindow& window) {
    auto& owned = menuObjects_[&menu.form()];
    QAction* a;
    // A menu with items becomes a submenu whose own action stands for it in the parent; one
    // without becomes a plain action, or an unconnected separator for the caption "-". All are
    // children of the window and listed for deletion at the next rebuild.
    if (!menu.items().empty()) {
        auto* sub = new QMenu(&window);
        owned.emplace_back(sub);
        a = sub->menuAction();
        for (Menu* item : menu.items())
            addMenu(*item, sub, window);
    } else {
        a = new QAction(&window);
        owned.emplace_back(a);
        if (menu.caption() == "-")
            a->setSeparator(true);
        else
            QObject::connect(a, &QAction::triggered, filter_.get(), [this, &menu] {
                deliver(&menu, [this, &menu] { user_.chooseMenu(menu); });
            });
    }
    if (into)
        into->addAction(a);
    else
        window.menuBar()->addAction(a);
    actions_[&menu] = a;
}

void View::syncMenu(Menu& menu) {
    QAction* a = action(menu);
    if (!a)
        return;
    if (!a->isSeparator())
        a->setText(qt(menu.caption()));
    a->setEnabled(menu.enabled());
    a->setVisible(menu.visible());
    // A menu is checkable only while it is checked.
    a->setCheckable(menu.checked());
    a->setChecked(menu.checked());
}

// --- Observer --------------------------------------------------------------------------------

void View::controlChanged(Control& control, Property property) {
    FormWindow* w = window(control.form());
    if (!w)
        return; // built with the whole form when it is first shown
    if (control.kind() == ControlKind::Menu) {
        auto& menu = static_cast<Menu&>(control);
        // Property::Other, or a menu without an action, rebuilds the form's whole menu tree; any
        // other change updates the one action.
        if (property == Property::Other || !action(menu))
            buildMenus(control.form(), *w);
        else {
            SyncScope s(*this);
            syncMenu(menu);
        }
        return;
    }
    QWidget* widget = this->widget(control);
    if (!widget) {
        ensureWidget(control);
        return;
    }
    SyncScope s(*this);
    syncProperty(control, *widget, property);
}

void View::entriesChanged(Control& control, EntriesChange change) {
    if (change.kind == EntriesChange::Kind::Gone) {
        // Qt may still ask the widget for entries (as the focus leaves it) until it goes. What
        // the widget reports meanwhile (an emptied combo text) is ours, not the user's.
        SyncScope s(*this);
        if (QWidget* w = widget(control))
            if (EntryModel* entries = entryModel(*w))
                entries->forget();
        return;
    }
    if (!window(control.form()))
        return; // built with the whole form when it is first shown
    QWidget* w = widget(control);
    if (!w) {
        ensureWidget(control);
        return;
    }
    SyncScope s(*this);
    // The widget's model tells Qt of the one entry; the current entry and text follow.
    if (EntryModel* entries = entryModel(*w))
        entries->apply(change);
    syncContent(control, *w);
}

void View::formChanged(Form& form, Property property) {
    FormWindow* w = window(form);
    if (!w)
        return;
    SyncScope s(*this);
    if (property == Property::ZOrder) {
        if (w->isVisible())
            w->raise();
        return;
    }
    syncWindow(form, *w);
}

void View::formShownChanged(Form& form) {
    // Stale windows are dropped first; the window is built and the whole form synced before it
    // shows, then the host is told, which can end the form's modal loop, and the focus follows the
    // model.
    dropDeadWindows();
    if (form.loaded() && form.visible()) {
        FormWindow* w = ensureWindow(form);
        syncWholeForm(form);
        w->show();
    } else if (FormWindow* w = window(form)) {
        w->hide();
    }
    host_.formShownChanged(form);
    pushFocus();
}

void View::focusChanged(Control* focused) {
    dropDeadWindows();
    // Selections show only in the focused box: both ends of the move are drawn again.
    if (Control* old = std::exchange(lastFocused_, focused))
        scheduleSync(old);
    // The newly focused control is drawn at once; the old one waits for the deferred flush.
    if (focused)
        if (QWidget* w = widget(*focused)) {
            SyncScope s(*this);
            syncContent(*focused, *w);
        }
    pushFocus();
}

void View::activeFormChanged(Form* active) {
    dropDeadWindows();
    if (active)
        if (FormWindow* w = window(*active); w && w->isVisible()) {
            w->raise();
            w->activateWindow();
        }
    pushFocus();
}

void View::controlDestroyed(Control& control) {
    if (control.kind() == ControlKind::Menu) {
        // The action is only hidden; it stays a child of the window until the next menu rebuild or
        // the window's deletion.
        if (QAction* a = action(static_cast<Menu&>(control)))
            a->setVisible(false);
        actions_.erase(&control);
        return;
    }
    detach(control);
}

// Puts Qt's focus on the widget of the model's active control, or else on the client area of the
// active form; with neither, Qt's focus is left as it is.
void View::pushFocus() {
    if (Control* c = screen_.activeControl()) {
        if (QWidget* w = widget(*c)) {
            w->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (Form* f = screen_.activeForm())
        if (FormWindow* w = window(*f))
            w->client()->setFocus(Qt::OtherFocusReason);
}

} // namespace qtview
