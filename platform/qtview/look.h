// How the model's units and styles become Qt's: twips to pixels (15 to one), the original
// colour values (&H00BBGGRR and the system colours) to QColor, the original font names to the
// fonts this machine has, and the classic grey look the program's windows were designed for.
#pragma once

#include "platform/controls/control.h"

#include <QColor>
#include <QFont>
#include <optional>

class QApplication;

namespace qtview {

inline constexpr float kTwipsPerPixel = 15.0f;

// Pixels for a length or position in twips, rounded to the nearest pixel.
int pixels(float twips);
inline float twips(int pixels) {
    return static_cast<float>(pixels) * kTwipsPerPixel;
}

// The colour an original colour value stands for; system colours give the classic palette's.
QColor toQColor(controls::Color color);
// Whether the value is a system colour (the high bit set) rather than a fixed one.
bool isSystemColor(controls::Color color);

// A real font for an original font description: the size keeps its pixel height at 96 dots
// per inch, the family falls back to one that exists here with similar metrics.
QFont toQFont(const controls::Font& font);

// Sets the classic style and palette (button-face grey, white edit fields) and the default
// font on the application.
void applyClassicLook(QApplication& app);

} // namespace qtview
