// A 2 KB narrative with CR LF line breaks edited by keyboard in the real (offscreen) Qt window,
// with real key events: Up and Down move a line as the box shows it (long paragraphs wrap),
// keeping the column; Home and End go to the ends of the line shown, Ctrl+Home and Ctrl+End to
// the ends of the text, Page Up and Page Down by the lines the box shows, each stretching the
// selection with Shift; Left from a paragraph's start goes to the end of the paragraph before,
// Backspace there joins the two at once and Ctrl+Z parts them again. "Up&date" stores the
// narrative with every line break a whole CR LF. A picture of the box after the keys is saved
// in the build folder.
#include "casestore/case_store_state.h"
#include "core/program_end.h"
#include "platform/qtview/text_mapping.h"
#include "tests/caseform/qt/narrative_case.h"

#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QTextBlock>

namespace {

using namespace realwindow;

// Where a position of the editor stands as the person sees it: the line shown (counted over
// the whole text), the column on it, and the line's first position and length.
struct Place {
    int line = -1;
    int column = -1;
    int lineStart = -1;
    int lineLength = -1;
};
Place placeOf(QPlainTextEdit& box, int pos) {
    auto* layout = qobject_cast<QPlainTextDocumentLayout*>(box.document()->documentLayout());
    int line = 0;
    for (QTextBlock b = box.document()->begin(); b.isValid(); b = b.next()) {
        layout->ensureBlockLayout(b);
        const QTextLayout* l = b.layout();
        if (pos >= b.position() + b.length()) {
            line += std::max(1, l->lineCount());
            continue;
        }
        const QTextLine t = l->lineForTextPosition(pos - b.position());
        return {line + t.lineNumber(), pos - b.position() - t.textStart(),
                b.position() + t.textStart(), t.textLength()};
    }
    return {};
}
int linesShown(QPlainTextEdit& box) {
    return placeOf(box, box.document()->characterCount() - 1).line + 1;
}

// Whether every CR of the text begins a CR LF pair and every LF ends one.
bool breaksWhole(const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))
            return false;
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
            return false;
    }
    return true;
}

