// The correlation roof of the running program: the marking-mode boxes, left
// presses on roof labels, clearing every mark, the hover hint, and the
// right-click inspection with its highlight, tip and reset.
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/roof_cursors.h"
#include "editing/roof.h"
#include "platform/controls.h"
#include "platform/grid.h"
#include "platform/ini_file.h"
#include "platform/runtime.h"
#include "tests/support/grid_driver.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"
#include "tests/support/window_system.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QTableView>
#include <gtest/gtest.h>

#include <algorithm>

#include "resources/main_window.h"
#include <ostream>
#include <string>

namespace mw = resources::main_window;

namespace {

using core::g;

constexpr const char* kBoxes[3] = {mw::kPositiveModeBox, mw::kNegativeModeBox, mw::kClearModeBox};
constexpr const char* kCaptions[3] = {mw::kPositiveModeCaption, mw::kNegativeModeCaption,
                                      mw::kClearModeCaption};
constexpr const char* kInspection = mw::menu::kInspectRoof;

// Sends a real mouse event to a control's widget, then lets queued work run.
void sendMouse(QWidget* target, QEvent::Type type, Qt::MouseButton button) {
    ASSERT_NE(target, nullptr);
    // The event happens where the user's pointer is: it stays when it is over
    // the target already, else it moves onto it.
    QPointF local(2, 2);
    QWidget* under = QApplication::widgetAt(QCursor::pos());
    const bool overTarget = under == target || (under && under->parentWidget() == target &&
                                                !under->property("qfdControl").isValid());
    if (overTarget) local = target->mapFromGlobal(QCursor::pos());
    const QPointF global = target->mapToGlobal(local);
    // The real cursor is moved to the event's point so that code reading the cursor position sees
    // the same place. processEvents lets the resulting enter and move notifications arrive before
    // the event is sent.
    QCursor::setPos(global.toPoint());
    QCoreApplication::processEvents();
    // A press reports its own button as held. A release or move reports none, as Qt does once a
    // button is up.
    Qt::MouseButtons held = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::MouseButtons();
    QMouseEvent e(type, local, global, button, held, Qt::NoModifier);
    // sendEvent delivers the event at once, without the queue; settle then runs whatever the
    // handler posted.
    QApplication::sendEvent(target, &e);
    qfdtest::settle();
}

// SetUp writes the settings before the program starts, so startup reads the language from them. It
// then activates the grid, builds a house of 3 customer rows and 4 technical columns, and leaves
// the document unmodified.
class Roof : public ::testing::Test {
protected:
    void SetUp() override {
        qfdtest::WriteSettings(settings());
        w = &qfdtest::StartProgram();
        qfdtest::gridActivate(core::Grid());
        build(3, 4);
        fresh();
    }
    // Subclasses override this so that each parameter can start the program with its own settings.
    // With Lan=EN the texts are English; the Chinese refusal case leaves out the Lan line.
    virtual std::string settings() const { return "Update=202419\nLan=EN"; }

    void build(int c, int t) {
        g.customerCount = c;
        g.technicalCount = t;
        g.singleCompetitor = 0;
        // An ASSERT here returns from build only, so a failed build is recorded while the caller
        // goes on.
        ASSERT_TRUE(core::BuildHouse());
        qfdtest::settle();
    }
    // An unmodified document with Save disabled.
    void fresh() {
        // "House" without a star is the baseline that the tests compare captions against.
        // clearShown forgets earlier dialogs, so shown() then counts only the ones the test
        // causes.
        w->setCaption("House");
        core::SetSaveEnabled(false);
        qfdtest::dialogs().clearShown();
    }

