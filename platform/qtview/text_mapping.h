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
    int length_ = 0; // in model characters
    // The model positions of the characters that do not take one Qt position each: the carriage
    // returns dropped (none) and the characters beyond 16 bits (two), in order.
    std::vector<int> dropped_;
    std::vector<int> wide_;
};

// Qt's text for a model text (UTF-8).
inline QString qt(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}
// Strips the "&" access-key marks from a caption for widgets that show it as plain text
// ("&&" stands for one "&").
QString withoutMnemonics(std::string_view caption);

} // namespace qtview
