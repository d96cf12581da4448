// Our own widgets for forms, lines, pictures and the tab control: see control_widgets.h.
#include "platform/qtview/control_widgets.h"

#include <QCloseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionTab>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>
#include <algorithm>
#include <cmath>

namespace qtview {

// The window holds the form by reference, so the form must outlive it; client_ is a Qt child of
// the window and is deleted with it.
FormWindow::FormWindow(controls::Form& form, std::function<void()> closeRequested)
    : QMainWindow(nullptr, Qt::Window | Qt::MSWindowsFixedSizeDialogHint), form_(form),
      closeRequested_(std::move(closeRequested)), client_(new QWidget(this)) {
    // The client paints its own palette background, and NoFocus keeps it out of the tab order so
    // that focus lands only on the form's controls.
    client_->setAutoFillBackground(true);
    client_->setFocusPolicy(Qt::NoFocus);
    setCentralWidget(client_);
}

void FormWindow::closeEvent(QCloseEvent* event) {
    // Refusing the event keeps the window open whatever the callback does; the model is left to
    // close it by other means.
    event->ignore();
    closeRequested_();
}

LineWidget::LineWidget(QWidget* parent) : QWidget(parent) {
    // The widget's box is wider than the line itself, so mouse events pass through it to whatever
    // lies underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineWidget::setLine(QPointF from, QPointF to, QColor color, int width) {
    from_ = from;
    to_ = to;
    color_ = color;
    // A width of zero or less is drawn as one pixel.
    width_ = std::max(1, width);
    const int margin = width_;
    const QRectF box = QRectF(from, to).normalized();
    // The widget covers the points' bounding box, grown on every side by the pen width and by one
    // extra pixel for rounding. For example, from (10.5, 20) to (30, 25) at width 2 gives x = 10 -
    // 2 = 8, y = 18, width 20 + 4 + 1 = 25 and height 5 + 4 + 1 = 10.
    setGeometry(static_cast<int>(std::floor(box.left())) - margin,
                static_cast<int>(std::floor(box.top())) - margin,
                static_cast<int>(std::ceil(box.width())) + 2 * margin + 1,
                static_cast<int>(std::ceil(box.height())) + 2 * margin + 1);
    update();
}

void LineWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(color_, width_));
    // The points are kept in the parent's coordinates, so subtracting the widget's own position
    // turns them into painter coordinates.
    const QPointF origin = pos();
    p.drawLine(from_ - origin, to_ - origin);
}

PictureWidget::PictureWidget(QWidget* parent) : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(2);
}

void PictureWidget::setPicture(const QString& path) {
    // Setting the same path again does not reload the file.
    if (path == path_)
        return;
    path_ = path;
    // An empty path clears the picture. A file that cannot be read also gives a null pixmap, which
    // paintEvent then skips.
    pixmap_ = path.isEmpty() ? QPixmap() : QPixmap(path);
    update();
}

void PictureWidget::paintEvent(QPaintEvent* event) {
    // The frame is drawn first, and the picture is clipped to the contents so that it never covers
    // the sunken border; it is drawn unscaled.
    QFrame::paintEvent(event);
    if (pixmap_.isNull())
        return;
    QPainter p(this);
    p.setClipRect(contentsRect());
    p.drawPixmap(contentsRect().topLeft(), pixmap_);
}

TabControlWidget::TabControlWidget(QWidget* parent) : QWidget(parent) {}

// Pages are matched to tabs by index: missing pages are appended and surplus ones are taken from
// the end. A current index outside the tabs leaves every page hidden.
void TabControlWidget::setTabs(const std::vector<Tab>& tabs, int current, int tabsPerRow) {
    tabs_ = tabs;
    current_ = current;
    // Forcing at least one tab per row keeps the divisions in headerHeight and headerRects from
    // dividing by zero.
    tabsPerRow_ = std::max(1, tabsPerRow);
    while (pages_.size() < tabs_.size()) {
        auto* page = new QWidget(this);
        // A new page covers the whole control, and resizeEvent keeps it that way.
        page->setGeometry(rect());
        page->setFocusPolicy(Qt::NoFocus);
        pages_.push_back(page);
    }
    while (pages_.size() > tabs_.size()) {
        // The model moves a removed page's controls elsewhere first; the page itself goes.
        QWidget* page = pages_.back();
        pages_.pop_back();
        // The page is hidden at once, but it is deleted only once control returns to the event
        // loop.
        page->hide();
        page->deleteLater();
    }
    for (std::size_t i = 0; i < pages_.size(); ++i)
        pages_[i]->setVisible(static_cast<int>(i) == current_);
    update();
}