    platform::Label& roof(int m) {
        // m is a 1-based roof slot, from 1 to RoofSlotCount of the technical count.
        return *dynamic_cast<platform::Label*>(platform::ControlFromRef(g.roofLabels(m)));
    }
    // Maps a pair of technical columns a < b to its slot. Pair (2, 4) in a 4-column house is
    // RoofSlot(2, 2, 4), the value the inspection tests expect in shownRoofSlot.
    platform::Label& roofPair(int a, int b) { return roof(core::RoofSlot(a, b - a, g.technicalCount)); }
    void clickBox(int n) {
        // click() runs the button's own toggle and signals, as a user's click does, so the
        // program's handler sees the change.
        static_cast<QAbstractButton*>(w->checkBox(kBoxes[n - 1]).widget())->click();
        qfdtest::settle();
    }
    void press(platform::Label& l) { sendMouse(l.widget(), QEvent::MouseButtonPress, Qt::LeftButton); }
    void rightPress(platform::Label& l) { sendMouse(l.widget(), QEvent::MouseButtonPress, Qt::RightButton); }
    void rightRelease(platform::Control& c) {
        sendMouse(c.widget(), QEvent::MouseButtonRelease, Qt::RightButton);
    }
    void hover(platform::Label& l) { sendMouse(l.widget(), QEvent::MouseMove, Qt::NoButton); }
    // Both "no tip" and an empty tip give an empty string here. Tests that must tell them apart
    // compare tipOf with nullptr instead.
    std::string tipText(platform::Control& c) {
        const auto* tip = w->get<platform::BalloonTip>(mw::kBalloonTip).tipOf(c);
        return tip ? tip->text : std::string();
    }
    bool saveDisabled() const {
        return (w->toolBar(mw::kToolbar).state(mw::kSaveButton) & platform::ToolBar::kDisabled) != 0;
    }
    // Describes a heading label's untouched look: no gradient, white background, black text. The
    // streamed tag names the label that failed.
    void expectPlain(int tag) {
        platform::Label& l = core::HeadingLabel(tag);
        EXPECT_EQ(l.gradientMode(), 0) << tag;
        EXPECT_EQ(l.backColor(), 0xFFFFFFu) << tag;
        EXPECT_EQ(l.textColor(), 0x000000u) << tag;
    }

