// The SuperBtn kind: its definition properties, the back colour of each state
// as drawn, the tip, and Clicked from the mouse and the keyboard.
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/runtime.h"
#include "platform/super_button.h"
#include "platform/window_def.h"
#include "tests/support/test_env.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <string>

namespace {

using platform::Kind;

// The window and both buttons are looked up by these names in load(), in get<>() and in Bind.
constexpr char kWindow[] = "SuperButtonTestWindow";
constexpr char kButton[] = "超级按钮1";
constexpr char kOther[] = "超级按钮2";

// Registers a 300 by 200 window holding two SuperBtn controls, loads it, shows it and waits until
// it is active, because the focus checks below hold only in an active window. Both tests that use
// it destroy the window at their end, and the expectation requires the registration to succeed.
platform::Window& load() {
    platform::WindowDef def;
    def.name = kWindow;
    def.width = 300;
    def.height = 200;
    platform::ControlDef b;
    b.name = kButton;
    b.kind = Kind::SuperBtn;
    b.left = 10;
    b.top = 10;
    b.width = 120;
    b.height = 30;
    // Colour properties are passed as decimal strings of the 0x00BBGGRR value, so 0x0000FF becomes
    // "255".
    b.props = {{"bkColorOut", std::to_string(0x0000FF)},
               {"bkColorHot", std::to_string(0x00FF00)},
               {"bkColorFocus", std::to_string(0xFF0000)},
               {"fgColorOut", std::to_string(0x123456)},
               {"tip", "点击查看"}};
    // The second button copies the first one's kind and size and sits 50 pixels lower (top 60
    // against 10, height 30). Its properties are emptied, so its colours are the defaults checked
    // at the end of the first test and its caption comes from text.
    platform::ControlDef other = b;
    other.name = kOther;
    other.top = 60;
    other.text = "Other";
    other.props = {};
    def.controls = {b, other};
    std::string error;
    EXPECT_TRUE(platform::RegisterWindowDef(def, &error)) << error;
    platform::Window* w = platform::WindowLoad(kWindow);
    w->setVisible(true);
    w->qwindow()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w->qwindow()));
    return *w;
}

// The colour drawn at the button's centre (it has no caption there to cover it).
QColor drawnAtCentre(platform::SuperButton& b) {
    // grab() renders the widget into a pixmap when it is called, so each check sees the state set
    // just before it.
    const QImage shown = b.widget()->grab().toImage();
    return shown.pixelColor(shown.width() / 2, shown.height() / 2);
}

TEST(SuperButton, DrawsTheBackColourOfItsState) {
    platform::Window& w = load();
    auto& b = w.get<platform::SuperButton>(kButton);
    // All five definition properties read back as given, and the tip reaches both the control and
    // the Qt widget.
    EXPECT_EQ(b.bkColorOut(), 0x0000FFu);
    EXPECT_EQ(b.bkColorHot(), 0x00FF00u);
    EXPECT_EQ(b.bkColorFocus(), 0xFF0000u);
    EXPECT_EQ(b.fgColorOut(), 0x123456u);
    EXPECT_EQ(b.toolTip(), "点击查看");
    EXPECT_EQ(b.widget()->toolTip().toStdString(), "点击查看");

    // Colours are 0x00BBGGRR: 0x0000FF is red. The first button of an active
    // window has the focus; the other one takes it.
    w.control(kOther).setFocus();
    // Neither hot nor focused, the button shows its out colour 0x0000FF, which is red 255, green
    // 0, blue 0.
    EXPECT_EQ(drawnAtCentre(b), QColor(255, 0, 0));
    // Enter and Leave are sent straight to the widget, so the hot state follows them without
    // moving the real pointer; the three points are the local, scene and global positions.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(b.widget(), &enter);
    EXPECT_TRUE(b.hot());
    // With the focus still on the other button, the hot colour 0x00FF00 is the one shown, drawn as
    // pure green.
    EXPECT_EQ(b.shownBackColor(), 0x00FF00u);
    EXPECT_EQ(drawnAtCentre(b), QColor(0, 255, 0));
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(b.widget(), &leave);
    EXPECT_FALSE(b.hot());

    // After Leave the button is no longer hot, so the focus colour 0xFF0000 applies; read as
    // 0x00BBGGRR it is blue 255, hence QColor(0, 0, 255).
    b.setFocus();
    ASSERT_TRUE(b.widget()->hasFocus());
    EXPECT_EQ(b.shownBackColor(), 0xFF0000u);
    EXPECT_EQ(drawnAtCentre(b), QColor(0, 0, 255));
    // Changing the focus colour while the button is focused shows at once: 0x00FFFF has red FF,
    // green FF and blue 00, so the centre reads QColor(255, 255, 0).
    b.setBkColorFocus(0x00FFFF);
    EXPECT_EQ(drawnAtCentre(b), QColor(255, 255, 0));
    // Moving the focus away again brings back the out colour.
    w.control(kOther).setFocus();
    EXPECT_EQ(drawnAtCentre(b), QColor(255, 0, 0));

    // An undefined out colour is the system's button colour.
    auto& other = w.get<platform::SuperButton>(kOther);
    EXPECT_EQ(other.bkColorOut(), platform::kSystemColour);
    // Its caption is the definition's text, since no property sets it.
    EXPECT_EQ(other.caption(), "Other");
    platform::WindowDestroy(&w);
}

