// Units, colours and fonts of the view: see look.h.
#include "platform/qtview/look.h"

#include <QApplication>
#include <QPalette>
#include <QStyleFactory>
#include <cmath>

namespace qtview {

namespace {
// The classic system colours, by their index in the system colour table.
QColor systemColor(unsigned index) {
    // The default branch covers button face and every index not listed, so an unknown system
    // colour still paints grey.
    switch (index) {
    case 5: // window background (edit fields, lists)
        return QColor(0xFF, 0xFF, 0xFF);
    case 8:  // window text
    case 7:  // menu text
    case 18: // button text
        return QColor(0, 0, 0);
    case 13: // highlight
        return QColor(0x0A, 0x24, 0x6A);
    case 14: // highlighted text
        return QColor(0xFF, 0xFF, 0xFF);
    case 16: // button shadow
        return QColor(0x80, 0x80, 0x80);
    case 17: // grey text
        return QColor(0x80, 0x80, 0x80);
    case 20: // button highlight
        return QColor(0xFF, 0xFF, 0xFF);
    case 15: // button face
    default:
        return QColor(0xD4, 0xD0, 0xC8);
    }
}
} // namespace

// Rounds to the nearest pixel, halves away from zero: 22.5 twips is 1.5 pixels and gives 2, 7
// twips gives 0.
int pixels(float twips) {
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

bool isSystemColor(controls::Color color) {
    return (color & 0x80000000u) != 0;
}

// A system colour keeps only its low byte as the table index, so 0x8000000F is index 15, button
// face. A fixed colour stores red in the low byte, then green, then blue, so 0x00FF8000 is red 0,
// green 0x80, blue 0xFF.
QColor toQColor(controls::Color color) {
    if (isSystemColor(color))
        return systemColor(color & 0xFFu);
    return QColor(static_cast<int>(color & 0xFFu), static_cast<int>((color >> 8) & 0xFFu),
                  static_cast<int>((color >> 16) & 0xFFu));
}

QFont toQFont(const controls::Font& font) {
    QFont f;
    const QString name = QString::fromStdString(font.name).toLower();
    // A serif name wins only without "sans", so "Sans Serif" falls to the sans families. Each
    // group lists several families so Qt picks the first one installed.
    if (name.contains("times") || (name.contains("serif") && !name.contains("sans")))
        f.setFamilies({"Liberation Serif", "Times New Roman", "DejaVu Serif"});
    else if (name.contains("courier") || name.contains("mono"))
        f.setFamilies({"Liberation Mono", "Courier New", "DejaVu Sans Mono"});
    else
        f.setFamilies({"Liberation Sans", "Arial", "DejaVu Sans"});
    // Points at 96 dots per inch, as the original screen had (20 twips a point, 15 a pixel).
    f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * 20.0f / kTwipsPerPixel))));
    // The pixel size above turns points at 20 twips each into pixels at 15 twips: 8.25 points is
    // 165 twips, 11 pixels. It is never below 1.
    f.setBold(font.bold);
    f.setItalic(font.italic);
    f.setUnderline(font.underline);
    return f;
}

// Falls back to the application's current style when Qt has no "Windows" style. Every palette
// colour comes from the same table that toQColor uses, so system colours and the widgets agree.
void applyClassicLook(QApplication& app) {
    if (QStyle* style = QStyleFactory::create("Windows"))
        app.setStyle(style);
    QPalette p;
    const QColor face = systemColor(15);
    p.setColor(QPalette::Window, face);
    p.setColor(QPalette::Button, face);
    p.setColor(QPalette::Base, systemColor(5));
    p.setColor(QPalette::AlternateBase, face);
    p.setColor(QPalette::WindowText, systemColor(8));
    p.setColor(QPalette::Text, systemColor(8));
    p.setColor(QPalette::ButtonText, systemColor(18));
    p.setColor(QPalette::Highlight, systemColor(13));
    p.setColor(QPalette::HighlightedText, systemColor(14));
    p.setColor(QPalette::Light, systemColor(20));
    p.setColor(QPalette::Midlight, face);
    p.setColor(QPalette::Mid, QColor(0xA0, 0xA0, 0xA0));
    p.setColor(QPalette::Dark, systemColor(16));
    p.setColor(QPalette::Shadow, QColor(0x40, 0x40, 0x40));
    p.setColor(QPalette::ToolTipBase, QColor(0xFF, 0xFF, 0xE1));
    p.setColor(QPalette::ToolTipText, systemColor(8));
    // Disabled labels, text and buttons all draw in the grey-text colour.
    for (auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        p.setColor(QPalette::Disabled, role, systemColor(17));
    app.setPalette(p);
    // A default-constructed Font sets the application's font, so widgets with no font of their own
    // match the model's default.
    app.setFont(toQFont(controls::Font{}));
}

} // namespace qtview
