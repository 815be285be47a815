// The all-correlations window: the marked pairs of the roof listed in slot
// order by their requirements' names, the counts in the headings, the
// captions of both languages, refilling and closing.
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "editing/all_correlations.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "tests/support/files.h"
#include "tests/support/grid_driver.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QWheelEvent>
#include <gtest/gtest.h>

#include "resources/all_correlations_window.h"
#include "resources/main_window.h"
#include <ostream>
#include <string>
#include <vector>

namespace corrw = resources::correlations_window;
namespace mw = resources::main_window;

namespace {

using core::g;

// Fixture for the all-correlations window tests: SetUp builds a fresh house of 3 customer and 4
// technical requirements with no competitor, so the roof has 6 slots, and the helpers mark pairs,
// name requirements, open the window and read its two lists.
class AllCorrelations : public ::testing::Test {
protected:
    void SetUp() override {
        // The settings are written before the program starts, so the program reads them at start;
        // Lan=EN gives the English captions that the single-language tests expect.
        qfdtest::WriteSettings("Lan=EN\nUpdate=202419");
        w = &qfdtest::StartProgram();
        // The counts are set in the globals, and then BuildHouse lays out the grid from them, so
        // the grid must be active first and the three assignments must come before BuildHouse.
        qfdtest::gridActivate(core::Grid());
        g.customerCount = 3;
        g.technicalCount = 4;
        g.singleCompetitor = 0;
        // An ASSERT in SetUp ends the test before its body runs, so no test checks a house that
        // failed to build.
        ASSERT_TRUE(core::BuildHouse());
        qfdtest::settle();
        // Clears the record of shown dialogs, so dialogs raised while the house was built do not
        // count in a test's checks.
        qfdtest::dialogs().clearShown();
    }
    // Both menu items are set, one checked and one not, so the window never finds both languages
    // chosen or neither of them.
    void useEnglish(bool english) {
        w->menuItem(mw::menu::kEnglish).setChecked(english);
        w->menuItem(mw::menu::kChinese).setChecked(!english);
    }
    // A pair is given by its two requirement numbers, with a before b. The slot index comes from
    // the first requirement and the distance b - a, so (1,3) and (2,4) share distance 2 and lie
    // next to each other in the slot order.
    platform::Label& roofPair(int a, int b) {
        return *dynamic_cast<platform::Label*>(
            platform::ControlFromRef(g.roofLabels(core::RoofSlot(a, b - a, g.technicalCount))));
    }
    // Requirement n is written to heading label n + 1, the label the window reads the name from,
    // not to a grid cell.
    void name(int requirement, const std::string& text) {
        core::HeadingLabel(requirement + 1).setCaption(text);
    }
    // Each call chooses the menu item again, so a second call refills a window that is already
    // open rather than creating a new one. The window is then looked up by its resource name.
    platform::Window& open() {
        qfdtest::ChooseMenuItem(mw::menu::kPreviewCorrelations);
        platform::Window* win = platform::FindWindow(corrw::kWindow);
        EXPECT_NE(win, nullptr);
        return *win;
    }
    // The list's raw content: each pair is a line of the form " n) first * second" ending in CR
    // LF, and an empty list gives "".
    static std::string positives(platform::Window& win) {
        return win.editBox(corrw::kPositiveList).content();
    }
    static std::string negatives(platform::Window& win) {
        return win.editBox(corrw::kNegativeList).content();
    }
    // Opens, through File > Open, a document of 4 technical requirements with
    // those names and the roof marks of its 6 slots ("B", "Y" or "D" each).
    void openDocument(const std::vector<std::string>& names, const std::string& marks) {
        // The header states 4 technical requirements, 3 customer requirements and 0 competitors,
        // the same counts as SetUp, so the document fits the house the fixture built.
        std::string text = "[QFD6]\r\nQtyt=4\r\nQtyc=3\r\nQtyo=0\r\n[质量功能展开(QFD)]\r\n";
        for (std::size_t k = 0; k < names.size(); ++k)
            text += "T" + std::to_string(k + 1) + "=" + names[k] + "\r\n";
        // Roof slot m + 1 is written as a number (m + 100) followed by its mark letter, so "BY"
        // gives CORR1=100B and CORR2=101Y.
        for (std::size_t m = 0; m < marks.size(); ++m)
            text += "CORR" + std::to_string(m + 1) + "=" + std::to_string(m + 100) + marks[m] + "\r\n";
        const std::string path = qfdtest::programDir() + "/roof.qfd";
        // The text is converted to the GB encoding before it is written, because the file holds
        // Chinese names and section headers.
        qfdtest::WriteBytes(path, platform::ToGb(text));
        // The queued path answers the file dialog that File > Open raises.
        qfdtest::dialogs().queueText(path);
        qfdtest::ChooseMenuItem(mw::menu::kOpen);
        // A technical count of 4 after the menu item confirms that the document was read. An
        // assertion here ends only this helper, not the calling test.
        ASSERT_EQ(g.technicalCount, 4);
    }