QWidget* TabControlWidget::page(int tab) const {
    if (tab < 0 || tab >= tabCount())
        return nullptr;
    return pages_[static_cast<std::size_t>(tab)];
}

int TabControlWidget::headerHeight() const {
    const auto shown =
        std::count_if(tabs_.begin(), tabs_.end(), [](const Tab& t) { return t.visible; });
    // The row count is rounded up, and there is at least one row even with no visible tabs. For
    // example, 7 visible tabs at 3 per row give (7 + 2) / 3 = 3 rows, which is 60 pixels.
    const int rows = static_cast<int>((shown + tabsPerRow_ - 1) / tabsPerRow_);
    return std::max(1, rows) * kRowHeight;
}

std::vector<QRect> TabControlWidget::headerRects() const {
    std::vector<QRect> rects(tabs_.size());
    int place = 0;
    // An invisible tab keeps an empty rectangle and takes no place, so the tabs after it move
    // forward. Column edges are computed as width * col / perRow, which spreads the rounding. For
    // example, a width of 100 with 3 per row gives 0–33, 33–66 and 66–100.
    for (std::size_t i = 0; i < tabs_.size(); ++i) {
        if (!tabs_[i].visible)
            continue;
        const int row = place / tabsPerRow_;
        const int col = place % tabsPerRow_;
        const int left = width() * col / tabsPerRow_;
        const int right = width() * (col + 1) / tabsPerRow_;
        rects[i] = QRect(left, row * kRowHeight, right - left, kRowHeight);
        ++place;
    }
    return rects;
}

int TabControlWidget::tabAt(QPoint pos) const {
    const std::vector<QRect> rects = headerRects();
    // An empty rectangle contains no point, so an invisible tab is never found.
    for (std::size_t i = 0; i < rects.size(); ++i)
        if (rects[i].contains(pos))
            return static_cast<int>(i);
    return -1;
}

void TabControlWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const int header = headerHeight();
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    // The panel starts one pixel above the bottom of the headers, so that the tabs overlap its top
    // edge.
    frame.rect = QRect(0, header - 1, width(), height() - header + 1);
    frame.shape = QTabBar::RoundedNorth;
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &p, this);

    const std::vector<QRect> rects = headerRects();
    // Unselected tabs first, so that the current one is drawn over its neighbours.
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < rects.size(); ++i) {
            const bool selected = static_cast<int>(i) == current_;
            // Pass 0 draws only the unselected tabs, and pass 1 draws only the selected one.
            if (!tabs_[i].visible || selected != (pass == 1))
                continue;
            QStyleOptionTab tab;
            tab.initFrom(this);
            tab.rect = rects[i];
            tab.text = tabs_[i].caption;
            tab.shape = QTabBar::RoundedNorth;
            // Every tab is drawn as a middle tab, so the style gives no tab the special look of an
            // end tab.
            tab.position = QStyleOptionTab::Middle;
            if (!tabs_[i].enabled || !isEnabled())
                tab.state &= ~QStyle::State_Enabled;
            if (selected)
                tab.state |= QStyle::State_Selected;
            else
                tab.state &= ~QStyle::State_HasFocus;
            style()->drawControl(QStyle::CE_TabBarTab, &tab, &p, this);
        }
    }
}

void TabControlWidget::resizeEvent(QResizeEvent*) {
    // Every page keeps covering the whole control, which keeps the controls on a page in their
    // places.
    for (QWidget* page : pages_)
        page->setGeometry(rect());
}

} // namespace qtview
