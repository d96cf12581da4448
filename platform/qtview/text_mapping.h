// Positions in the model's texts and in Qt's. The model counts characters (code points) and
// writes a multi-line box's line breaks as CR LF; Qt counts UTF-16 units and a text editor
// breaks lines with LF alone. A DisplayText is what a widget shows for a model text, with
// the mapping of caret positions both ways, so the view never alters the value itself.
#pragma once

#include <QString>
#include <string_view>
#include <vector>

namespace qtview {

class DisplayText {
public:
    // dropCarriageReturns: show CR LF as one line break (multi-line boxes).
    DisplayText(std::string_view modelText, bool dropCarriageReturns);

    const QString& text() const { return text_; }
    // Qt position of model character position `pos` (clamped).
    int toDisplay(int pos) const;
    // Model character position of Qt position `pos`: the first model position at or after it.
    int toModel(int pos) const;

private:
    QString text_;
    std::vector<int> positions_; // Qt position of each model position, 0..length
};

// Qt's text for a model text (UTF-8).
inline QString qt(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
// Strips the "&" access-key marks from a caption for widgets that show it as plain text
// ("&&" stands for one "&").
QString withoutMnemonics(std::string_view caption);

} // namespace qtview