    // Set by SetUp to the running program's main window. The menu items, the parent check and the
    // mouse tests all go through it.
    platform::Window* w = nullptr;
};

// Names the four requirements A, B, C and D. In slot order (1,2) (2,3) (3,4) (1,3) (2,4) (1,4),
// the positive pairs fall in slots 2 and 4, so B * C is listed before A * C.
TEST_F(AllCorrelations, ListsMarkedPairsInSlotOrderWithTheirNames) {
    for (int n = 1; n <= 4; ++n) name(n, std::string(1, static_cast<char>('A' + n - 1)));
    // Marked in an order other than the slot order.
    roofPair(1, 3).setBackColor(core::kPositiveMark);
    // This pair is marked after (1,3), yet it is listed first, because the window walks the slots
    // in order rather than in the order the pairs were marked.
    roofPair(2, 3).setBackColor(core::kPositiveMark);
    // (1,4) is the last slot and (3,4) is the third slot, so the negative list reads C * D before
    // A * D.
    roofPair(1, 4).setBackColor(core::kNegativeMark);
    roofPair(3, 4).setBackColor(core::kNegativeMark);
    // The pair (1,2) appears in neither list, so only the exact mark colours count as
    // correlations.
    roofPair(1, 2).setBackColor(0x800001); // near the mark colour: no correlation

    platform::Window& win = open();
    EXPECT_TRUE(win.visible());
    // The window belongs to the main window.
    EXPECT_EQ(win.parentWindow(), w);
    EXPECT_EQ(positives(win), " 1) B * C\r\n 2) A * C\r\n");
    EXPECT_EQ(negatives(win), " 1) C * D\r\n 2) A * D\r\n");
    // The number in each heading is the count of lines in its list.
    EXPECT_EQ(win.label(corrw::kPositiveHeading).caption(), "Positive correlation (2)");
    EXPECT_EQ(win.label(corrw::kNegativeHeading).caption(), "Negative correlation (2)");
}

// Slots in order: (1,2) (2,3) (3,4), then (1,3) (2,4), then (1,4).
TEST_F(AllCorrelations, ListsTheMarksOfAnOpenedDocument) {
    // The marks in slot order are (1,2)=B, (2,3)=Y, (3,4)=B, (1,3)=D, (2,4)=Y and (1,4)=B. The B
    // slots make up the positive list and the Y slots the negative list; (1,3), marked D, appears
    // in neither list.
    openDocument({"重量", "Size", "成本", ""}, "BYBDYB");
    platform::Window& win = open();
    // The fourth requirement has an empty name, so its pairs end in "* " with nothing after the
    // star.
    EXPECT_EQ(positives(win), " 1) 重量 * Size\r\n 2) 成本 * \r\n 3) 重量 * \r\n");
    EXPECT_EQ(negatives(win), " 1) Size * 成本\r\n 2) Size * \r\n");
    EXPECT_EQ(win.label(corrw::kPositiveHeading).caption(), "Positive correlation (3)");
    EXPECT_EQ(win.label(corrw::kNegativeHeading).caption(), "Negative correlation (2)");
}

// A list lays out every line it holds: a long name is listed by its first
// 1,000 characters (not bytes: the name is mostly Chinese), the house keeps it whole.
TEST_F(AllCorrelations, ANameOfAMebibyteIsListedByItsStart) {
    // Repeats the three characters "需求a" until the name reaches at least 2^20 bytes; each repeat
    // adds 7 bytes in UTF-8.
    std::string name;
    while (name.size() < (1u << 20)) name += "需求a";
    // 333 times the three characters, then the first of them.
    std::string start;
    // 333 repeats of three characters plus one more character make 1,000 characters, the length
    // that the list keeps.
    for (int i = 0; i < 333; ++i) start += "需求a";
    start += "需";
    // BDDDDY marks slot 1 (1,2) as positive and slot 6 (1,4) as negative, so both lists start with
    // the long name.
    openDocument({name, "Size", "成本", "重量"}, "BDDDDY");
    platform::Window& win = open();
    // Compared whole, reported by length: a failure would print the mebibyte.
    const std::string positive = positives(win), negative = negatives(win);
    // The kept start of the name is followed by an ellipsis and then the other name of the pair.
    EXPECT_TRUE(positive == " 1) " + start + "… * Size\r\n") << positive.size() << " bytes";
    EXPECT_TRUE(negative == " 1) " + start + "… * 重量\r\n") << negative.size() << " bytes";
    // The heading in the house must still hold every byte of the name, so the cut is made only in
    // the window's list.
    EXPECT_TRUE(core::HeadingLabel(core::HouseLayout::technicalHeading(1)).caption() == name);
}

// A pair of unnamed requirements still gets a numbered line: " 1)  * " has an empty name on each
// side of the star.
TEST_F(AllCorrelations, UnnamedRequirementsGiveEmptyNames) {
    for (int n = 1; n <= 4; ++n) name(n, "");
    roofPair(2, 4).setBackColor(core::kNegativeMark);
    platform::Window& win = open();
    EXPECT_EQ(positives(win), "");
    EXPECT_EQ(negatives(win), " 1)  * \r\n");
}

// One language's expected texts and font face for the window when the roof has no marks.
struct EmptyRoofCase {
    bool english;
    const char* caption;
    const char* positiveHeading;
    const char* negativeHeading;
    const char* note;
    const char* face;
};

// Prints the case as the language name, so a failed parameterized test reports the language
// instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const EmptyRoofCase& c) {
    return os << (c.english ? "English" : "Chinese");
}