TEST(NarrativeKeysInTheWindow, ALongNarrativeIsEditedByKeyboardLineByLine) {
    std::string first = "Rex and I were dispatched to the traffic stop on Route 9. ";
    while (first.size() < 500)
        first += "The driver said he had no luggage, though the rear seat was full of bags. ";
    first += "He gave three different reasons for his travel.";
    std::string narrative = first + "\r\nAt 0612 Rex sniffed the driver's door and sat.\r\n\r\n";
    while (narrative.size() < 2048)
        narrative += "Rex was rewarded with his toy and put back into the car; the search of the "
                     "trunk found two packages under the spare wheel.\r\n";
    const auto [folder, file, report] = addNarrativeCase("narrative-keys-qt", narrative);

    {
        ProgramInWindows run(folder);
        auto& [host, program, view, main] = run;
        openNarrativeCase(view, main);
        ASSERT_TRUE(casestore::state(program).CaseLoaded);
        auto* tabs = static_cast<qtview::TabControlWidget*>(view.widget(main.SSTab1));
        QTest::mouseClick(tabs, Qt::LeftButton, {}, headerOf(tabs, 5));
        settle();
        controls::TextBox& model = main.Text1(47);
        auto* box = qobject_cast<QPlainTextEdit*>(view.widget(model));
        ASSERT_NE(box, nullptr);
        ASSERT_TRUE(box->hasFocus());
        ASSERT_EQ(model.text(), narrative);
        ASSERT_GT(linesShown(*box), box->document()->blockCount()) << "long paragraphs wrap";

        auto caret = [&] { return placeOf(*box, box->textCursor().position()); };
        // The editor shows the model's caret and selection, the caret scrolled into view (the
        // top of the last line at least, as far as the editor scrolls).
        auto inStep = [&](const char* step) {
            const qtview::DisplayText shown(model.text(), true);
            const QTextCursor c = box->textCursor();
            EXPECT_EQ(c.position(), shown.toDisplay(model.selCaret())) << step;
            EXPECT_EQ(c.anchor(), shown.toDisplay(model.selAnchor())) << step;
            EXPECT_TRUE(box->viewport()->rect().contains(box->cursorRect().topLeft())) << step;
        };

        press(Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(model.selCaret(), 0);
        for (int i = 0; i < 5; ++i)
            press(Qt::Key_Right);
        for (int line = 1; line <= 3; ++line) {
            press(Qt::Key_Down);
            inStep("Down");
            EXPECT_EQ(caret().line, line);
            EXPECT_EQ(caret().column, 5) << "the column is kept";
        }
        press(Qt::Key_Up);
        EXPECT_EQ(caret().line, 2);
        EXPECT_EQ(caret().column, 5);

        press(Qt::Key_End);
        inStep("End");
        const Place end = caret();
        EXPECT_EQ(end.line, 2) << "End stays on the line shown";
        EXPECT_GE(end.column, end.lineLength - 1);
        press(Qt::Key_Home);
        EXPECT_EQ(caret().line, 2);
        EXPECT_EQ(caret().column, 0);

        const int page =
            box->viewport()->height() / box->document()->begin().layout()->lineAt(0).height();
        ASSERT_GT(page, 3);
        press(Qt::Key_PageDown);
        inStep("Page Down");
        EXPECT_EQ(caret().line, 2 + page);
        press(Qt::Key_PageUp);
        EXPECT_EQ(caret().line, 2);

        // Shift stretches the selection from where it began.
        const int anchor = model.selCaret();
        press(Qt::Key_Down, Qt::ShiftModifier);
        press(Qt::Key_Down, Qt::ShiftModifier);
        press(Qt::Key_End, Qt::ShiftModifier);
        inStep("Shift+Down, Shift+End");
        EXPECT_EQ(model.selAnchor(), anchor);
        EXPECT_EQ(caret().line, 4);
        EXPECT_TRUE(box->textCursor().hasSelection());
        press(Qt::Key_PageDown, Qt::ShiftModifier);
        EXPECT_EQ(caret().line, 4 + page);
        press(Qt::Key_Home, Qt::ShiftModifier | Qt::ControlModifier);
        inStep("Shift+Ctrl+Home");
        EXPECT_EQ(model.selAnchor(), anchor);
        EXPECT_EQ(model.selCaret(), 0);
        press(Qt::Key_End, Qt::ShiftModifier | Qt::ControlModifier);
        EXPECT_EQ(model.selLength(), static_cast<int>(narrative.size()) - anchor);
        press(Qt::Key_End, Qt::ControlModifier);
        inStep("Ctrl+End");
        EXPECT_TRUE(save(box->grab(), "narrative_keys_at_the_end.png"));
        EXPECT_EQ(model.selCaret(), static_cast<int>(narrative.size()));
        EXPECT_EQ(model.selLength(), 0);

        // Down and Home, line by line from the top, to the start of the second paragraph.
        const int second = static_cast<int>(first.size()) + 2;
        press(Qt::Key_Home, Qt::ControlModifier);
        for (int i = 0; i < 40 && model.selCaret() != second; ++i) {
            press(Qt::Key_Down);
            press(Qt::Key_Home);
        }
        ASSERT_EQ(model.selCaret(), second);
        press(Qt::Key_Left);
        inStep("Left over the line break");
        EXPECT_EQ(model.selCaret(), second - 2);
        typeKeys("X");
        EXPECT_EQ(model.text().substr(second - 9, 9), "travel.X\r");
        press(Qt::Key_Right);
        EXPECT_EQ(model.selCaret(), second + 1);
        press(Qt::Key_Backspace);
        EXPECT_EQ(model.text().substr(second - 9, 10), "travel.XAt") << "joined at once";
        press(Qt::Key_Z, Qt::ControlModifier);
        EXPECT_EQ(model.text().substr(second - 9, 12), "travel.X\r\nAt");
        press(Qt::Key_Backspace);
        press(Qt::Key_Return);
        inStep("Enter");
        EXPECT_EQ(model.text().substr(second - 9, 12), "travel.X\r\nAt");
        press(Qt::Key_Up);
        typeKeys("Y");
        inStep("typed on the line above");
        EXPECT_TRUE(breaksWhole(model.text()));
        EXPECT_TRUE(save(view.window(main)->grab(), "narrative_keys.png"));

        clickOn(view.widget(main.CmdRecords(1)));
        const std::string stored = storedNarrative(file, report);
        EXPECT_EQ(stored, model.text());
        EXPECT_TRUE(breaksWhole(stored)) << "no lone CR, no split pair";
        EXPECT_NE(stored.find("travel.X\r\nAt 0612"), std::string::npos);
        ASSERT_FALSE(host.messages.empty());
        EXPECT_NE(host.messages.back().find("updated"), std::string::npos) << host.messages.back();

        EXPECT_THROW(view.user().closeWindow(main), core::ProgramEnd);
    }
    std::filesystem::remove_all(folder);
}

} // namespace
