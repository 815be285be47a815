// ColorPicker: its colour from the definition and from code, the swatch it
// draws, and a click that opens the colour dialog through the dialog host and
// raises ColorChosen with the chosen colour.
#include "platform/color_picker.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "tests/support/test_env.h"

#include <QImage>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include <vector>

using namespace platform;

namespace {

// The name under which the window definition is registered and then loaded.
const char* kWindow = "PickerTestWindow";

// Each ColorChosen event records the colour carried in the event arguments and the colour the
// picker reports at that moment. A test can then tell whether the picker already held the new
// colour when the handler ran.
struct Chosen {
    Colour argument;
    Colour pickerColour;
};

class ColorPickerTest : public ::testing::Test {
protected:
    void SetUp() override {
        WindowDef def;
        def.name = kWindow;
        def.width = 300;
        def.height = 200;
        ControlDef a;
        a.name = "颜色选择器1";
        a.kind = Kind::ColorPicker;
        a.left = 5;
        a.top = 21;
        a.width = 105;
        a.height = 24;
        // Colours keep red in the low byte, so 255 is pure red. Picker 2 copies this geometry but
        // clears the props, and it therefore starts at 0.
        a.props = {{"color", "255"}};
        ControlDef b = a;
        b.name = "颜色选择器2";
        b.top = 60;
        b.props.clear();
        def.controls = {a, b};
        ASSERT_TRUE(RegisterWindowDef(def));
        chosen.clear();
        // The handler is bound to the window name before WindowLoad creates the window. It reaches
        // picker 1 through the window of the event's source control.
        Bind(kWindow, "颜色选择器1", Event::ColorChosen, [this](EventArgs& e) {
            chosen.push_back(
                {e.colour,
                 ControlFromRef(EventGetSource())->window().get<ColorPicker>("颜色选择器1").color()});
        });
        w = WindowLoad(kWindow);
        w->setVisible(true);
        // The shown-dialog record is cleared so that each test sees only the dialogs its own
        // clicks open.
        qfdtest::dialogs().clearShown();
    }
    void TearDown() override {
        WindowDestroy(w);
        qfdtest::settle();
    }
    void click(ColorPicker& p) {
        // settle runs after the click, so the dialog reply and any ColorChosen handler have been
        // processed before the test checks the results.
        QTest::mouseClick(p.widget(), Qt::LeftButton);
        qfdtest::settle();
    }
    Window* w = nullptr;
    std::vector<Chosen> chosen;
};

TEST_F(ColorPickerTest, StartsWithTheDefinitionsColourOrBlack) {
    EXPECT_EQ(w->get<ColorPicker>("颜色选择器1").color(), 255u);
    EXPECT_EQ(w->get<ColorPicker>("颜色选择器2").color(), 0u);
}

TEST_F(ColorPickerTest, AClickOpensTheColourDialogAndRaisesColorChosen) {
    auto& picker = w->get<ColorPicker>("颜色选择器1");
    // The scripted dialog host answers the next colour dialog with this queued colour instead of
    // showing a real dialog.
    qfdtest::dialogs().queueColor(0x123456);
    click(picker);
    EXPECT_EQ(picker.color(), 0x123456u);
    ASSERT_EQ(chosen.size(), 1u);
    EXPECT_EQ(chosen[0].argument, 0x123456u);
    EXPECT_EQ(chosen[0].pickerColour, 0x123456u) << "the picker holds the colour when the event runs";
    const auto& shown = qfdtest::dialogs().shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].kind, "color");
    EXPECT_EQ(shown[0].owner, kWindow);
    // The request records 255, the picker's colour before the click, as the dialog's starting
    // colour.
    EXPECT_EQ(shown[0].color, 255u) << "the dialog starts at the current colour";

    // The same colour chosen again is still a choice.
    qfdtest::dialogs().queueColor(0x123456);
    click(picker);
    EXPECT_EQ(chosen.size(), 2u);
}

TEST_F(ColorPickerTest, ACancelledDialogChangesNothing) {
    auto& picker = w->get<ColorPicker>("颜色选择器1");
    // A queued nullopt stands for Cancel. The colour stays 255 and no event is raised, but the
    // dialog is still recorded as shown.
    qfdtest::dialogs().queueColor(std::nullopt);
    click(picker);
    EXPECT_EQ(picker.color(), 255u);
    EXPECT_TRUE(chosen.empty());
    EXPECT_EQ(qfdtest::dialogs().shown().size(), 1u);
}

TEST_F(ColorPickerTest, WritingTheColourFromCodeRaisesNothingAndRepaintsTheSwatch) {
    auto& picker = w->get<ColorPicker>("颜色选择器1");
    picker.setColor(0x00FF00);
    qfdtest::settle();
    EXPECT_EQ(picker.color(), 0x00FF00u);
    EXPECT_TRUE(chosen.empty());
    EXPECT_TRUE(qfdtest::dialogs().shown().empty());
    // grab renders the widget into an image, and a green centre pixel shows that setColor
    // repainted the swatch.
    const QImage shown = picker.widget()->grab().toImage();
    const QColor centre = shown.pixelColor(shown.width() / 2, shown.height() / 2);
    EXPECT_EQ(centre, QColor(0, 255, 0));
}

// ColorMakeRgb(192, 96, 0) gives 0x0060C0 because red sits in the low byte and blue in the high
// byte. Likewise 0x123456 splits into red 0x56, green 0x34 and blue 0x12.
TEST(ColorHelpers, ChannelsAndComposition) {
    EXPECT_EQ(ColorMakeRgb(0, 0, 128), 0x800000u);
    EXPECT_EQ(ColorMakeRgb(192, 96, 0), 0x0060C0u);
    EXPECT_EQ(ColorMakeRgb(255, 255, 255), 0xFFFFFFu);
    EXPECT_EQ(ColorRed(0x123456), 0x56);
    EXPECT_EQ(ColorGreen(0x123456), 0x34);
    EXPECT_EQ(ColorBlue(0x123456), 0x12);
}

} // namespace
