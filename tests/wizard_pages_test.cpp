/*
 * Drives the wizard's pages as a user would, through the fixture's click and type helpers. It
 * checks how each page opens, which values page 1 carries from the last Next, where each page
 * stands and how pages close. Page 1 is opened by the main window's Command3 or through passpage1.
 * On each page Command3 goes on (it is Finish on page 4) and Command2 leaves. Page 1's Next fills
 * addprogramname and addcartridgelocation. A click that changes or closes a page is followed by
 * settle before the next page or loaded() is checked.
 */
#include "platform/process.h"
#include "tests/wizardfixture.h"

#include <QApplication>
#include <QWidget>

using namespace platform;
using testsupport::WizardTest;

class WizardPages : public WizardTest {};

TEST_F(WizardPages, PageOneShowsTheValuesOfTheLastNext) {
    click(form1().Command3);
    Step1& p1 = step1();
    for (TextBox* box : {&p1.Text1, &p1.Text2, &p1.Text3, &p1.Text4})
        EXPECT_EQ(box->Text(), "");
    type(p1.Text1, " Game ");
    type(p1.Text2, "c:\\g.exe");
    type(p1.Text3, "c:\\carts");
    click(p1.Check1);
    click(p1.Command3);
    settle();
    // The blanks around the name are kept, and the ticked Check1 stores "variable" instead of the
    // typed path.
    EXPECT_EQ(addprogramname, " Game ");
    EXPECT_EQ(addcartridgelocation, "variable");
    click(step2().Command2);
    settle();

    click(form1().Command3);
    Step1& again = step1();
    // The reopened page shows the stored values: Text3 holds "variable" yet is enabled, and Check1
    // is clear.
    EXPECT_EQ(again.Text1.Text(), " Game ");
    EXPECT_EQ(again.Text3.Text(), "variable");
    EXPECT_TRUE(again.Text3.Enabled());
    EXPECT_EQ(again.Check1.Value(), 0);

    // What is typed and then left by "E&xit" is gone at the next opening.
    type(again.Text2, "-more");
    click(again.Command2);
    settle();
    EXPECT_FALSE(step1.loaded());
    click(form1().Command3);
    EXPECT_EQ(step1().Text2.Text(), "c:\\g.exe");
}

TEST_F(WizardPages, VariablePathReplacesTheCartridgeLocationBothWays) {
    click(form1().Command3);
    Step1& p1 = step1();
    type(p1.Text3, "c:\\carts");
    click(p1.Check1);
    EXPECT_EQ(p1.Text3.Text(), "variable");
    EXPECT_FALSE(p1.Text3.Enabled());
    // Unticking empties Text3; the path typed before the tick is not restored.
    click(p1.Check1);
    EXPECT_EQ(p1.Text3.Text(), "");
    EXPECT_TRUE(p1.Text3.Enabled());
}

TEST_F(WizardPages, AddProgramAgainOnlyBringsTheOpenPageForward) {
    click(form1().Command3);
    Step1* p1 = &step1();
    type(p1->Text1, "half typed");
    p1->Text1.SetFocus();
    click(form1().Command3);
    // The second Command3 returns the same page object, still holding its text and focus.
    EXPECT_EQ(&step1(), p1);
    EXPECT_EQ(p1->Text1.Text(), "half typed");
    EXPECT_EQ(p1->client()->focusWidget(), p1->Text1.widget());
}

TEST_F(WizardPages, AddOnTheCommandLineOpensPageOneAndMinimisesTheMainWindow) {
    // The blank after "-add" does not keep the switch from taking effect.
    testsupport::startWith("-add ");
    Form1& f = form1();
    EXPECT_TRUE(step1.loaded());
    EXPECT_TRUE(step1().Visible());
    EXPECT_EQ(f.WindowState(), Form::Minimized);
}

TEST_F(WizardPages, EveryPageOpensWithTheFocusOnExitAndNoWayBack) {
    auto expectOpening = [](Form& page, CommandButton& back, CommandButton& exit) {
        SCOPED_TRACE(page.Name());
        EXPECT_FALSE(back.Enabled());
        EXPECT_EQ(page.client()->focusWidget(), exit.widget());
    };
    click(form1().Command3);
    expectOpening(step1(), step1().Command1, step1().Command2);
    click(step1().Command3);
    settle();
    expectOpening(step2(), step2().Command1, step2().Command2);
    click(step2().Command3);
    settle();
    expectOpening(step3(), step3().Command1, step3().Command2);
    click(step3().Command3);
    settle();
    expectOpening(step4(), step4().Command1, step4().Command2);

    // Esc is no cancel key here.
    QTest::keyClick(step4().Text1.widget(), Qt::Key_Escape);
    EXPECT_TRUE(step4.loaded());
}

TEST_F(WizardPages, EachPageOpensWhereThePageBeforeItStood) {
    click(form1().Command3);
    Step1& p1 = step1();
    // The user drags the page: the window moves, the form follows.
    p1.client()->move(p1.client()->x() - 40, p1.client()->y() + 25);
    settle();
    const double left1 = p1.Left(), top1 = p1.Top();
    click(p1.Command3);
    settle();
    Step2& p2 = step2();
    EXPECT_EQ(p2.Left(), left1);
    EXPECT_EQ(p2.Top(), top1);

    p2.client()->move(3, 7);
    settle();
    const double left2 = p2.Left(), top2 = p2.Top();
    // The second move must change the position, so that pages 3 and 4 matching it shows they
    // follow page 2, not page 1.
    EXPECT_NE(left2, left1);
    click(p2.Command3);
    settle();
    EXPECT_EQ(step3().Left(), left2);
    EXPECT_EQ(step3().Top(), top2);
    click(step3().Command3);
    settle();
    EXPECT_EQ(step4().Left(), left2);
    EXPECT_EQ(step4().Top(), top2);
}

TEST_F(WizardPages, FinishAndExitCloseThePageAndAReopenedPageStartsFromItsDesign) {
    answer = true; // each pass begins "Game" anew, as the user agrees
    // One pass ends on page 4's Command3 (Finish), the other on its Command2 (Exit); both must
    // unload page 4.
    for (bool finish : {true, false}) {
        SCOPED_TRACE(finish ? "Finish" : "Exit");
        click(passpage1("Game").Command3);
        settle();
        Step3& p3 = step3();
        click(p3.Check1);
        type(p3.Text2, "unsaved");
        click(p3.Command3);
        settle();
        click(finish ? step4().Command3 : step4().Command2);
        settle();
        EXPECT_FALSE(step4.loaded());
        // Only the header is written, because page 3's Check1 and typed Text2 were never saved
        // with Command5.
        EXPECT_EQ(qlp("Game.qlp"), "c:\\emu\\emu.exe\r\n\r\n\r\n");
    }
    click(passpage1("Game").Command3);
    settle();
    // After both passes page 3 opens from its design, without the ticked box or the typed caption.
    EXPECT_EQ(step3().Check1.Value(), 0);
    EXPECT_EQ(step3().Text2.Text(), "");
    EXPECT_TRUE(step3().Text1.Enabled());
}
