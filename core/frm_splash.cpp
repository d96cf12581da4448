// The splash window: see frm_splash.h.
#include "core/frm_splash.h"

#include "core/frm_main.h"
#include "core/program.h"

namespace core {

namespace {

using enum controls::Style;

// The splash stands this much (twice its rise above the middle) above a window centred exactly.
constexpr float kRaise = 250;
// The picture: a plain panel of our own in a dark blue.
constexpr controls::Color kPictureColor = 0x00603010;

constexpr controls::Placement kPlacements[] = {
    {{"Label1"}, {}, 1140, 240, 3375, 600},    {{"Picture1"}, {}, 1500, 840, 2595, 3675},
    {{"Label3"}, {}, 1500, 4620, 2595, 315},   {{"Label2"}, {}, 1500, 4920, 2595, 255},
    {{"Label4"}, {}, 1500, 5220, 2595, 195},   {{"Label5"}, {}, 1500, 5460, 2595, 255},
    {{"Command1"}, {}, 1740, 5820, 1935, 315},
};
// Label3 shows the notice, written when the splash loads.
constexpr controls::TextDesign kCaptions[] = {
    {{"Label1"}, "TRELMOR"},
    {{"Label2"}, "Police Canine Unit"},
    {{"Label4"}, "Opening the database"},
    {{"Label5"}, "Please wait"},
    {{"Command1"}, "&Continue"},
};
constexpr controls::FontDesign kFonts[] = {
    {{"Label1"}, "Times New Roman", 26.25f, true},
};
constexpr controls::StyleRange kStyles[] = {
    {"Label1", -1, -1, Centred},        {"Label3", -1, -1, Centred | Bold},
    {"Label2", -1, -1, Centred | Bold}, {"Label4", -1, -1, Centred},
    {"Label5", -1, -1, Centred},        {"Command1", -1, -1, Hidden},
};
constexpr controls::ColorDesign kColors[] = {
    {{"Picture1"}, kPictureColor},
};

constexpr controls::Design kDesign{
    .caption = "Trelmor",
    .clientWidth = 5685,
    .clientHeight = 6000,
    .placements = kPlacements,
    .captions = kCaptions,
    .fonts = kFonts,
    .styles = kStyles,
    .backColors = kColors,
};

} // namespace

FrmSplash::FrmSplash(Program& program, controls::Screen& screen)
    : Form(screen, "FrmSplash"), program_(program) {
    controls::applyDesign(*this, kDesign);
    on().load = [this] { Form_Load(); };
    Command1.on().click = [this](int) { Command1_Click(); };
}

void FrmSplash::Form_Load() {
    Label3.setCaption(kSplashNotice);
    const controls::Screen& s = screen();
    setLeft((s.width() - width()) / 2.0f);
    setTop((s.height() - height() - kRaise) / 2.0f);
}

void FrmSplash::Command1_Click() {
    hide();
    FrmMain& main = program_.frmMain();
    const controls::Screen& s = screen();
    main.setLeft((s.width() - main.width()) / 2.0f);
    main.setTop((s.height() - main.height()) / 2.0f);
    main.show(controls::vbModeless);
}

} // namespace core
