// The accessible interfaces of the tab control and the combos: see accessibility.h.
#include "platform/qtview/accessibility.h"

#include "platform/qtview/control_widgets.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>
#include <map>

namespace qtview {

namespace {

class TabControlAccessible;

// One tab's header in the tab control's strip.
class PageTabAccessible : public QAccessibleInterface {
public:
    // `tabs_` is a QPointer, so the interface turns invalid when the control is destroyed, and it
    // also turns invalid when the tab count drops to `tab_` or below.
    PageTabAccessible(TabControlWidget* tabs, int tab) : tabs_(tabs), tab_(tab) {}

    bool isValid() const override { return tabs_ && tab_ < tabs_->tabCount(); }
    // A page tab has no QObject of its own; it exists only as this interface.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return parent() ? parent()->window() : nullptr; }
    QAccessibleInterface* parent() const override {
        return tabs_ ? QAccessible::queryAccessibleInterface(tabs_) : nullptr;
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }

    QString text(QAccessible::Text t) const override {
        if (!isValid() || t != QAccessible::Name)
            return {};
        // "&" marks the mnemonic letter in a caption, so "&Orders" is announced as "Orders".
        return QString(tabs_->tabCaption(tab_)).remove('&');
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override {
        if (!isValid())
            return {};
        const QRect r = tabs_->headerRect(tab_);
        // headerRect is in the control's coordinates, while accessibility clients expect screen
        // coordinates.
        return QRect(tabs_->mapToGlobal(r.topLeft()), r.size());
    }

    QAccessible::State state() const override {
        QAccessible::State s;
        if (!isValid())
            return s;
        s.selectable = true;
        // A tab is also reported disabled or invisible when the whole control is.
        s.selected = tabs_->current() == tab_;
        s.disabled = !tabs_->tabEnabled(tab_) || !tabs_->isEnabled();
        s.invisible = !tabs_->tabVisible(tab_) || !tabs_->isVisible();
        return s;
    }

private:
    QPointer<TabControlWidget> tabs_;
    int tab_;
};

// The tab control: its page tabs first, one per tab by number, then its pages.
class TabControlAccessible : public QAccessibleWidget {
public:
    explicit TabControlAccessible(TabControlWidget* tabs)
        : QAccessibleWidget(tabs, QAccessible::PageTabList) {}
    ~TabControlAccessible() override {
        // The page tabs made in child() were registered with QAccessible, so they are deleted
        // through their ids when the control's interface goes.
        for (const auto& [tab, iface] : pageTabs_)
            QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(iface));
    }

    // Children are numbered with the tabs first and the widget's own children shifted past them:
    // with three tabs, the first page is child 3.
    int childCount() const override { return tabs()->tabCount() + QAccessibleWidget::childCount(); }

    QAccessibleInterface* child(int index) const override {
        const int count = tabs()->tabCount();
        if (index < 0)
            return nullptr;
        if (index >= count)
            return QAccessibleWidget::child(index - count);
        // Each page tab is made once and kept in the mutable map, so repeated calls return the
        // same registered interface.
        auto& iface = pageTabs_[index];
        if (!iface) {
            iface = new PageTabAccessible(tabs(), index);
            QAccessible::registerAccessibleInterface(iface);
        }
        return iface;
    }

    // This is the inverse of child(): a page tab answers its tab number, and a widget child
    // answers its own index plus the tab count.
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (const auto& [tab, iface] : pageTabs_)
            if (iface == child)
                return tab;
        const int i = QAccessibleWidget::indexOfChild(child);
        return i < 0 ? -1 : tabs()->tabCount() + i;
    }

private:
    TabControlWidget* tabs() const { return static_cast<TabControlWidget*>(widget()); }
    mutable std::map<int, PageTabAccessible*> pageTabs_;
};

// A combo named by its accessible name (its label's caption), its text its value; its children
// the drop-down list and, when it takes typed text, its edit line.
class ComboAccessible : public QAccessibleWidget {
public:
    explicit ComboAccessible(QComboBox* combo) : QAccessibleWidget(combo, QAccessible::ComboBox) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value)
            return combo()->lineEdit() ? combo()->lineEdit()->text() : combo()->currentText();
        return QAccessibleWidget::text(t);
    }

    // Child 0 is always the drop-down view. Child 1 exists only while the combo has an edit line.
    int childCount() const override { return combo()->lineEdit() ? 2 : 1; }
    QAccessibleInterface* child(int index) const override {
        if (index == 0)
            return QAccessible::queryAccessibleInterface(combo()->view());
        if (index == 1 && combo()->lineEdit())
            return QAccessible::queryAccessibleInterface(combo()->lineEdit());
        return nullptr;
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }

    QStringList actionNames() const override {
        // The show-menu action comes first, ahead of the widget's own actions.
        return QStringList{showMenuAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& name) override {
        if (name == showMenuAction())
            combo()->showPopup();
        else
            QAccessibleWidget::doAction(name);
    }

private:
    QComboBox* combo() const { return static_cast<QComboBox*>(widget()); }
};

// The class name argument is not used. Objects of any other class get nullptr, which leaves them
// to the other factories and Qt's own interfaces.
QAccessibleInterface* interfaceFor(const QString&, QObject* object) {
    if (auto* tabs = dynamic_cast<TabControlWidget*>(object))
        return new TabControlAccessible(tabs);
    if (auto* combo = qobject_cast<QComboBox*>(object))
        return new ComboAccessible(combo);
    return nullptr;
}

} // namespace

void installAccessibility() {
    // The static's initialiser runs only once, so repeated calls install the factory a single
    // time.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    (void)installed;
}

} // namespace qtview
