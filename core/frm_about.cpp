// The about window: see frm_about.h.
#include "core/frm_about.h"

#include "core/program.h"
#include "db/file_names.h"

#include <array>

namespace app {

namespace {

constexpr float kClientWidth = 4680;
constexpr float kClientHeight = 3195;

const std::array<std::string, 8> kLines = {
    "Trelmor \u00AE",
    "Canine Unit Activity Reports",
    "Cases of the canine unit with their sections,",
    "search, hit/miss ratio, reports and charts.",
    "For one user at a time.",
    std::string("The database file ") + db::kDatabaseFileName,
    "is kept in the program's folder.",
    "Help: \"View Help\" in the menu bar.",
};

} // namespace

FrmAbout::FrmAbout(Program& program, controls::Screen& screen)
    : Form(screen, "FrmAbout"), program_(program) {
    setCaption("About Trelmor");
    setClientSize(kClientWidth, kClientHeight);
    setLeft((screen.width() - width()) / 2.0f);
    setTop((screen.height() - height()) / 2.0f);

    float top = 120;
    for (int i = 0; i < 8; ++i) {
        controls::Label& label = LblValderTitle(i);
        const float height = i == 0 ? 480.0f : 300.0f;
        label.move(120, top, kClientWidth - 240, height);
        label.setAlignment(controls::vbCenter);
        label.setFont({"MS Sans Serif", i == 0 ? 18.0f : 9.75f, true, false, false});
        label.setCaption(kLines[static_cast<std::size_t>(i)]);
        top += height + (i == 0 ? 120.0f : 0.0f);
    }

    on().lostFocus = [this] { Form_LostFocus(); };
    on().unload = [this](int& cancel) { Form_Unload(cancel); };
}

void FrmAbout::Form_LostFocus() {
    setVisible(false);
}

void FrmAbout::Form_Unload(int& cancel) {
    (void)cancel;
    program_.releaseFrmAbout();
}

void MnuAbout_Click(Program& program) {
    program.frmAbout().show(controls::vbModeless);
}

} // namespace app
