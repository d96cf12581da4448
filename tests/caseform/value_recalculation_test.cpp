// The drug and paraphernalia totals as a person enters them: the unit value of the row chosen in
// the combo (from the reference table) times the quantity, written "#####.00" and emptied when
// it is 0; recomputed when the quantity box is left, after a refused key or Enter there, and on
// every change and choice in the combo; on a stored row a different total is written only after
// the user answers Yes to the question of its kind.
#include "input_rules_fixture.h"

#include "caseform/value_recalculation.h"
#include "platform/controls/utf8.h"
#include "tests/platform/runtime/german_locale.h"

namespace caseform::testing {
namespace {

// The drug and the paraphernalia differ only in these.
struct KindUnderTest {
    const char* name;
    int tab, combo, quantityBox, valueBox;
    const char* unit12_5;  // an entry whose unit value is 12.5
    const char* unit3_333; // 3.333
    const char* unit1;     // 1
    const char* title;
    const char* question;
};

const KindUnderTest kDrug{
    "drug", 4, 10, 32, 34, "Heroin", "Meth", "Powder", kNewDrugValueTitle, kNewDrugValueText};
const KindUnderTest kParaphernalia{
    "paraphernalia",           7, 12, 37, 38, "Scale", "Spoon", "Bag", kNewParaphernaliaValueTitle,
    kNewParaphernaliaValueText};

constexpr int kQuestionFlags = controls::vbYesNo | controls::vbInformation;

class ValueRecalculation : public InputRulesFixture {
protected:
    // A stored row of each kind in the case: the 12.5 entry, quantity 2, value 25.
    void storeRows() {
        addRows("TblDrugInfo", {{reportId, heroin, 2.0, dao::Value{}, 25.0, std::string("trunk")}});
        addRows("TblParaphernaliaInfo",
                {{reportId, scale, std::int32_t{2}, 25.0, std::string("glovebox")}});
    }
    // The stored row shown as the row display shows it, with the focus in the quantity box:
    // the boxes emptied, the entry chosen, then the quantity and the value.
    void showStoredRow(const KindUnderTest& k, const char* entry, const std::string& quantity,
                       const std::string& value) {
        core::FrmMain& m = onTab(k.tab);
        ASSERT_TRUE(m.CmdRecords(1).enabled()) << "a stored row can be updated";
        user.click(m.Text1(k.quantityBox));
        m.Text1(k.quantityBox).setText("");
        m.Text1(k.valueBox).setText("");
        controls::ComboBox& combo = m.Combo1(k.combo);
        for (int i = 0; i < combo.listCount(); ++i)
            if (combo.list(i) == entry)
                combo.setListIndex(i);
        m.Text1(k.quantityBox).setText(quantity);
        m.Text1(k.valueBox).setText(value);
    }
    void typeQuantity(const KindUnderTest& k, const std::string& quantity) {
        controls::TextBox& box = main().Text1(k.quantityBox);
        user.click(box);
        user.selectText(box, 0, controls::utf8::length(box.text()));
        user.press(controls::vbKeyBack);
        user.type(quantity);
    }
    void expectQuestion(const KindUnderTest& k, int answer) {
        fx.host.expectMessage(k.question, k.title, kQuestionFlags, answer);
    }
};

// A new row: no question, the total written as it comes out.
TEST_F(ValueRecalculation, ANewRowTakesUnitValueTimesQuantity) {
    struct Case {
        const KindUnderTest* kind;
        const char* entry;
        std::string quantity;
        std::string value;
    };
    const std::vector<Case> cases{
        {&kDrug, "Heroin", "2", "25.00"},
        {&kDrug, "Heroin", "0.5", "6.25"},
        {&kDrug, "Heroin", "", ""},
        {&kDrug, "Heroin", "0", ""},
        {&kDrug, "Powder", ".5", ".50"},
        {&kDrug, "Powder", "123456.5", "123456.50"},
        {&kDrug, "Meth", "3", "10.00"},
        {&kDrug, "Cocaine", "2", "200.00"},
        {&kParaphernalia, "Scale", "2", "25.00"},
        {&kParaphernalia, "Bag", "7", "7.00"},
        {&kParaphernalia, "Spoon", "", ""},
        {&kParaphernalia, "Pipe", "10", "50.00"},
    };
    startAsHandler();
    openCase();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind->name) + " " + c.entry + " x " + c.quantity);
        core::FrmMain& m = onTab(c.kind->tab);
        ASSERT_EQ(m.CmdRecords(0).caption(), kSaveCaption);
        user.pick(m.Combo1(c.kind->combo), c.entry);
        typeQuantity(*c.kind, c.quantity);
        user.pressTab();
        EXPECT_EQ(m.Text1(c.kind->valueBox).text(), c.value);
        m.Text1(c.kind->valueBox).setText("");
    }
    EXPECT_TRUE(fx.host.messages().empty());
}

