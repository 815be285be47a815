// RadioBox: the boxes of one parent form a group with at most one checked, by
// a click and from code; a click raises Clicked and keeps a checked box
// checked; boxes of another parent are another group.
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/radio_box.h"
#include "tests/support/test_env.h"

#include <QImage>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

using namespace platform;

namespace {

constexpr char kWindow[] = "RadioTestWindow";
constexpr char kGroup[] = "分组框1";
constexpr char kOne[] = "单选框1";
constexpr char kTwo[] = "单选框2";
constexpr char kOther[] = "单选框3"; // of the window itself

Window& load() {
    WindowDef def;
    def.name = kWindow;
    def.width = 300;
    def.height = 200;
    ControlDef group;
    group.name = kGroup;
    group.kind = Kind::GroupBox;
    group.left = 10;
    group.top = 10;
    group.width = 200;
    group.height = 100;
    ControlDef one;
    one.name = kOne;
    one.kind = Kind::RadioBox;
    one.left = 10;
    one.top = 30;
    one.width = 40;
    one.height = 25;
    one.text = "1";
    one.parent = kGroup;
    one.props = {{"backColor", std::to_string(0xFFFFFF)}};
    ControlDef two = one;
    two.name = kTwo;
    two.left = 60;
    two.text = "2";
    two.props = {{"checked", "1"}};
    ControlDef other = one;
    other.name = kOther;
    other.parent.clear();
    other.top = 140;
    other.props = {{"checked", "1"}};
    def.controls = {group, one, two, other};
    std::string error;
    EXPECT_TRUE(RegisterWindowDef(def, &error)) << error;
    Window* w = WindowLoad(kWindow);
    w->setVisible(true);
    qfdtest::settle();
    return *w;
}

void click(Control& c) {
    QTest::mouseClick(c.widget(), Qt::LeftButton, {}, QPoint(6, c.height() / 2));
    qfdtest::settle();
}

bool shownChecked(Control& c) {
    return qobject_cast<QRadioButton*>(c.widget())->isChecked();
}

TEST(RadioBox, OneCheckedPerGroupByClickAndFromCode) {
    Window& w = load();
    auto& one = w.get<RadioBox>(kOne);
    auto& two = w.get<RadioBox>(kTwo);
    auto& other = w.get<RadioBox>(kOther);
    int clicks = 0;
    Bind(kWindow, kOne, Event::Clicked, [&](EventArgs&) { ++clicks; });
    EXPECT_FALSE(one.checked());
    EXPECT_TRUE(two.checked());

    click(one);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(one.checked());
    EXPECT_FALSE(two.checked());
    EXPECT_TRUE(other.checked()) << "another parent is another group";
    EXPECT_TRUE(shownChecked(one));
    EXPECT_FALSE(shownChecked(two));

    // A click on the checked box leaves it checked and still raises Clicked.
    click(one);
    EXPECT_EQ(clicks, 2);
    EXPECT_TRUE(one.checked());
    EXPECT_TRUE(shownChecked(one));

    two.setChecked(true);
    EXPECT_FALSE(one.checked());
    EXPECT_FALSE(shownChecked(one));
    EXPECT_TRUE(shownChecked(two));
    EXPECT_EQ(clicks, 2) << "writing from code raises nothing";

    // Unchecking from code leaves the group without a checked box.
    two.setChecked(false);
    EXPECT_FALSE(two.checked());
    EXPECT_FALSE(shownChecked(two));
    EXPECT_FALSE(one.checked());
}

TEST(RadioBox, DrawsItsBackColour) {
    Window& w = load();
    auto& one = w.get<RadioBox>(kOne);
    const QImage shown = one.widget()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(shown.width() - 2, 2), QColor(255, 255, 255));
    one.setBackColor(0x0000FF);
    const QImage red = one.widget()->grab().toImage();
    EXPECT_EQ(red.pixelColor(red.width() - 2, 2), QColor(255, 0, 0));
}

} // namespace
