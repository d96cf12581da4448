// The splash window: see frm_splash.h.
#include "core/frm_splash.h"

#include "core/frm_main.h"
#include "core/program.h"

namespace app {

namespace {

constexpr float kClientWidth = 5685;
constexpr float kClientHeight = 6000;
// The splash stands this much (twice its rise above the middle) above a window centred exactly.
constexpr float kRaise = 250;
// The picture: a plain panel of our own in a dark blue.
constexpr controls::Color kPictureColor = 0x00603010;

void centredBold(controls::Label& label) {
    label.setAlignment(controls::vbCenter);
    label.setFontBold(true);
}

} // namespace

FrmSplash::FrmSplash(Program& program, controls::Screen& screen)
    : Form(screen, "FrmSplash"), program_(program) {
    setCaption("Trelmor");
    setClientSize(kClientWidth, kClientHeight);

    Label1.move(1140, 240, 3375, 495);
    Label1.setCaption("TRELMOR");
    Label1.setAlignment(controls::vbCenter);
    Label1.setFont({"Times New Roman", 26.25f, true, false, false});

    Picture1.move(1500, 840, 2595, 3675);
    Picture1.setBackColor(kPictureColor);

    Label3.move(1500, 4620, 2595, 315);
    centredBold(Label3);
    Label2.move(1500, 4920, 2595, 255);
    centredBold(Label2);
    Label2.setCaption("Police Canine Unit");
    Label4.move(1500, 5220, 2595, 195);
    Label4.setAlignment(controls::vbCenter);
    Label4.setCaption("Opening the database");
    Label5.move(1500, 5460, 2595, 255);
    Label5.setAlignment(controls::vbCenter);
    Label5.setCaption("Please wait");

    Command1.move(1740, 5820, 1935, 315);
    Command1.setCaption("&Continue");
    Command1.setVisible(false);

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

} // namespace app