// A user whose locale writes a decimal comma types and reads figures with a point, as the
// program's dates are US under any locale.
TEST_F(ValueRecalculation, TheUsersLocaleChangesNoFigure) {
    const testsupport::GermanLocale german;
    ASSERT_TRUE(german.inForce());
    startAsHandler();
    openCase();
    core::FrmMain& m = onTab(kDrug.tab);
    for (const auto& [quantity, value] :
         std::vector<std::pair<std::string, std::string>>{{"0.5", "6.25"}, {"2.25", "28.13"}}) {
        SCOPED_TRACE(quantity);
        user.pick(m.Combo1(kDrug.combo), kDrug.unit12_5);
        typeQuantity(kDrug, quantity);
        user.pressTab();
        EXPECT_EQ(m.Text1(kDrug.valueBox).text(), value);
        m.Text1(kDrug.valueBox).setText("");
    }
}

// Typing digits computes nothing; a refused key does, and so does Enter after the move.
TEST_F(ValueRecalculation, ARefusedKeyOrEnterInTheQuantityRecomputes) {
    startAsHandler();
    openCase();
    for (const KindUnderTest* k : {&kDrug, &kParaphernalia}) {
        SCOPED_TRACE(k->name);
        core::FrmMain& m = onTab(k->tab);
        user.pick(m.Combo1(k->combo), k->unit12_5);
        controls::TextBox& value = m.Text1(k->valueBox);
        typeQuantity(*k, "2");
        EXPECT_EQ(value.text(), "");
        user.type("x");
        EXPECT_EQ(value.text(), "25.00");
        user.type("4");
        EXPECT_EQ(value.text(), "25.00");
        user.pressEnter();
        EXPECT_EQ(value.text(), "300.00");
        EXPECT_NE(focused(), &m.Text1(k->quantityBox));
    }
    EXPECT_TRUE(fx.host.messages().empty());
}

// Typing in the combo recomputes on every keystroke, with the entry the typing completes to.
TEST_F(ValueRecalculation, TypingInTheComboRecomputesAsTheEntryChanges) {
    startAsHandler();
    openCase();
    for (const KindUnderTest* k : {&kDrug, &kParaphernalia}) {
        SCOPED_TRACE(k->name);
        core::FrmMain& m = onTab(k->tab);
        m.Text1(k->quantityBox).setText("2");
        controls::ComboBox& combo = m.Combo1(k->combo);
        user.click(combo);
        user.type(std::string(1, k->unit12_5[0]));
        EXPECT_EQ(combo.text(), k->unit12_5);
        EXPECT_EQ(m.Text1(k->valueBox).text(), "25.00");
        user.selectText(combo, 0, controls::utf8::length(combo.text()));
        user.type(std::string(1, k->unit1[0]));
        EXPECT_EQ(combo.text(), k->unit1);
        EXPECT_EQ(m.Text1(k->valueBox).text(), "2.00");
    }
    EXPECT_TRUE(fx.host.messages().empty());
}

