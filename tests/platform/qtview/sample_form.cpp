// The sample form and the view fixture: see sample_form.h.
#include "sample_form.h"

#include <QTest>

namespace qtview::testing {

using namespace controls;

SampleForm::SampleForm(Screen& screen) : Form(screen, "FrmSample") {
    setCaption("Canine Details");
    move(1200, 900, 6600, 5400);
    MnuFile.setCaption("&File");
    MnuOpen.setCaption("&Open Case...");
    // A caption of "-" is what makes the view draw MnuSep as a separator; the menu test checks
    // isSeparator on it.
    MnuSep.setCaption("-");
    MnuExit.setCaption("E&xit");
    MnuHelp.setCaption("&Help");
    MnuAbout.setCaption("&About Trelmor");

    Label1.setCaption("&Name:");
    Label1.move(120, 180, 900, 255);
    Text1.move(1080, 120, 2400, 315);
    Label2.setCaption("&Breed:");
    Label2.move(120, 600, 900, 255);
    Combo1.move(1080, 540, 2400, 315);
    for (const char* breed : {"Alsatian", "Beagle", "Collie", "Dobermann"})
        Combo1.addItem(breed);
    Check1.setCaption("&Certified");
    Check1.move(3720, 150, 1500, 255);

    Frame1.setCaption("Duties");
    Frame1.move(3720, 480, 2640, 1800);
    // The check-box style gives List1 a tick box on each row. The check-list and tick-drawing
    // tests click on those boxes and inspect them.
    List1.setStyle(vbListBoxCheckbox);
    List1.setContainer(&Frame1);
    List1.move(120, 240, 2400, 1440);
    for (const char* duty : {"Patrol", "Narcotics", "Explosives", "Tracking", "Cadaver"})
        List1.addItem(duty);

    SSTab1.move(120, 2400, 6240, 1800);
    SSTab1.setTabs(2);
    SSTab1.setTabsPerRow(2);
    SSTab1.setTabCaption(0, "&General");
    SSTab1.setTabCaption(1, "N&otes");
    // Label3 and Text2 sit on tab 0, and Label4 and Text3 on tab 1. After a switch to tab 1, the
    // tab test expects Text3 shown and Text2 hidden.
    Label3.setContainer(&SSTab1, 0);
    Label3.setCaption("Handler:");
    Label3.move(240, 600, 900, 255);
    Text2.setContainer(&SSTab1, 0);
    Text2.move(1200, 540, 2400, 315);
    Label4.setContainer(&SSTab1, 1);
    Label4.setCaption("Notes:");
    Label4.move(240, 600, 900, 255);
    Text3.setContainer(&SSTab1, 1);
    Text3.setMultiLine(true);
    Text3.setScrollBars(vbVertical);
    Text3.move(1200, 540, 4800, 1080);

    Line1.setPoints(120, 4380, 6360, 4380);
    CmdOK.setCaption("&OK");
    CmdOK.move(3720, 4500, 1215, 375);
    CmdCancel.setCaption("&Cancel");
    CmdCancel.move(5040, 4500, 1215, 375);

    // logged makes a handler that ignores its int argument and appends a fixed name to log. what
    // is captured by value, so each handler keeps its own name.
    auto logged = [this](std::string what) { return [this, what](int) { log.push_back(what); }; };
    // The key code is logged before it is changed. For example, 'a' logs 97 and then becomes 65,
    // 'A'. A '9' is set to 0, which drops it: typing "ab9c" leaves "ABC".
    Text1.on().keyPress = [this](int, int& key) {
        log.push_back("Text1_KeyPress " + std::to_string(key));
        if (key >= 'a' && key <= 'z')
            key -= 32;
        if (key == '9')
            key = 0;
    };
    Text1.on().change = logged("Text1_Change");
    Text1.on().gotFocus = logged("Text1_GotFocus");
    Text1.on().lostFocus = logged("Text1_LostFocus");
    Text1.on().click = logged("Text1_Click");
    Combo1.on().click = logged("Combo1_Click");
    Combo1.on().change = logged("Combo1_Change");
    Combo1.on().gotFocus = logged("Combo1_GotFocus");
    List1.on().click = logged("List1_Click");
    // The handler runs after the value has changed. With refuseCheck set, it writes vbUnchecked
    // back, and the widget must then show the model's value rather than the click.
    Check1.on().click = [this](int) {
        log.push_back("Check1_Click");
        if (refuseCheck)
            Check1.setValue(vbUnchecked);
    };
    // The second argument is the tab being left, so a switch from the first page logs
    // "SSTab1_Click 0".
    SSTab1.on().tabClick = [this](int, int previous) {
        log.push_back("SSTab1_Click " + std::to_string(previous));
    };
    CmdOK.on().click = logged("CmdOK_Click");
    CmdOK.on().gotFocus = logged("CmdOK_GotFocus");
    MnuFile.on().click = logged("MnuFile_Click");
    MnuOpen.on().click = logged("MnuOpen_Click");
    MnuAbout.on().click = logged("MnuAbout_Click");
    on().activate = [this] { log.push_back("Form_Activate"); };
    // mode is logged as given; a close from the window logs 0. Setting cancel to 1 keeps the form
    // loaded and its window shown.
    on().queryUnload = [this](int& cancel, int mode) {
        log.push_back("Form_QueryUnload " + std::to_string(mode));
        if (keepOpen)
            cancel = 1;
    };
}

// Each test starts with the window active, Text1 focused and an empty log. Without the final
// clear, the focus and activate events of startup would appear in every expected log.
ViewTest::ViewTest() {
    form.show();
    form.Text1.setFocus();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window()));
    settle();
    form.log.clear();
}

ViewTest::~ViewTest() = default;

QWidget* ViewTest::widget(const Control& c) const {
    return view.widget(c);
}

void ViewTest::settle() {
    // Three rounds are run because handling one event can post more. DeferredDelete is sent
    // explicitly because processEvents does not carry out deleteLater requests.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

} // namespace qtview::testing
