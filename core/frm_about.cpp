// The about window: see frm_about.h.
#include "core/frm_about.h"

#include "core/program.h"
#include "db/file_names.h"

#include <string>

namespace core {

namespace {

using enum controls::Style;

// Builds the about window from constant design tables: eight centred label lines, the first a
// larger bold title. The constructor applies the design, centres the window on the screen and
// attaches two handlers. Losing the focus only hides the window, while unloading it tells the
// program to release it. The menu handler asks the program for the window and shows it modelessly.
constexpr float kClientWidth = 4680;
constexpr float kClientHeight = 3195;

constexpr int kLineCount = 8;
// The title line, then the lines below it, each this high, from this top.
constexpr float kTitleHeight = 480, kLineHeight = 300, kFirstTop = 120, kTitleGap = 120;

constexpr float lineTop(int i) {
    return i == 0 ? kFirstTop
                  : kFirstTop + kTitleHeight + kTitleGap + kLineHeight * static_cast<float>(i - 1);
}
constexpr controls::Placement line(int i) {
    return {{"LblValderTitle", i},
            {},
            120,
            lineTop(i),
            kClientWidth - 240,
            i == 0 ? kTitleHeight : kLineHeight};
}
constexpr controls::Placement kPlacements[] = {line(0), line(1), line(2), line(3),
                                               line(4), line(5), line(6), line(7)};

const std::string kDatabaseLine = std::string("The database file ") + db::kDatabaseFileName;
const controls::TextDesign kCaptions[] = {
    {{"LblValderTitle", 0}, "Trelmor \u00AE"},
    {{"LblValderTitle", 1}, "Canine Unit Activity Reports"},
    {{"LblValderTitle", 2}, "Cases of the canine unit with their sections,"},
    {{"LblValderTitle", 3}, "search, hit/miss ratio, reports and charts."},
    {{"LblValderTitle", 4}, "For one user at a time."},
    {{"LblValderTitle", 5}, kDatabaseLine},
    {{"LblValderTitle", 6}, "is kept in the program's folder."},
    {{"LblValderTitle", 7}, "Help: \"View Help\" in the menu bar."},
};
constexpr controls::FontDesign font(int i) {
    return {{"LblValderTitle", i}, "MS Sans Serif", i == 0 ? 18.0f : 9.75f, true};
}
constexpr controls::FontDesign kFonts[] = {font(0), font(1), font(2), font(3),
                                           font(4), font(5), font(6), font(7)};
constexpr controls::StyleRange kStyles[] = {
    {"LblValderTitle", 0, kLineCount - 1, Centred},
};

const controls::Design kDesign{
    .caption = "About Trelmor",
    .clientWidth = kClientWidth,
    .clientHeight = kClientHeight,
    .placements = kPlacements,
    .captions = kCaptions,
    .fonts = kFonts,
    .styles = kStyles,
};

} // namespace

FrmAbout::FrmAbout(Program& program, controls::Screen& screen)
    : Form(screen, "FrmAbout"), program_(program) {
    // The design sets the size, so width() and height() are only final after this call and can be
    // used to centre the window.
    controls::applyDesign(*this, kDesign);
    setLeft((screen.width() - width()) / 2.0f);
    setTop((screen.height() - height()) / 2.0f);

    on().lostFocus = [this] { Form_LostFocus(); };
    on().unload = [this](int& cancel) { Form_Unload(cancel); };
}

void FrmAbout::Form_LostFocus() {
    setVisible(false);
}

// The cancel flag is left untouched, so the unload always goes ahead and the program drops its
// window.
void FrmAbout::Form_Unload(int& cancel) {
    (void)cancel;
    program_.releaseFrmAbout();
}

void MnuAbout_Click(Program& program) {
    program.frmAbout().show(controls::vbModeless);
}

} // namespace core
