// Labels copied with their widgets made later: in a window not yet shown they
// work as any label; the window's first frame gets the widgets of those that
// cover anything of their canvas, the others follow right after that frame or
// when something reaches for them. A window already shown makes them at once.
#include "platform/controls.h"
#include "platform/image.h"
#include "platform/window_def.h"
#include "tests/support/test_env.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

using namespace platform;

namespace {

const char* kWindow = "WidgetLaterTestWindow";
constexpr Colour kCanvasColour = 0xFFFFFF;

// A window with a white canvas holding one diagonal line from (0, 0) to
// (100, 100) and a hidden 8 x 8 template label of the canvas's colour.
Window* loadWindow() {
    if (!FindWindowDef(kWindow)) {
        WindowDef def;
        def.name = kWindow;
        def.caption = "widget later";
        def.width = 300;
        def.height = 200;
        ControlDef canvas;
        canvas.name = "canvas";
        canvas.kind = Kind::DrawPanel;
        canvas.width = 200;
        canvas.height = 150;
        canvas.props = {{"backColor", std::to_string(kCanvasColour)}};
        ControlDef tmpl;
        tmpl.name = "cell";
        tmpl.kind = Kind::Label;
        tmpl.width = 8;
        tmpl.height = 8;
        tmpl.visible = false;
        tmpl.parent = "canvas";
        tmpl.props = {{"backColor", std::to_string(kCanvasColour)}};
        def.controls = {canvas, tmpl};
        RegisterWindowDef(def);
    }
    Window* w = WindowLoad(kWindow);
    w->drawPanel("canvas").drawLine(0, 0, 100, 100);
    return w;
}

// A blank copy of the template, shown at the given place.
Label& cellAt(Window& w, int left, int top) {
    auto* c = dynamic_cast<Label*>(ControlCopyWidgetLater(w.label("cell")));
    c->move(left, top, 8, 8);
    c->setVisible(true);
    return *c;
}

TEST(WidgetLater, ALabelInAWindowNotYetShownWorksWithoutItsWidgetUntilReachedFor) {
    Window* w = loadWindow();
    Label& l = cellAt(*w, 150, 20);
    l.setCaption("+");
    l.setBackColor(0x0000FF);
    EXPECT_TRUE(l.widgetPending());
    EXPECT_EQ(l.caption(), "+");
    EXPECT_EQ(l.backColor(), 0x0000FFu);
    EXPECT_TRUE(l.drawsOverParent());

    QWidget* widget = l.widget(); // reaching for it makes it, with the model's state
    ASSERT_NE(widget, nullptr);
    EXPECT_FALSE(l.widgetPending());
    EXPECT_EQ(widget->parentWidget(), w->drawPanel("canvas").widget());
    EXPECT_EQ(widget->geometry(), QRect(150, 20, 8, 8));
    EXPECT_FALSE(widget->isHidden());
    WindowDestroy(w);
    qfdtest::settle();
}

// Which labels would change the first frame, made before it; the others after it.
TEST(WidgetLater, TheFirstFrameGetsTheWidgetsOfLabelsThatCoverAnythingAndTheRestFollow) {
    Window* w = loadWindow();
    Label& blank = cellAt(*w, 150, 20);     // far from the line
    Label& onLine = cellAt(*w, 46, 46);     // the line runs through it
    Label& besideLine = cellAt(*w, 60, 52); // the line lights the pixel just below it
    Label& captioned = cellAt(*w, 170, 20);
    captioned.setCaption("+");
    Label& coloured = cellAt(*w, 150, 60);
    coloured.setBackColor(0x0000FF);
    Label& hidden = cellAt(*w, 46, 46);
    hidden.setVisible(false);

    EXPECT_FALSE(blank.drawsOverParent());
    EXPECT_TRUE(onLine.drawsOverParent());
    EXPECT_FALSE(besideLine.drawsOverParent());
    EXPECT_TRUE(captioned.drawsOverParent());
    EXPECT_TRUE(coloured.drawsOverParent());
    EXPECT_FALSE(hidden.drawsOverParent());

    w->setVisible(true);
    EXPECT_FALSE(onLine.widgetPending());
    EXPECT_FALSE(captioned.widgetPending());
    EXPECT_FALSE(coloured.widgetPending());
    EXPECT_TRUE(blank.widgetPending());
    EXPECT_TRUE(besideLine.widgetPending());
    EXPECT_TRUE(hidden.widgetPending());

    // What the canvas shows without the waiting widgets is what it shows with them.
    QWidget* canvas = w->drawPanel("canvas").widget();
    const QImage firstFrame = canvas->grab().toImage();
    qfdtest::settle(); // the first frame is drawn
    EXPECT_EQ(canvas->grab().toImage(), firstFrame);
    for (Label* l : {&blank, &besideLine, &hidden}) {
        EXPECT_FALSE(l->widgetPending());
        ASSERT_NE(l->widget(), nullptr);
        EXPECT_EQ(l->widget()->geometry(), QRect(l->left(), l->top(), 8, 8));
        EXPECT_EQ(l->widget()->isHidden(), !l->visible());
    }
    WindowDestroy(w);
    qfdtest::settle();
}

// Once the window shows, a change to a waiting label makes its widget, and a
// new copy gets its widget at once.
TEST(WidgetLater, AfterTheWindowShowsAChangeOrANewCopyMakesTheWidget) {
    Window* w = loadWindow();
    Label& waiting = cellAt(*w, 150, 20);
    w->setVisible(true);
    ASSERT_TRUE(waiting.widgetPending());
    waiting.setBackColor(0x00FF00);
    EXPECT_FALSE(waiting.widgetPending());

    Label& fresh = cellAt(*w, 150, 60);
    EXPECT_FALSE(fresh.widgetPending());
    WindowDestroy(w);
    qfdtest::settle();
}

// A picture of a window never shown shows its waiting labels too.
TEST(WidgetLater, APictureOfTheWindowShowsTheWaitingLabels) {
    Window* w = loadWindow();
    Label& l = cellAt(*w, 150, 20);
    l.setBackColor(0x0000FF); // red, as 0x00BBGGRR
    ASSERT_TRUE(l.widgetPending());
    ASSERT_TRUE(ScreenCapture(*w, 300, 200).has_value());
    EXPECT_FALSE(l.widgetPending());
    const QImage shot = w->qwindow()->grab().toImage();
    const QPoint inside = l.widget()->mapTo(w->qwindow(), QPoint(4, 4));
    EXPECT_EQ(shot.pixelColor(inside), QColor(255, 0, 0));
    WindowDestroy(w);
    qfdtest::settle();
}

} // namespace