    platform::Window* w = nullptr;
};

// ---- marking modes ---------------------------------------------------------------------

TEST_F(Roof, ModeBoxesAreExclusiveWithLargerCaptionAndModePointer) {
    // Every loop below walks all slots of the 4-column house, from 1 to this count.
    const int slotCount = core::RoofSlotCount(4);
    clickBox(1);
    // Checking box 2 after box 1 unchecks box 1: at most one mode is set by clicking. The checked
    // mode's caption is one point larger.
    clickBox(2);
    EXPECT_FALSE(w->checkBox(kBoxes[0]).checked());
    EXPECT_TRUE(w->checkBox(kBoxes[1]).checked());
    EXPECT_FALSE(w->checkBox(kBoxes[2]).checked());
    EXPECT_EQ(w->label(kCaptions[0]).font().size, g.fontSize);
    EXPECT_EQ(w->label(kCaptions[1]).font().size, g.fontSize + 1);
    EXPECT_EQ(w->label(kCaptions[2]).font().size, g.fontSize);
    for (const char* cap : kCaptions) EXPECT_TRUE(w->label(cap).visible()) << cap;
    // Each roof label's pointer shows the current mode, here negative.
    for (int m = 1; m <= slotCount; ++m) EXPECT_EQ(roof(m).mousePointer(), core::NegativeMarkCursor()) << m;

    clickBox(1);
    EXPECT_FALSE(w->checkBox(kBoxes[1]).checked());
    for (int m = 1; m <= slotCount; ++m) EXPECT_EQ(roof(m).mousePointer(), core::PositiveMarkCursor()) << m;

    // Clicking the checked box again leaves no mode and the default pointer everywhere.
    clickBox(1);
    // The second click on the checked box 1 unchecks it, so no box is checked and every caption is
    // back to the normal size.
    for (const char* box : kBoxes) EXPECT_FALSE(w->checkBox(box).checked()) << box;
    EXPECT_EQ(w->label(kCaptions[0]).font().size, g.fontSize);
    for (int m = 1; m <= slotCount; ++m) EXPECT_EQ(roof(m).mousePointer(), core::DefaultPointer()) << m;
    // A mode change is no change of the document.
    EXPECT_EQ(w->caption(), "House");
    EXPECT_TRUE(saveDisabled());
}

TEST_F(Roof, ClearModePointsOnlyAtMarkedPairs) {
    // Pair (1, 2) gets a positive mark and pair (2, 4) a negative one; clear mode is then chosen.
    clickBox(1);
    press(roofPair(1, 2));
    clickBox(2);
    press(roofPair(2, 4));
    clickBox(3);
    const int slotCount = core::RoofSlotCount(4);
    for (int m = 1; m <= slotCount; ++m) {
        // Labels are compared by address, because roofPair returns the same control as roof of its
        // slot.
        bool marked = &roof(m) == &roofPair(1, 2) || &roof(m) == &roofPair(2, 4);
        EXPECT_EQ(roof(m).mousePointer(), marked ? core::ClearMarkCursor() : core::DefaultPointer()) << m;
    }
    // Clearing a pair removes its mark, its clearing pointer and its hint at once.
    hover(roofPair(1, 2));
    // The marked pair must show the hint before the clearing press, so the test below proves the
    // press removes it.
    ASSERT_EQ(tipText(roofPair(1, 2)), "Right click to view the correlation");
    press(roofPair(1, 2));
    // The theme background colour is the unmarked state of a roof label.
    EXPECT_EQ(roofPair(1, 2).backColor(), g.themeBackColour);
    EXPECT_EQ(roofPair(1, 2).mousePointer(), core::DefaultPointer());
    EXPECT_EQ(tipText(roofPair(1, 2)), "");
    EXPECT_EQ(roofPair(2, 4).backColor(), core::kNegativeMark);
    EXPECT_EQ(roofPair(2, 4).mousePointer(), core::ClearMarkCursor());
}

TEST_F(Roof, MarkingAppendsOneStarAndEnablesSaveAlsoForTheSameMark) {
    clickBox(2);
    // fresh() after choosing the mode, so only the presses can make the document modified.
    fresh();
    press(roofPair(1, 3));
    EXPECT_EQ(roofPair(1, 3).backColor(), core::kNegativeMark);
    EXPECT_EQ(w->caption(), "House*");
    EXPECT_FALSE(saveDisabled());
    press(roofPair(1, 3));
    // A second press on the same pair keeps exactly one star.
    EXPECT_EQ(w->caption(), "House*");

    // The pair already has the mark: the document still counts as modified.
    fresh();
    // The caption is reset although the mark is still there. Pressing with the same mark again
    // still counts as a change.
    press(roofPair(1, 3));
    EXPECT_EQ(roofPair(1, 3).backColor(), core::kNegativeMark);
    EXPECT_EQ(w->caption(), "House*");
    EXPECT_FALSE(saveDisabled());
    EXPECT_TRUE(qfdtest::dialogs().shown().empty());
}

// name labels the generated test and its printout. settings starts the program, and text and
// caption are the expected refusal message.
struct RefusalCase {
    const char* name;
    const char* settings;
    const char* text;
    const char* caption;
};

// gtest calls this to print the parameter in failure output, instead of dumping its raw bytes.
void PrintTo(const RefusalCase& c, std::ostream* os) {
    *os << c.name;
}

class RoofRefusal : public Roof, public ::testing::WithParamInterface<RefusalCase> {
protected:
    std::string settings() const override { return GetParam().settings; }
};

TEST_P(RoofRefusal, PressWithoutModeIsRefusedAndChangesNothing) {
    platform::Label& l = roofPair(2, 3);
    // The queued OK answers the message box that the press raises.
    qfdtest::dialogs().queueButton(platform::kIdOk);
    press(l);
    const auto& shown = qfdtest::dialogs().shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, GetParam().text);
    EXPECT_EQ(shown[0].caption, GetParam().caption);
    EXPECT_EQ(shown[0].style, 16);
    // The label keeps the theme background, so nothing was marked.
    EXPECT_EQ(l.backColor(), g.themeBackColour);
    EXPECT_EQ(w->caption(), "House");
    EXPECT_TRUE(saveDisabled());
}

