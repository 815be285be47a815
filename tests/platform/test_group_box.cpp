// GroupBox: its caption and colours, and the controls it holds: placed from its
// own corner, shown and hidden with it.
#include "platform/controls.h"
#include "platform/group_box.h"
#include "tests/support/test_env.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

using namespace platform;

namespace {

const char* kWindow = "GroupTestWindow";

Window* loadGroupWindow() {
    WindowDef def;
    def.name = kWindow;
    def.width = 300;
    def.height = 200;
    ControlDef group;
    group.name = "分组框1";
    group.kind = Kind::GroupBox;
    group.left = 140;
    group.top = 6;
    group.width = 115;
    group.height = 145;
    group.text = "线条颜色";
    group.props = {{"backColor", "14811135"}, {"textColor", "255"}};
    ControlDef label;
    label.name = "标签6";
    label.kind = Kind::Label;
    label.left = 6;
    label.top = 55;
    label.width = 35;
    label.height = 20;
    label.text = "红";
    label.parent = "分组框1";
    ControlDef outside = label;
    outside.name = "标签20";
    outside.parent.clear();
    def.controls = {group, label, outside};
    EXPECT_TRUE(RegisterWindowDef(def));
    Window* w = WindowLoad(kWindow);
    w->setVisible(true);
    qfdtest::settle();
    return w;
}

TEST(GroupBox, CaptionAndColoursFromTheDefinitionAndFromCode) {
    Window* w = loadGroupWindow();
    auto& group = w->get<GroupBox>("分组框1");
    EXPECT_EQ(group.caption(), "线条颜色");
    EXPECT_EQ(group.backColor(), 14811135u);
    EXPECT_EQ(group.textColor(), 255u);
    group.setCaption("Line color");
    group.setBackColor(0xECECEC);
    group.setTextColor(0x123456);
    EXPECT_EQ(group.caption(), "Line color");
    EXPECT_EQ(group.backColor(), 0xECECECu);
    EXPECT_EQ(group.textColor(), 0x123456u);
    qfdtest::settle();
    // Inside the frame the group shows its own ground.
    const QImage shown = group.widget()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(shown.width() / 2, shown.height() - 20), QColor(0xEC, 0xEC, 0xEC));
    WindowDestroy(w);
    qfdtest::settle();
}

TEST(GroupBox, HeldControlsArePlacedFromItsCornerAndGoWithIt) {
    Window* w = loadGroupWindow();
    auto& group = w->get<GroupBox>("分组框1");
    Control& inside = w->control("标签6");
    Control& outside = w->control("标签20");
    ASSERT_EQ(group.children().size(), 1u);
    EXPECT_EQ(group.children()[0], &inside);
    EXPECT_EQ(inside.widget()->parentWidget(), group.widget());
    EXPECT_EQ(inside.widget()->mapTo(w->client(), QPoint(0, 0)), QPoint(146, 61));
    EXPECT_EQ(outside.widget()->mapTo(w->client(), QPoint(0, 0)), QPoint(6, 55));

    group.setLeft(10);
    EXPECT_EQ(inside.widget()->mapTo(w->client(), QPoint(0, 0)), QPoint(16, 61));
    group.setVisible(false);
    EXPECT_FALSE(inside.widget()->isVisible());
    EXPECT_TRUE(inside.visible()) << "the held control keeps its own property";
    group.setVisible(true);
    EXPECT_TRUE(inside.widget()->isVisible());
    WindowDestroy(w);
    qfdtest::settle();
}

// A caption that names its group steps down to fit, and each fit starts from
// the group's own size: a short caption fitted after a long one is drawn at
// that size again, as if the long one had never been there.
TEST(GroupBox, ACaptionFittedAgainGrowsBackToTheGroupsSize) {
    const char* kLong = "Background colours";
    const char* kShort = "线条颜色";
    auto drawnAfter = [&](const std::vector<const char*>& captions) {
        Window* w = loadGroupWindow();
        auto& group = w->get<GroupBox>("分组框1");
        group.setFontFace("Arial");
        for (const char* caption : captions) {
            group.setCaption(caption);
            // The long caption is too wide at the group's size and fits a step smaller.
            if (caption == kLong) {
                EXPECT_FALSE(group.captionShownWhole());
            }
            EXPECT_TRUE(group.shrinkFontToFit(7)) << caption;
            EXPECT_EQ(group.shownCaption(), caption);
            EXPECT_EQ(group.font().size, 9) << "the group's own size stays";
            if (caption == kLong) {
                EXPECT_LT(group.shownFontSize(), 9);
            } else {
                EXPECT_EQ(group.shownFontSize(), 9) << caption;
            }
        }
        qfdtest::settle();
        const QImage drawn = group.widget()->grab().toImage();
        WindowDestroy(w);
        qfdtest::settle();
        return drawn;
    };
    EXPECT_TRUE(drawnAfter({kLong, kShort}) == drawnAfter({kShort})) << "drawn smaller than a first fit";
}

} // namespace