// The same fixture run once for each EmptyRoofCase.
class AllCorrelationsEmpty : public AllCorrelations, public ::testing::WithParamInterface<EmptyRoofCase> {};

// The window is first opened in the other language, then the language and the theme colours are
// changed and the window is opened again, so every text, font and colour checked here must be
// rewritten on the second opening.
TEST_P(AllCorrelationsEmpty, ShowsEmptyListsCountZeroAndTheLanguagesTexts) {
    const EmptyRoofCase& c = GetParam();
    // Opened first in the other language: every text is rewritten.
    useEnglish(!c.english);
    open();
    useEnglish(c.english);
    // These theme colours are set only between the two openings, so they reach the window only
    // through the second opening.
    g.themeBackColour = 0x112233;
    g.themeTextColour = 0x332211;
    platform::Window& win = open();
    EXPECT_EQ(win.caption(), c.caption);
    // The lists are empty even though the window's definition holds placeholder text.
    EXPECT_EQ(positives(win), "") << "the definition's placeholder is emptied";
    EXPECT_EQ(negatives(win), "");
    EXPECT_EQ(win.label(corrw::kPositiveHeading).caption(), c.positiveHeading);
    EXPECT_EQ(win.label(corrw::kNegativeHeading).caption(), c.negativeHeading);
    EXPECT_EQ(win.label(corrw::kNote).caption(), c.note);
    // The headings, the note and both lists all take the language's font face.
    for (const char* l : {corrw::kPositiveHeading, corrw::kNegativeHeading, corrw::kNote})
        EXPECT_EQ(win.label(l).font().face, c.face) << l;
    for (const char* e : {corrw::kPositiveList, corrw::kNegativeList})
        EXPECT_EQ(win.editBox(e).font().face, c.face) << e;
    EXPECT_EQ(win.backColor(), 0x112233u);
    // The note stands on the theme's ground, the headings on their own gradient.
    EXPECT_EQ(win.label(corrw::kNote).backColor(), 0x112233u);
    EXPECT_EQ(win.label(corrw::kNote).textColor(), 0x332211u);
    // Both headings keep text colour 0; unlike the note, they do not take the theme's text colour.
    EXPECT_EQ(win.label(corrw::kPositiveHeading).textColor(), 0u);
    EXPECT_EQ(win.label(corrw::kNegativeHeading).textColor(), 0u);
}