// The lambda names each generated test after the case's name, which must hold only letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Languages, RoofRefusal,
                         ::testing::Values(RefusalCase{"English", "Update=202419\nLan=EN",
                                                       "Please select the left checkbox first!", "Message:"},
                                           RefusalCase{"Chinese", "Update=202419", "请首先选择左侧选择框！",
                                                       "信息："}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Several boxes can be checked only after reading a file; a press applies
// positive, negative and clear in this order, so the last checked one wins.
TEST_F(Roof, SeveralModesFromAFileApplyInOrder) {
    // cor gives the checked state of the three boxes as stored in the file. expected is the
    // background after a press, where 0 stands for the unmarked theme colour.
    struct Case {
        bool cor[3];
        char mark; // the pair's mark in the file
        unsigned expected;
    };
    // A press applies the checked modes in the order positive, negative, clear. So case 1
    // (positive and negative) ends negative, and the cases 3 to 5, which include clear, end
    // unmarked. Cases 1 and 2 end the same although the stored mark differs.
    const Case cases[] = {
        {{true, true, false}, 'D', core::kNegativeMark},
        {{true, true, false}, 'B', core::kNegativeMark},
        {{true, false, true}, 'B', 0},
        {{false, true, true}, 'Y', 0},
        {{true, true, true}, 'D', 0},
    };
    const std::string main = "质量功能展开(QFD)";
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(n);
        // SCOPED_TRACE records n before the increment, so the trace shows 0 for the file
        // modes1.qfd.
        const std::string path = qfdtest::programDir() + "/modes" + std::to_string(++n) + ".qfd";
        for (int i = 0; i < 3; ++i)
            platform::IniWriteValue(path, main, "cor" + std::to_string(i + 1), c.cor[i] ? "真" : "假");
        platform::IniWriteValue(path, "QFD6", "Qtyt", "3");
        // The assertion below confirms the file sets a technical count of 3.
        platform::IniWriteValue(path, "QFD6", "Qtyc", "3");
        platform::IniWriteValue(path, main, "CORR1", std::string("100") + c.mark);
        fresh();
        // The queued text answers the file dialog that the Open item raises.
        qfdtest::dialogs().queueText(path);
        qfdtest::ChooseMenuItem(mw::menu::kOpen);
        ASSERT_EQ(g.technicalCount, 3);
        for (int i = 0; i < 3; ++i) ASSERT_EQ(w->checkBox(kBoxes[i]).checked(), c.cor[i]);
        // The caption is reset after opening, so the press below must be the thing that adds the
        // star.
        w->setCaption("House");
        press(roof(1));
        // The slot's background is checked against the case's expected mark, and against the theme
        // colour when expected is 0.
        EXPECT_EQ(roof(1).backColor(), c.expected ? c.expected : g.themeBackColour);
        EXPECT_EQ(w->caption(), "House*");
    }
}

// ---- clearing every mark ----------------------------------------------------------------

class RoofClearAll : public Roof, public ::testing::WithParamInterface<bool> {};

