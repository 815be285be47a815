// The spinner of an EditBox, pressed through its arrow buttons: an automatic
// one steps the number within its limits and raises ContentChanged, a manual
// one only raises SpinnerPressed; the arrows stand beside the box and follow it.
#include "platform/controls.h"
#include "platform/edit_spinner.h"
#include "platform/events.h"
#include "tests/support/test_env.h"

#include <QAbstractButton>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace {

// Builds one window holding three edit boxes of the same size, one above the other, and checks
// their spinners by clicking the arrow buttons that SpinnerArrow returns. The first box has an
// automatic spinner limited to 3..15, the second a manual one limited to 100..250, and the third
// has no spinner props at all. Each test calls load() for a fresh window, then drives the spinners
// through press(), which clicks an arrow and settles events so that bound handlers have run before
// the counts are checked.
constexpr char kWindow[] = "SpinnerTestWindow";
constexpr char kAuto[] = "编辑框1";
constexpr char kManual[] = "编辑框2";
constexpr char kPlain[] = "编辑框3";

Window& load() {
    WindowDef def;
    def.name = kWindow;
    def.width = 300;
    def.height = 200;
    ControlDef a;
    a.name = kAuto;
    a.kind = Kind::EditBox;
    a.left = 10;
    a.top = 10;
    a.width = 30;
    a.height = 20;
    a.text = "14";
    // The box starts at 14, one below its maximum of 15, so the first press up reaches the limit
    // and the second press shows that the limit holds.
    a.props = {{"spinner", "auto"}, {"spinMin", "3"}, {"spinMax", "15"}};
    // Copies keep left 10, width 30 and height 20; only the top and the props differ, stacking the
    // boxes 30 pixels apart.
    ControlDef m = a;
    m.name = kManual;
    m.top = 40;
    m.text = "160";
    m.props = {{"spinner", "manual"}, {"spinMin", "100"}, {"spinMax", "250"}};
    ControlDef p = a;
    p.name = kPlain;
    p.top = 70;
    // With no props this box has no spinner, so SpinnerArrow gives nullptr for it (checked in the
    // layout test).
    p.props = {};
    def.controls = {a, m, p};
    std::string error;
    // EXPECT rather than ASSERT because ASSERT_* needs a void function and this one returns
    // Window&.
    EXPECT_TRUE(RegisterWindowDef(def, &error)) << error;
    Window* w = WindowLoad(kWindow);
    w->setVisible(true);
    qfdtest::settle();
    return *w;
}

// Direction 1 is the up arrow and -1 the down arrow. ASSERT_NE leaves only this helper on failure,
// so the calling test runs on.
void press(EditBox& box, int direction) {
    QAbstractButton* arrow = SpinnerArrow(box, direction);
    ASSERT_NE(arrow, nullptr);
    QTest::mouseClick(arrow, Qt::LeftButton);
    qfdtest::settle();
}

TEST(EditSpinner, AutomaticStepsWithinItsLimits) {
    Window& w = load();
    auto& box = w.editBox(kAuto);
    EXPECT_EQ(box.spinner(), EditBox::Spinner::Automatic);
    EXPECT_EQ(box.spinnerMin(), 3);
    EXPECT_EQ(box.spinnerMax(), 15);
    int changes = 0;
    Bind(kWindow, kAuto, Event::ContentChanged, [&](EventArgs&) { ++changes; });
    press(box, 1);
    EXPECT_EQ(box.content(), "15");
    // A press at 15 leaves the text alone, and changes stays at 1 because an unchanged value
    // raises nothing.
    press(box, 1);
    EXPECT_EQ(box.content(), "15") << "the upper limit holds";
    EXPECT_EQ(changes, 1) << "no change, no event";
    box.setContent("3");
    press(box, -1);
    EXPECT_EQ(box.content(), "3");
    // Text that is no number counts 0 and steps into the range.
    box.setContent("abc");
    // "abc" counts as 0, and 0 + 1 = 1 lies below the minimum, so the result is clamped up to 3.
    press(box, 1);
    EXPECT_EQ(box.content(), "3");
    // The new maximum applies at once: from 3 the first press gives 4 and the second stays at 4.
    box.setSpinnerMax(4);
    press(box, 1);
    press(box, 1);
    EXPECT_EQ(box.content(), "4");
}

TEST(EditSpinner, ManualRaisesSpinnerPressedAndLeavesTheText) {
    Window& w = load();
    auto& box = w.editBox(kManual);
    EXPECT_EQ(box.spinner(), EditBox::Spinner::Manual);
    std::vector<int> presses;
    int changes = 0;
    // For SpinnerPressed, index carries the pressed direction, recorded in press order.
    Bind(kWindow, kManual, Event::SpinnerPressed, [&](EventArgs& a) { presses.push_back(a.index); });
    Bind(kWindow, kManual, Event::ContentChanged, [&](EventArgs&) { ++changes; });
    press(box, 1);
    press(box, -1);
    EXPECT_EQ(presses, (std::vector<int>{1, -1}));
    EXPECT_EQ(box.content(), "160");
    EXPECT_EQ(changes, 0);
    // A write from code raises ContentChanged as typing does.
    box.setContent("170");
    EXPECT_EQ(changes, 1);
    // Disabling the box also disables its arrows, and enabling it again re-enables them.
    box.setDisabled(true);
    EXPECT_FALSE(SpinnerArrow(box, 1)->isEnabled());
    box.setDisabled(false);
    EXPECT_TRUE(SpinnerArrow(box, 1)->isEnabled());
}

TEST(EditSpinner, ArrowsStandBesideTheBoxAndFollowIt) {
    Window& w = load();
    auto& box = w.editBox(kAuto);
    EXPECT_EQ(SpinnerArrow(w.editBox(kPlain), 1), nullptr);
    QWidget* arrows = SpinnerArrow(box, 1)->parentWidget();
    // The arrows sit to the right of the box: x = left 10 + width 30 = 40, with the box's top 10
    // and height 20.
    EXPECT_EQ(arrows->geometry(), QRect(40, 10, kSpinnerWidth, 20));
    EXPECT_TRUE(arrows->isVisible());
    // After the move the arrows follow: x = 50 + 40 = 90, y = 100, and the height becomes 22.
    box.move(50, 100, 40, 22);
    qfdtest::settle();
    EXPECT_EQ(arrows->geometry(), QRect(90, 100, kSpinnerWidth, 22));
    box.setVisible(false);
    qfdtest::settle();
    EXPECT_FALSE(arrows->isVisible());
    box.setVisible(true);
    qfdtest::settle();
    EXPECT_TRUE(arrows->isVisible());
}

} // namespace