// Two cases, English with Arial and Chinese with 宋体, each checking the caption, both zero-count
// headings and the note.
INSTANTIATE_TEST_SUITE_P(
    Languages, AllCorrelationsEmpty,
    ::testing::Values(EmptyRoofCase{true, "All correlations", "Positive correlation (0)",
                                    "Negative correlation (0)",
                                    "Statistics direction: from left to right, from the bottom to the top",
                                    "Arial"},
                      EmptyRoofCase{false, "全部相关性", "正相关（0）", "负相关（0）",
                                    "统计方向：从左到右，从下往上", "宋体"}));

struct ListCase {
    const char* name;
    bool english;
    bool negative; // the list filled
    // How many pairs are marked, taken in slot order: 3 fills (1,2) (2,3) (3,4), 4 adds (1,3) and
    // 5 adds (2,4).
    int pairs;
    bool allShown;                 // the list's height holds every line
    const char* namedAs = nullptr; // the requirements' names, numbered; else the house's own
};

// Prints the case by its name, the same name the test suite uses for the test.
std::ostream& operator<<(std::ostream& os, const ListCase& c) {
    return os << c.name;
}

class AllCorrelationsList : public AllCorrelations, public ::testing::WithParamInterface<ListCase> {};

// A list scrolls only when some of its pairs are out of sight: the line break
// after the last pair starts no line of its own.
TEST_P(AllCorrelationsList, ShowsAScrollBarOnlyWhenAPairIsOutOfSight) {
    // Only the list chosen by the case gets marks; the other list stays empty.
    const ListCase& c = GetParam();
    useEnglish(c.english);
    // With namedAs set, requirement k is named namedAs followed by k, for example "技术需求1".
    // Otherwise the house keeps its own names.
    if (c.namedAs)
        for (int k = 1; k <= g.technicalCount; ++k) name(k, c.namedAs + std::to_string(k));
    int marked = 0;
    // Walks the roof by distance d and then by first requirement a, the same order as the slots,
    // and stops once c.pairs pairs are marked.
    for (int d = 1; d < g.technicalCount; ++d)
        for (int a = 1; a + d <= g.technicalCount && marked < c.pairs; ++a, ++marked)
            roofPair(a, a + d).setBackColor(c.negative ? core::kNegativeMark : core::kPositiveMark);
    platform::Window& win = open();
    // Lets layout and scroll-bar updates run before the list's geometry is measured.
    qfdtest::settle();
    auto* list = dynamic_cast<QPlainTextEdit*>(
        win.editBox(c.negative ? corrw::kNegativeList : corrw::kPositiveList).widget());
    ASSERT_NE(list, nullptr);
    // Each listed pair has exactly one ")" after its number, so the count confirms that every
    // marked pair reached the list.
    ASSERT_EQ(list->document()->toPlainText().count(QLatin1Char(')')), c.pairs);

    // The pairs whose line lies wholly inside the visible part of the list.
    const auto inSight = [list] {
        // The text after the last CR LF is an empty block, and the isEmpty check keeps it out of
        // the count.
        int shown = 0;
        const QRect visible = list->viewport()->rect();
        // A line counts as in sight only when its cursor rectangle lies wholly inside the
        // viewport, so a line that is half shown is not counted.
        for (QTextBlock line = list->document()->begin(); line.isValid(); line = line.next())
            if (!line.text().isEmpty() && visible.contains(list->cursorRect(QTextCursor(line)))) ++shown;
        return shown;
    };
    const int shown = inSight();
    // For example, "ChineseNegativeFour" expects fewer than 4 lines in sight and a scroll bar,
    // while "EnglishNegativeFour" expects all 4 lines in sight and no scroll bar.
    EXPECT_EQ(shown == c.pairs, c.allShown) << shown << " of " << c.pairs << " in sight";
    EXPECT_EQ(list->verticalScrollBar()->isVisible(), !c.allShown);

    // Nor does the wheel move a list whose pairs are all in sight.
    const QPointF at(list->viewport()->width() / 2.0, list->viewport()->height() / 2.0);
    // An angle delta of -120 is one wheel notch toward the bottom of the list.
    QWheelEvent wheel(at, list->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(list->viewport(), &wheel);
    qfdtest::settle();
    // When some pairs are hidden, the wheel may scroll the list, so the count after the wheel is
    // checked only when every pair was in sight.
    if (c.allShown) {
        EXPECT_EQ(inSight(), c.pairs) << "after the wheel";
    }
}

// The cases cover both languages and both lists, with English and Chinese names, at the pair
// counts where each case moves between fitting and scrolling.
INSTANTIATE_TEST_SUITE_P(
    Lists, AllCorrelationsList,
    ::testing::Values(ListCase{"ChineseNegativeThree", false, true, 3, true},
                      ListCase{"ChineseNegativeFour", false, true, 4, false},
                      ListCase{"EnglishNegativeFour", true, true, 4, true},
                      ListCase{"EnglishNegativeFive", true, true, 5, false},
                      ListCase{"ChinesePositiveThree", false, false, 3, true},
                      ListCase{"EnglishPositiveFour", true, false, 4, true},
                      ListCase{"EnglishNegativeFourChineseNames", true, true, 4, true, "技术需求"},
                      ListCase{"EnglishNegativeFiveChineseNames", true, true, 5, false, "技术需求"},
                      ListCase{"ChineseNegativeThreeEnglishNames", false, true, 3, true,
                               "Technical requirement "}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The window is filled when the menu item is chosen, so a roof change shows only after the item is
// chosen again.
TEST_F(AllCorrelations, ChoosingAgainRefillsTheOpenWindowOnce) {
    name(1, "x");
    name(2, "y");
    roofPair(1, 2).setBackColor(core::kPositiveMark);
    // The pair is marked positive before the first opening and turned negative afterwards.
    platform::Window& first = open();
    // A snapshot: a later change shows only when the item is chosen again.
    roofPair(1, 2).setBackColor(core::kNegativeMark);
    EXPECT_EQ(positives(first), " 1) x * y\r\n");
    platform::Window& second = open();
    // Choosing the item again returns the same window object, refilled, rather than a second
    // window.
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(positives(second), "");
    EXPECT_EQ(negatives(second), " 1) x * y\r\n");
    EXPECT_EQ(second.label(corrw::kPositiveHeading).caption(), "Positive correlation (0)");
    EXPECT_EQ(second.label(corrw::kNegativeHeading).caption(), "Negative correlation (1)");
}

// The window stays open when the clear is refused with No, and closes when the clear is confirmed
// with Yes.
TEST_F(AllCorrelations, ClearingAllCorrelationsClosesItOnlyWhenConfirmed) {
    roofPair(1, 2).setBackColor(core::kPositiveMark);
    open();
    // The No button is queued before the menu item so that it answers the confirmation dialog the
    // item raises.
    qfdtest::dialogs().queueButton(platform::kIdNo);
    qfdtest::ChooseMenuItem(mw::menu::kClearCorrelations);
    EXPECT_NE(platform::FindWindow(corrw::kWindow), nullptr);
    qfdtest::dialogs().queueButton(platform::kIdYes);
    qfdtest::ChooseMenuItem(mw::menu::kClearCorrelations);
    EXPECT_EQ(platform::FindWindow(corrw::kWindow), nullptr);
}

// A mouse press on a roof pair with the positive mode box on marks the pair and closes the open
// correlations window.
TEST_F(AllCorrelations, MarkingAPairWithTheMouseClosesIt) {
    open();
    // Clicks the positive mode box through its Qt button so that the program's own click handling
    // runs.
    static_cast<QAbstractButton*>(w->checkBox(mw::kPositiveModeBox).widget())->click();
    qfdtest::settle();
    QWidget* target = roofPair(1, 2).widget();
    ASSERT_NE(target, nullptr);
    // Presses 2 pixels inside the pair's label, in the label's own coordinates, and gives the
    // global position to match.
    const QPointF local(2, 2);
    QMouseEvent press(QEvent::MouseButtonPress, local, target->mapToGlobal(local), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    qfdtest::settle();
    // The pressed pair now holds the positive mark colour, and the window is gone.
    EXPECT_EQ(roofPair(1, 2).backColor(), core::kPositiveMark);
    EXPECT_EQ(platform::FindWindow(corrw::kWindow), nullptr);
}

} // namespace