TEST_P(RoofClearAll, WarningDecides) {
    const bool yes = GetParam();
    clickBox(1);
    press(roofPair(1, 2));
    clickBox(2);
    press(roofPair(1, 4));
    // Both marks are in place before fresh(), so only the menu command can change the caption.
    fresh();
    qfdtest::dialogs().queueButton(yes ? platform::kIdYes : platform::kIdNo);
    qfdtest::ChooseMenuItem(mw::menu::kClearCorrelations);
    const auto& shown = qfdtest::dialogs().shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Do you want to clear all correlations (roof) ?");
    EXPECT_EQ(shown[0].caption, "Warning:");
    EXPECT_EQ(shown[0].style, 52);
    // Yes clears both pairs back to the theme colour; No keeps the positive and negative marks.
    EXPECT_EQ(roofPair(1, 2).backColor(), yes ? g.themeBackColour : core::kPositiveMark);
    EXPECT_EQ(roofPair(1, 4).backColor(), yes ? g.themeBackColour : core::kNegativeMark);
    EXPECT_EQ(w->caption(), yes ? "House*" : "House");
    // Even after Yes, which adds the star, the Save button stays disabled.
    EXPECT_TRUE(saveDisabled()); // Save is left as it was
    // Pointers are not touched.
    EXPECT_EQ(roofPair(1, 2).mousePointer(), core::NegativeMarkCursor());
}

INSTANTIATE_TEST_SUITE_P(Answers, RoofClearAll, ::testing::Values(true, false),
                         [](const auto& testInfo) { return std::string(testInfo.param ? "Yes" : "No"); });

// ---- hint and inspection ------------------------------------------------------------------

TEST_F(Roof, HoverHintFollowsMarkAndInspectionMode) {
    clickBox(1);
    press(roofPair(1, 2));
    hover(roofPair(2, 3));
    // An unmarked pair gets no tip at all, not just an empty one.
    EXPECT_EQ(w->get<platform::BalloonTip>(mw::kBalloonTip).tipOf(roofPair(2, 3)), nullptr);
    hover(roofPair(1, 2));
    EXPECT_EQ(tipText(roofPair(1, 2)), "Right click to view the correlation");

    // Turning the inspection off shows no message; the hint goes on the next hover.
    qfdtest::ChooseMenuItem(kInspection);
    EXPECT_FALSE(w->menuItem(kInspection).checked());
    EXPECT_TRUE(qfdtest::dialogs().shown().empty());
    hover(roofPair(1, 2));
    EXPECT_EQ(tipText(roofPair(1, 2)), "");

    // Turning it on shows the information box.
    qfdtest::dialogs().queueButton(platform::kIdOk);
    qfdtest::ChooseMenuItem(kInspection);
    EXPECT_TRUE(w->menuItem(kInspection).checked());
    const auto& shown = qfdtest::dialogs().shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "Right click to display the correlation.");
    EXPECT_EQ(shown[0].caption, "Message:");
    EXPECT_EQ(shown[0].style, 64);
}

struct InspectCase {
    // mode is 1 for positive and 2 for negative, and is also the box number used with kBoxes.
    int mode; // 1 positive, 2 negative
    const char* tip;
    // backA and backB are the backgrounds expected on headings 3 and 5.
    unsigned backA, backB; // heading backgrounds while shown
};

void PrintTo(const InspectCase& c, std::ostream* os) {
    *os << "mode " << c.mode;
}

class RoofInspect : public Roof, public ::testing::WithParamInterface<InspectCase> {
protected:
    // Marks the pair (2, 4), names the requirements and inspects it.
    void inspect() {
        // Heading label k + 1 belongs to technical column k, so pair (2, 4) uses headings 3 and 5.
        // Naming heading 2 as well proves that only the pair's two names reach the tip.
        core::HeadingLabel(2).setCaption("Speed");
        core::HeadingLabel(3).setCaption("Weight");
        core::HeadingLabel(5).setCaption("Cost");
        // The box is clicked only when unchecked, because clicking a checked box clears the mode.
        // inspect() runs again and again in a loop below.
        if (!w->checkBox(kBoxes[GetParam().mode - 1]).checked()) clickBox(GetParam().mode);
        press(roofPair(2, 4));
        // x0 is read before the right press, so the pointer's one-pixel nudge can be checked as x0
        // + 1.
        x0 = platform::MouseGetX();
        rightPress(roofPair(2, 4));
    }
    int x0 = 0;
};