TEST(SuperButton, ClickedByAReleaseOverItOrByTheKeyboard) {
    platform::Window& w = load();
    auto& b = w.get<platform::SuperButton>(kButton);
    int clicks = 0;
    // The handler is bound by window and control name and counts each Clicked event in a local
    // captured by reference.
    platform::Bind(kWindow, kButton, platform::Event::Clicked, [&](platform::EventArgs&) { ++clicks; });

    // mouseClick presses and releases at the widget's centre by default, so both ends of the click
    // are over the button.
    QTest::mouseClick(b.widget(), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(b.widget()->hasFocus()); // a click gives it the focus
    // Pressed over it and released outside: no click.
    QTest::mousePress(b.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
    // x = 500 lies well outside the 120 pixel wide button, so this release must not count.
    QTest::mouseRelease(b.widget(), Qt::LeftButton, Qt::NoModifier, QPoint(500, 5));
    EXPECT_EQ(clicks, 1);
    // Only the left button clicks.
    QTest::mouseClick(b.widget(), Qt::RightButton);
    EXPECT_EQ(clicks, 1);
    // Space and Return each count as a click, taking the total from 1 to 3.
    QTest::keyClick(b.widget(), Qt::Key_Space);
    QTest::keyClick(b.widget(), Qt::Key_Return);
    EXPECT_EQ(clicks, 3);
    // A disabled button ignores the same left click that counted before.
    b.setDisabled(true);
    QTest::mouseClick(b.widget(), Qt::LeftButton);
    EXPECT_EQ(clicks, 3);
    platform::WindowDestroy(&w);
}

TEST(SuperButton, DefinitionsSetOnlyItsProperties) {
    // Each key is paired with whether a SuperBtn definition accepts it, and the same window name
    // is registered again on each round.
    for (const auto& [key, accepted] :
         std::initializer_list<std::pair<const char*, bool>>{{"bkColorOut", true},
                                                             {"picture", true},
                                                             {"fontFace", true},
                                                             {"backColor", false},
                                                             {"textColor", false}}) {
        platform::WindowDef def;
        def.name = "SuperButtonProps";
        platform::ControlDef b;
        b.name = "b";
        b.kind = Kind::SuperBtn;
        // picture gets the value nothing, which names no registered picture, and every other key
        // gets 1.
        b.props = {{key, std::string(key) == "picture" ? "nothing" : "1"}};
        def.controls = {b};
        std::string error;
        const bool registered = platform::RegisterWindowDef(def, &error);
        // For picture the registration result is not compared: the key is known, and only the
        // error about the missing picture is checked.
        if (std::string(key) == "picture") {
            // A known property naming a picture that is not registered.
            EXPECT_EQ(error, "SuperButtonProps/b: no picture named nothing");
            continue;
        }
        // backColor and textColor are expected to be refused for this kind, while bkColorOut and
        // fontFace are accepted.
        EXPECT_EQ(registered, accepted) << key << ": " << error;
    }
}

} // namespace
