// The main window: see frm_main.h. The constructor is the one builder that turns the case
// form's layout tables into controls.
#include "core/frm_main.h"

#include <stdexcept>
#include <string>

namespace app {

namespace {

using caseform::Name;
using caseform::Ref;

void setCaptionOf(controls::Control& c, std::string_view text) {
    const std::string t(text);
    switch (c.kind()) {
    case controls::ControlKind::Label:
        static_cast<controls::Label&>(c).setCaption(t);
        return;
    case controls::ControlKind::CheckBox:
        static_cast<controls::CheckBox&>(c).setCaption(t);
        return;
    case controls::ControlKind::Frame:
        static_cast<controls::Frame&>(c).setCaption(t);
        return;
    case controls::ControlKind::CommandButton:
        static_cast<controls::CommandButton&>(c).setCaption(t);
        return;
    default:
        throw std::logic_error("no caption on " + c.name());
    }
}

void applyState(controls::Control& c, unsigned flags) {
    using controls::ControlKind;
    if (flags & caseform::Hidden)
        c.setVisible(false);
    if (flags & caseform::Disabled)
        c.setEnabled(false);
    if (flags & caseform::NoTabStop)
        c.setTabStop(false);
    if (c.kind() == ControlKind::TextBox) {
        auto& box = static_cast<controls::TextBox&>(c);
        if (flags & caseform::Locked)
            box.setLocked(true);
        if (flags & caseform::MultiLine) {
            box.setMultiLine(true);
            box.setScrollBars(controls::vbVertical);
        }
        if (flags & caseform::Password)
            box.setPasswordChar("*");
    }
    if (c.kind() == ControlKind::ComboBox && (flags & caseform::Sorted))
        static_cast<controls::ComboBox&>(c).setSorted(true);
    if (c.kind() == ControlKind::ListBox) {
        auto& list = static_cast<controls::ListBox&>(c);
        if (flags & caseform::Sorted)
            list.setSorted(true);
        if (flags & caseform::CheckBoxes)
            list.setStyle(controls::vbListBoxCheckbox);
    }
    if (c.kind() == ControlKind::Label) {
        auto& label = static_cast<controls::Label&>(c);
        if (flags & caseform::RightAligned)
            label.setAlignment(controls::vbRightJustify);
        if (flags & caseform::Heading) {
            controls::Font f = label.font();
            f.bold = true;
            f.underline = true;
            label.setFont(f);
            label.setAlignment(controls::vbCenter);
        }
    }
}

} // namespace

FrmMain::FrmMain(Program& program, controls::Screen& screen)
    : Form(screen, "FrmMain"), program_(program) {
    buildDesign();
}

controls::Control& FrmMain::control(Ref ref) {
    switch (ref.name) {
    case Name::SSTab1:
        return SSTab1;
    case Name::Text1:
        return Text1(ref.index);
    case Name::Label1:
        return Label1(ref.index);
    case Name::Check1:
        return Check1(ref.index);
    case Name::Combo1:
        return Combo1(ref.index);
    case Name::List1:
        return List1(ref.index);
    case Name::Frame2:
        return Frame2(ref.index);
    case Name::Line1:
        return Line1(ref.index);
    case Name::CmdRecords:
        return CmdRecords(ref.index);
    case Name::Text2:
        return Text2;
    case Name::List2:
        return List2;
    case Name::List3:
        return List3;
    case Name::Calendar1:
        return Calendar1;
    case Name::FraCaseNo:
        return FraCaseNo;
    case Name::Command2:
        return Command2(ref.index);
    case Name::Frame1:
        return Frame1;
    case Name::Combo2:
        return Combo2;
    case Name::TxtPassword:
        return TxtPassword;
    case Name::Command1:
        return Command1;
    case Name::Label2:
        return Label2(ref.index);
    case Name::CMDialog1:
        return CMDialog1;
    case Name::None:
        break;
    }
    throw std::logic_error("the form itself is no control");
}

controls::Control& FrmMain::create(Ref ref) {
    switch (ref.name) {
    case Name::Text1:
        return Text1.add(ref.index);
    case Name::Label1:
        return Label1.add(ref.index);
    case Name::Check1:
        return Check1.add(ref.index);
    case Name::Combo1:
        return Combo1.add(ref.index);
    case Name::List1:
        return List1.add(ref.index);
    case Name::Frame2:
        return Frame2.add(ref.index);
    case Name::Line1:
        return Line1.add(ref.index);
    case Name::CmdRecords:
        return CmdRecords.add(ref.index);
    case Name::Command2:
        return Command2.add(ref.index);
    case Name::Label2:
        return Label2.add(ref.index);
    default:
        return control(ref);
    }
}

controls::Menu* FrmMain::menu(std::string_view name) {
    for (controls::Control* c : controls())
        if (c->kind() == controls::ControlKind::Menu && c->name() == name)
            return static_cast<controls::Menu*>(c);
    return nullptr;
}

void FrmMain::buildDesign() {
    setCaption(std::string(caseform::kFormCaption));
    setClientSize(caseform::kClientWidth, caseform::kClientHeight);

    const auto captions = caseform::tabCaptions();
    SSTab1.setTabs(caseform::kTabCount);
    SSTab1.setTabsPerRow(caseform::kTabsPerRow);
    for (int tab = 0; tab < caseform::kTabCount; ++tab)
        SSTab1.setTabCaption(tab, std::string(captions[static_cast<std::size_t>(tab)]));

    for (const caseform::Placement& p : caseform::placements()) {
        controls::Control& c = create(p.control);
        c.move(p.left, p.top, p.width, p.height);
        if (p.where.container.name != Name::None)
            c.setContainer(&control(p.where.container), p.where.tab);
    }
    for (const caseform::Rule& r : caseform::rules()) {
        controls::Line& line = Line1.add(r.index);
        line.setContainer(&SSTab1, 0);
        line.setPoints(r.x1, r.y1, r.x2, r.y2);
    }

    for (const caseform::Caption& c : caseform::captions())
        setCaptionOf(control(c.control), c.text);
    for (const caseform::ToolTip& t : caseform::toolTips())
        control(t.control).setToolTipText(std::string(t.text));
    for (const caseform::DesignState& s : caseform::designStates()) {
        if (s.first < 0) {
            applyState(control({s.name, -1}), s.flags);
            continue;
        }
        for (int i = s.first; i <= s.last; ++i)
            applyState(control({s.name, i}), s.flags);
    }
    for (const caseform::BackColor& b : caseform::backColors())
        control(b.control).setBackColor(b.color);

    // The controls outside the tabs follow all others in the tab sequence, in their order.
    const int end = static_cast<int>(tabOrder().size());
    for (const Ref& r : caseform::outsideTabSequence())
        control(r).setTabIndex(end);

    for (const caseform::MenuDesign& m : caseform::menus()) {
        controls::Menu* item = menu(m.name);
        if (item == nullptr)
            throw std::logic_error("FrmMain has no menu " + std::string(m.name));
        item->setCaption(std::string(m.caption));
        item->setEnabled(m.enabled);
        if (!m.parent.empty()) {
            controls::Menu* parent = menu(m.parent);
            if (parent == nullptr)
                throw std::logic_error("FrmMain has no menu " + std::string(m.parent));
            item->setParent(parent);
        }
    }
}

} // namespace app