TEST_P(RoofInspect, RightPressHighlightsTheTwoHeadingsAndShowsTheirNames) {
    const InspectCase& p = GetParam();
    // The middle gradient stop takes the colour of the pair's mark.
    const unsigned mark = p.mode == 1 ? core::kPositiveMark : core::kNegativeMark;
    inspect();
    // Headings 3 and 5 get a three-stop gradient with the mark in the middle and white text;
    // headings 2 and 4 stay plain.
    for (int tag : {3, 5}) {
        platform::Label& l = core::HeadingLabel(tag);
        EXPECT_EQ(l.gradientMode(), 1) << tag;
        EXPECT_EQ(l.gradientColor(1), 0xECECECu) << tag;
        EXPECT_EQ(l.gradientColor(2), mark) << tag;
        EXPECT_EQ(l.gradientColor(3), 0xECECECu) << tag;
        EXPECT_EQ(l.textColor(), 0xFFFFFFu) << tag;
    }
    EXPECT_EQ(core::HeadingLabel(3).backColor(), p.backA);
    EXPECT_EQ(core::HeadingLabel(5).backColor(), p.backB);
    expectPlain(2);
    expectPlain(4);
    EXPECT_EQ(tipText(roofPair(2, 4)), p.tip);
    // The tip shows at once, while the button is held; the program's pointer
    // nudge is no user's move and does not bring the hover hint back.
    std::string shown = p.tip;
    // The shown balloon text has no carriage returns, so they are erased from the expected tip
    // before comparing.
    shown.erase(std::remove(shown.begin(), shown.end(), '\r'), shown.end());
    EXPECT_EQ(platform::BalloonTip::ShownText(), shown);
    EXPECT_EQ(g.shownRoofSlot, core::RoofSlot(2, 2, 4));
    EXPECT_EQ(platform::MouseGetX(), x0 + 1);

    // An unmarked pair changes nothing: the shown highlight and tip stay.
    rightPress(roofPair(1, 2));
    EXPECT_EQ(core::HeadingLabel(5).gradientMode(), 1);
    EXPECT_EQ(g.shownRoofSlot, core::RoofSlot(2, 2, 4));
    EXPECT_EQ(w->get<platform::BalloonTip>(mw::kBalloonTip).tipOf(roofPair(1, 2)), nullptr);
}

TEST_P(RoofInspect, ReleaseOverTheRoofLabelPutsTheHeadingsBackAndRemovesTheTip) {
    inspect();
    // A release over the roof label restores the headings, removes the tip and moves the pointer
    // back to x0.
    rightRelease(roofPair(2, 4));
    for (int tag = 2; tag <= 5; ++tag) expectPlain(tag);
    EXPECT_EQ(tipText(roofPair(2, 4)), "");
    EXPECT_EQ(platform::MouseGetX(), x0);
}

TEST_P(RoofInspect, ReleaseElsewhereResetsTheLookAndTheGridKeepsBackgrounds) {
    const InspectCase& p = GetParam();
    for (const char* target :
         {mw::kGrid, mw::kRoofCanvas, "", mw::kSatisfactionChart, mw::kEvaluationChart}) {
        SCOPED_TRACE(target);
        inspect();
        const std::string name = target;
        if (name == "") {
            platform::EventArgs a;
            ASSERT_TRUE(platform::RaiseEvent(*w, "", w->ref(), platform::Event::RightButtonUp, a));
        } else if (name == mw::kGrid) {
            // The release goes to the viewport, the widget that receives the grid's mouse events.
            sendMouse(core::Grid().view()->viewport(), QEvent::MouseButtonRelease, Qt::RightButton);
        } else {
            rightRelease(w->control(name));
        }
        const bool grid = name == mw::kGrid;
        for (int tag = 2; tag <= 5; ++tag) {
            EXPECT_EQ(core::HeadingLabel(tag).gradientMode(), 0) << tag;
            EXPECT_EQ(core::HeadingLabel(tag).textColor(), 0x000000u) << tag;
        }
        // Only the grid's release keeps the heading backgrounds; every other target whitens them.
        EXPECT_EQ(core::HeadingLabel(3).backColor(), grid ? p.backA : 0xFFFFFFu);
        EXPECT_EQ(core::HeadingLabel(5).backColor(), grid ? p.backB : 0xFFFFFFu);
        // Only the release over a roof label takes the tip away.
        EXPECT_EQ(tipText(roofPair(2, 4)), p.tip);
        // The roof label's own release removes the tip and puts the pointer back, so the next
        // round's inspect() starts from the same state.
        rightRelease(roofPair(2, 4));
    }
}

