/*
 * Checks the text shown in each page's Label4 panel: its opening text, the hover text of every
 * entry box and save button, and that other controls and disabled boxes leave it as it stands. It
 * also checks that long texts wrap only between words. Expected texts come from hovertexts.
 * openpage reaches page 2, 3 or 4 through a page 1 pass and the Next buttons. expectNoHoverText
 * hovers a list of controls and compares the caption with the one held before the first hover.
 */
#include "tests/wizardfixture.h"
#include "wizard/hovertexts.h"

#include <vector>

using namespace platform;
using testsupport::WizardTest;

class WizardPanel : public WizardTest {
protected:
    // Page 2, 3 or 4, reached the way a user reaches it.
    EntryPage& openpage(int n) {
        // passpage1 leaves page 2 open, and each loop step clicks Next once, so n = 4 clicks twice
        // and ends on page 4.
        EntryPage* page = &passpage1("Game");
        for (int i = 2; i < n; ++i) {
            click(page->Command3);
            settle();
            // When i is 2 the click was made on page 2, so page 3 is now open; otherwise page 4
            // is.
            page = i == 2 ? (EntryPage*)&step3() : (EntryPage*)&step4();
        }
        return *page;
    }
    // Moving over each control leaves the panel as it was.
    static void expectNoHoverText(Label& panel, const std::vector<Control*>& controls) {
        const std::string before = panel.Caption();
        for (Control* c : controls) {
            hover(*c);
            EXPECT_EQ(panel.Caption(), before) << c->Name();
        }
    }
};

TEST_F(WizardPanel, PageOneExplainsItsFieldsAndNothingElse) {
    click(form1().Command3);
    Step1& p1 = step1();
    EXPECT_EQ(p1.Label4.Caption(), hovertexts::welcome);
    const std::pair<TextBox*, const std::string*> fields[] = {{&p1.Text1, &hovertexts::programname},
                                                              {&p1.Text2, &hovertexts::programlocation},
                                                              {&p1.Text3, &hovertexts::cartridgelocation},
                                                              {&p1.Text4, &hovertexts::cartridgetypes}};
    for (const auto& [field, text] : fields) {
        hover(*field);
        EXPECT_EQ(p1.Label4.Caption(), *text) << field->Name();
    }
    // Label4 itself is in the list, so hovering the panel does not clear it either.
    expectNoHoverText(p1.Label4, {&p1.Label1, &p1.Label2, &p1.Label3, &p1.Label5, &p1.Check1, &p1.Frame1,
                                  &p1.Label4, &p1.Command1, &p1.Command3, &p1.Command2});

    // The welcome comes back only with a new opening.
    click(p1.Command2);
    settle();
    click(form1().Command3);
    EXPECT_EQ(step1().Label4.Caption(), hovertexts::welcome);
}

TEST_F(WizardPanel, ADisabledFieldShowsNoHoverText) {
    click(form1().Command3);
    Step1& p1 = step1();
    // Hovering Text1 first puts a known text in the panel, which the disabled Text3 must leave
    // untouched.
    hover(p1.Text1);
    click(p1.Check1); // "Variable Path" disables the cartridge location
    expectNoHoverText(p1.Label4, {&p1.Text3});
    click(p1.Check1);
    hover(p1.Text3);
    EXPECT_EQ(p1.Label4.Caption(), hovertexts::cartridgelocation);
    click(p1.Command2);
    settle();

    Step3& p3 = (Step3&)openpage(3);
    // The same rule holds on page 3: Text2's caption text must survive hovering the disabled
    // Text1.
    hover(p3.Text2);
    click(p3.Check1); // "Make a Framebox" disables the Switch box
    expectNoHoverText(p3.Label4, {&p3.Text1});
}

TEST_F(WizardPanel, EntryPagesExplainTheirBoxesAndSaveButton) {
    answer = true; // each page is reached by a pass that begins "Game" anew, as the user agrees
    struct Case {
        int page;
        const std::string& opening;
        const std::string& save;
    };
    const Case cases[] = {{2, hovertexts::checkpage, hovertexts::savecheck},
                          {3, hovertexts::optionpage, hovertexts::saveoption},
                          {4, hovertexts::textpage, hovertexts::savetext}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        EntryPage& page = openpage(c.page);
        // Each entry page opens with its own text. The two boxes show the same texts on every
        // page, while Command5's text differs per page.
        EXPECT_EQ(page.Label4.Caption(), c.opening);
        hover(page.Text1);
        EXPECT_EQ(page.Label4.Caption(), hovertexts::switchfield);
        hover(page.Text2);
        EXPECT_EQ(page.Label4.Caption(), hovertexts::captionfield);
        hover(page.Command5);
        EXPECT_EQ(page.Label4.Caption(), c.save);
        std::vector<Control*> others{&page.Label1, &page.Label2,   &page.Frame2,   &page.Frame1,
                                     &page.Label4, &page.Command1, &page.Command3, &page.Command2};
        // Controls that only one page has are added to the list of those that must show nothing.
        if (c.page == 2) others.push_back(&step2().Check1);
        if (c.page == 3)
            others.insert(others.end(), {&step3().Option1_0, &step3().Option1_1, &step3().Check1});
        if (c.page == 4) others.insert(others.end(), {&step4().Label3, &step4().Text3});
        expectNoHoverText(page.Label4, others);
        // Command2 closes the page, so the next openpage begins a new pass.
        click(page.Command2);
        settle();
    }
}

TEST_F(WizardPanel, HoverTextsBreakLinesWithALoneCr) {
    // A line break is a lone \r, with no \n after it.
    EXPECT_EQ(hovertexts::switchfield,
              "Switch:\rType a switch that your program uses in it's command line.\r\rExample: '/run'");
    EXPECT_EQ(hovertexts::saveoption,
              "Save Control:\rSave the contents of the two text boxes above as an option button.");
}

TEST_F(WizardPanel, ThePanelWrapsOnlyAtBlanks) {
    // Every word of a hover text, an example path above all, stays whole on its line.
    const auto words = [](const std::string& text) {
        std::vector<std::string> out;
        std::string word;
        // The extra blank flushes the last word; blanks and \r both split, so "a\rb c" gives a, b
        // and c.
        for (char c : text + ' ') {
            if (c != ' ' && c != '\r') {
                word += c;
            } else if (!word.empty()) {
                out.push_back(word);
                word.clear();
            }
        }
        return out;
    };
    click(form1().Command3);
    Step1& p1 = step1();
    for (Control* field : {(Control*)&p1.Text2, (Control*)&p1.Text3}) {
        hover(*field);
        const std::vector<std::string> lines = p1.Label4.shownLines();
        // More than four shown lines means the text has wrapped, so the word check below covers
        // line breaks.
        ASSERT_GT(lines.size(), 4u) << field->Name();
        std::string joined;
        for (const std::string& l : lines)
            joined += l + ' ';
        // A word split at a line end would count as two words here and fail the match.
        EXPECT_EQ(words(joined), words(p1.Label4.Caption())) << field->Name();
    }
}
