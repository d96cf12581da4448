// The widgets of our own that stand for model objects Qt has no widget for: the window of a
// form (a fixed-size main window whose close box asks the model), the drawn line, the picture
// box, and the tab control with its rows of headers and one page widget per tab.
#pragma once

#include <QFrame>
#include <QMainWindow>
#include <QPixmap>
#include <functional>
#include <vector>

namespace controls {
class Form;
}

namespace qtview {

class FormWindow : public QMainWindow {
public:
    // closeRequested runs when the user asks to close the window; Qt's own close is refused,
    // the model decides.
    FormWindow(controls::Form& form, std::function<void()> closeRequested);

    controls::Form& form() const { return form_; }
    // The client area, parent of the form's own controls.
    QWidget* client() const { return client_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    controls::Form& form_;
    std::function<void()> closeRequested_;
    QWidget* client_;
};

// A straight line between two points of its parent, drawn in a widget that covers them.
class LineWidget : public QWidget {
public:
    explicit LineWidget(QWidget* parent);
    // Points in the parent's pixels.
    void setLine(QPointF from, QPointF to, QColor color, int width);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPointF from_, to_;
    QColor color_;
    int width_ = 1;
};

// A sunken panel showing a picture at its top-left corner; a container like the original's.
class PictureWidget : public QFrame {
public:
    explicit PictureWidget(QWidget* parent);
    void setPicture(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString path_;
    QPixmap pixmap_;
};

// The tab control: rows of equally wide tab headers over a raised panel. Each tab has a page
// widget covering the whole control, so that a control on a page keeps its position relative
// to the tab control; only the current tab's page is shown.
class TabControlWidget : public QWidget {
public:
    struct Tab {
        QString caption;
        bool enabled = true;
        bool visible = true;
    };

    explicit TabControlWidget(QWidget* parent);

    void setTabs(const std::vector<Tab>& tabs, int current, int tabsPerRow);
    int tabCount() const { return static_cast<int>(pages_.size()); }
    QWidget* page(int tab) const;
    int current() const { return current_; }
    QString tabCaption(int tab) const { return tabs_[static_cast<std::size_t>(tab)].caption; }
    bool tabEnabled(int tab) const { return tabs_[static_cast<std::size_t>(tab)].enabled; }
    bool tabVisible(int tab) const { return tabs_[static_cast<std::size_t>(tab)].visible; }
    // The tab's header in the control, empty for an invisible tab.
    QRect headerRect(int tab) const { return headerRects()[static_cast<std::size_t>(tab)]; }
    // The tab whose header lies at this point of the control, -1 when none.
    int tabAt(QPoint pos) const;
    // The height of the header rows, in pixels.
    int headerHeight() const;

    static constexpr int kRowHeight = 20;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // The header rectangle of each tab (empty for an invisible one).
    std::vector<QRect> headerRects() const;

    std::vector<Tab> tabs_;
    std::vector<QWidget*> pages_;
    int current_ = 0;
    int tabsPerRow_ = 3;
};

} // namespace qtview