// Qt hands the release to the widget that got the press; the program raises it
// at the control under the pointer, here the grid.
TEST_P(RoofInspect, ReleaseAfterMovingOntoTheGridGoesToTheGrid) {
    const InspectCase& p = GetParam();
    inspect();
    // Cell (9, 8) gives a point over the grid's viewport, where the release's position will lie.
    QWidget* viewport = core::Grid().view()->viewport();
    QTableView* view = core::Grid().view();
    const QPointF overGrid =
        viewport->mapToGlobal(QPointF(view->visualRect(view->model()->index(9, 8)).center()));
    QWidget* grabber = roofPair(2, 4).widget();
    QCursor::setPos(overGrid.toPoint());
    QCoreApplication::processEvents();
    // The release is sent to the roof label that got the press, as Qt would, with the cursor
    // already moved over the grid.
    QMouseEvent release(QEvent::MouseButtonRelease, grabber->mapFromGlobal(overGrid), overGrid,
                        Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(grabber, &release);
    qfdtest::settle();
    // The grid's release: the look is reset, the backgrounds stay, the roof
    // label's own reset (pointer back, tip removed) does not run.
    EXPECT_EQ(core::HeadingLabel(5).gradientMode(), 0);
    EXPECT_EQ(core::HeadingLabel(3).backColor(), p.backA);
    EXPECT_EQ(core::HeadingLabel(5).backColor(), p.backB);
    EXPECT_EQ(tipText(roofPair(2, 4)), p.tip);
    // The pointer stays over the grid, so the one-pixel move back that a roof label release makes
    // did not happen.
    EXPECT_EQ(platform::MouseGetX(), static_cast<int>(overGrid.x()));
}

// For a positive mark only heading 5 takes the mark as its background; for a negative mark both
// headings take it.
INSTANTIATE_TEST_SUITE_P(Marks, RoofInspect,
                         ::testing::Values(InspectCase{1, "[Positive correlation]\r\nWeight\r\nCost",
                                                       0xFFFFFF, core::kPositiveMark},
                                           InspectCase{2, "[Negative correlation]\r\nWeight\r\nCost",
                                                       core::kNegativeMark, core::kNegativeMark}),
                         [](const auto& testInfo) {
                             return std::string(testInfo.param.mode == 1 ? "Positive" : "Negative");
                         });

TEST_F(Roof, UnnamedRequirementsGiveEmptyLines) {
    clickBox(1);
    press(roofPair(1, 2));
    // No heading has a caption in the fresh house, so both name lines of the tip are empty.
    rightPress(roofPair(1, 2));
    EXPECT_EQ(tipText(roofPair(1, 2)), "[Positive correlation]\r\n\r\n");
}

TEST_F(Roof, InspectionOffIgnoresRightPress) {
    clickBox(1);
    press(roofPair(1, 2));
    qfdtest::ChooseMenuItem(kInspection);
    ASSERT_FALSE(w->menuItem(kInspection).checked());
    const int x0 = platform::MouseGetX();
    rightPress(roofPair(1, 2));
    expectPlain(2);
    expectPlain(3);
    // A shownRoofSlot of 0 means no slot was inspected; the pointer is not nudged either.
    EXPECT_EQ(g.shownRoofSlot, 0);
    EXPECT_EQ(platform::MouseGetX(), x0);
}

// The last inspected slot may be gone after a smaller house is built: the
// release still moves the pointer back but has no tip to remove.
TEST_F(Roof, ShownSlotBeyondASmallerRoofSkipsTheTip) {
    // With 6 technical columns pair (1, 6) is RoofSlot(1, 5, 6). After rebuilding with 3 columns
    // that number lies beyond the 3 slots.
    build(3, 6);
    clickBox(1);
    press(roofPair(1, 6));
    rightPress(roofPair(1, 6));
    const int shown = core::RoofSlot(1, 5, 6);
    ASSERT_EQ(g.shownRoofSlot, shown);
    build(3, 3);
    ASSERT_LT(core::RoofSlotCount(3), shown);
    // The hover puts the cursor on the label, so the release that follows keeps the pointer there.
    // Any move seen is then the program's step back, x0 - 1.
    hover(roofPair(1, 2));
    const int x0 = platform::MouseGetX();
    rightRelease(roofPair(1, 2));
    EXPECT_EQ(g.shownRoofSlot, shown);
    EXPECT_EQ(platform::MouseGetX(), x0 - 1);
    for (int tag = 2; tag <= 4; ++tag) expectPlain(tag);
    for (int m = 1; m <= 3; ++m)
        EXPECT_EQ(w->get<platform::BalloonTip>(mw::kBalloonTip).tipOf(roof(m)), nullptr) << m;
}

// ---- the tips take no input ----------------------------------------------------------

// A global point inside the shown tip window over the widget w; null when the tip does not cover it.
QPoint pointInTipOver(QWidget* w) {
    // The tip's rectangle is intersected with the widget's rectangle in global coordinates, and
    // the centre of the overlap is returned.
    const QRect both = qfdtest::shownTipRect() & QRect(w->mapToGlobal(QPoint(0, 0)), w->size());
    return both.isEmpty() ? QPoint() : both.center();
}

class RoofHintRoute : public Roof, public ::testing::WithParamInterface<qfdtest::Route> {};

// The hover hint stands below the pointer, over the top row of the grid: a
// click there goes to the grid's cell under it.
TEST_P(RoofHintRoute, AClickThroughTheHoverHintReachesTheGridUnderIt) {
    // The grid cell (7, 6) is clicked first, so focus starts on row 7. The later assertion that
    // the cell under the tip is in another row lets a focus change prove the click went through.
    build(3, 12);
    platform::AdvancedGrid& grid = core::Grid();
    qfdtest::testClickCell(grid, 7, 6);
    // The same guard as in inspect(): clicking an already checked box would clear the mode.
    if (!w->checkBox(kBoxes[0]).checked()) clickBox(1);
    press(roofPair(1, 2));
    hover(roofPair(1, 2));
    ASSERT_EQ(platform::BalloonTip::ShownText(), "Right click to view the correlation");
    const QPoint at = pointInTipOver(grid.view()->viewport());
    ASSERT_FALSE(at.isNull()) << "the hint covers no cell";
    const QModelIndex cell = grid.view()->indexAt(grid.view()->viewport()->mapFromGlobal(at));
    ASSERT_TRUE(cell.isValid());
    ASSERT_NE(cell.row(), 7);
    // The click is delivered along the route given by the parameter.
    qfdtest::systemClick(at, GetParam());
    EXPECT_EQ(grid.focusRow(), cell.row());
    EXPECT_EQ(grid.focusColumn(), cell.column());
    // The focus box shows the focused cell as "row/column".
    EXPECT_EQ(w->editBox(mw::kFocusCellBox).content(),
              std::to_string(cell.row()) + "/" + std::to_string(cell.column()));
}

INSTANTIATE_TEST_SUITE_P(Routes, RoofHintRoute,
                         ::testing::Values(qfdtest::Route::WindowAtPoint, qfdtest::Route::ShownTip),
                         qfdtest::routeName);

} // namespace