// A stored row: the same total asks nothing; another one asks, Yes writes it, No keeps the old.
TEST_F(ValueRecalculation, AStoredRowAsksBeforeItsTotalChanges) {
    storeRows();
    startAsHandler();
    openCase();
    for (const KindUnderTest* k : {&kDrug, &kParaphernalia}) {
        SCOPED_TRACE(k->name);
        core::FrmMain& m = main();
        controls::TextBox& value = m.Text1(k->valueBox);

        const std::size_t asked = fx.host.messages().size();
        showStoredRow(*k, k->unit12_5, "2", "25.00");
        typeQuantity(*k, "2");
        user.pressTab();
        EXPECT_EQ(value.text(), "25.00");
        EXPECT_EQ(fx.host.messages().size(), asked) << "equal totals ask nothing";

        typeQuantity(*k, "3");
        expectQuestion(*k, controls::vbNo);
        user.pressTab();
        fx.host.verify();
        EXPECT_EQ(value.text(), "25.00") << "No keeps the shown total";

        typeQuantity(*k, "3");
        expectQuestion(*k, controls::vbYes);
        user.pressTab();
        fx.host.verify();
        EXPECT_EQ(value.text(), "37.50") << "Yes writes the new one";

        // Choosing another entry asks through the combo's handlers.
        expectQuestion(*k, controls::vbYes);
        user.pick(m.Combo1(k->combo), k->unit1);
        fx.host.verify();
        EXPECT_EQ(value.text(), "3.00");

        // A product of more than two decimals never equals the total shown: every
        // recalculation asks.
        showStoredRow(*k, k->unit3_333, "1", "3.33");
        fx.host.verify();
        for (int n = 0; n < 2; ++n) {
            expectQuestion(*k, controls::vbNo);
            typeQuantity(*k, "1");
            user.pressTab();
            fx.host.verify();
        }
        EXPECT_EQ(value.text(), "3.33");
        // No entry: nothing left to ask about when the tab is left.
        m.Combo1(k->combo).setListIndex(-1);
    }
}

// No row for the key: nothing to multiply, no question; a total that reads 0 is emptied.
TEST_F(ValueRecalculation, WithoutAChosenRowNothingIsComputed) {
    storeRows();
    core::FrmMain& m = startAsHandler();
    openCase();
    for (const KindUnderTest* k : {&kDrug, &kParaphernalia}) {
        SCOPED_TRACE(k->name);
        onTab(k->tab);
        m.Combo1(k->combo).setListIndex(-1);
        m.Text1(k->valueBox).setText("12.00");
        typeQuantity(*k, "3");
        user.pressTab();
        EXPECT_EQ(m.Text1(k->valueBox).text(), "12.00");
        m.Text1(k->valueBox).setText(".00");
        typeQuantity(*k, "3");
        user.pressTab();
        EXPECT_EQ(m.Text1(k->valueBox).text(), "");
    }
    EXPECT_TRUE(fx.host.messages().empty());
}

// A reference row whose ID has ten digits (as far as a row's ID goes) is multiplied like any
// other, and the total is what the saved row holds.
TEST_F(ValueRecalculation, TenDigitIdsAreComputedAndSaved) {
    startIdsAt("TblDrugs", 2147483647);
    addRows("TblDrugs", {{std::string("Opium"), 4.0, std::string("g")}});
    startIdsAt("TblParaphernalia", 1000000000);
    addRows("TblParaphernalia", {{std::string("Grinder"), 2.5, std::string("each")}});
    struct Case {
        const KindUnderTest* kind;
        const char* entry;
        const char* table;
        const char* shown;
        double stored;
    };
    startAsHandler();
    openCase();
    for (const Case& c : {Case{&kDrug, "Opium", "TblDrugInfo", "12.00", 12.0},
                          Case{&kParaphernalia, "Grinder", "TblParaphernaliaInfo", "7.50", 7.5}}) {
        SCOPED_TRACE(c.entry);
        core::FrmMain& m = onTab(c.kind->tab);
        user.pick(m.Combo1(c.kind->combo), c.entry);
        typeQuantity(*c.kind, "3");
        user.pressTab();
        EXPECT_EQ(m.Text1(c.kind->valueBox).text(), c.shown);
        user.click(m.CmdRecords(0));
        dao::Database db = dao::Workspace{}.openDatabase(fx.databaseFile());
        dao::Recordset rs = db.openRecordset("SELECT [Value] FROM " + std::string(c.table) +
                                                 " WHERE [Report ID] = ?",
                                             dao::dbOpenDynaset, {reportId});
        ASSERT_FALSE(rs.eof());
        EXPECT_EQ(rs.fields(0).value(), dao::Value{c.stored});
        rs.close();
        db.close();
    }
    EXPECT_TRUE(fx.host.messages().empty());
}

} // namespace
} // namespace caseform::testing
