// Balloon tips are tip windows of their own: shown at once while the pointer is
// over the target (or the rectangle of it), also while a button is held, in
// plain text; and the charts show user texts as typed. No tip window, neither
// theirs nor Qt's own tool tip, takes input.

#include "core/globals.h"
#include "core/headings.h"
#include "core/main_window.h"
#include "platform/chart.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "resources/main_window.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"
#include "tests/support/window_system.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QWindow>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <gtest/gtest.h>

#include <limits>

namespace mw = resources::main_window;

namespace {

void pointAt(QWidget* w, QPoint local) {
    QCursor::setPos(w->mapToGlobal(local));
    QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(w->mapToGlobal(local)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
    qfdtest::settle();
}

QLabel* shownTipWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowType() == Qt::ToolTip)
            if (auto* l = qobject_cast<QLabel*>(w)) return l;
    return nullptr;
}

TEST(BalloonTips, ShowAtOnceWhileThePointerIsOverTheTargetAndHideWhenItLeaves) {
    platform::Window& w = qfdtest::StartProgram();
    auto& tip = w.get<platform::BalloonTip>(mw::kBalloonTip);
    // A control whose own mouse moves attach nothing.
    platform::Label& label = w.label(mw::kPositiveSwatch);
    QWidget* lw = label.widget();
    pointAt(lw, QPoint(3, 3));
    tip.attach(label, "Speed", -1);
    EXPECT_EQ(platform::BalloonTip::ShownText(), "Speed");
    // Replaced by a later attach, removed by the empty text.
    tip.attach(label, "Weight", -1);
    EXPECT_EQ(platform::BalloonTip::ShownText(), "Weight");
    tip.attach(label, "", -1);
    EXPECT_EQ(platform::BalloonTip::ShownText(), "");
    // Attached while the pointer is elsewhere: it shows when the pointer comes.
    pointAt(w.label(mw::kNegativeSwatch).widget(), QPoint(3, 3));
    tip.attach(label, "Cost", -1);
    qfdtest::settle();
    EXPECT_EQ(platform::BalloonTip::ShownText(), "");
    pointAt(lw, QPoint(4, 4));
    EXPECT_EQ(platform::BalloonTip::ShownText(), "Cost");
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(lw, &leave);
    EXPECT_EQ(platform::BalloonTip::ShownText(), "");
}

TEST(BalloonTips, ARectangleTipShowsOnlyOverItsRectangle) {
    platform::Window& w = qfdtest::StartProgram();
    auto& tip = w.get<platform::BalloonTip>(mw::kBalloonTip);
    platform::Label& label = w.label(mw::kPositiveSwatch);
    QWidget* lw = label.widget();
    pointAt(lw, QPoint(1, 1));
    tip.attach(label, "(0-10]", -1, 6, 6, 8, 8);
    EXPECT_EQ(platform::BalloonTip::ShownText(), "");
    pointAt(lw, QPoint(8, 9));
    EXPECT_EQ(platform::BalloonTip::ShownText(), "(0-10]");
    // It stands under the rectangle.
    EXPECT_EQ(platform::BalloonTip::ShownTop(), lw->mapToGlobal(QPoint(0, 16)).y());
    pointAt(lw, QPoint(15, 15));
    EXPECT_EQ(platform::BalloonTip::ShownText(), "");
}

TEST(BalloonTips, UserTextsShowAsTyped) {
    platform::Window& w = qfdtest::StartProgram();
    const std::string markup = "<b>x</b><img src=\"/etc/hostname\">";
    core::HeadingLabel(2).setCaption(markup);
    pointAt(core::HeadingLabel(2).widget(), QPoint(3, 3));
    core::ShowHeadingTip(2);
    EXPECT_EQ(platform::BalloonTip::ShownText(), markup);
    QLabel* shown = shownTipWindow();
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->textFormat(), Qt::PlainText);

    // Chart texts go through Qt Charts' rich text escaped.
    auto& chart = w.get<platform::LineChart>(mw::kSatisfactionChart);
    chart.setTitle(markup);
    chart.setCategoryCount(1);
    chart.setCurrentCategory(0);
    chart.setCategoryName(markup);
    qfdtest::settle(50);
    auto* view = chart.widget()->findChild<QChartView*>();
    if (!view) view = qobject_cast<QChartView*>(chart.widget());
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->chart()->title().toStdString(),
              QString::fromStdString(markup).toHtmlEscaped().toStdString());
    auto* axis = qobject_cast<QBarCategoryAxis*>(view->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(axis, nullptr);
    EXPECT_TRUE(axis->categories().value(0).startsWith(QStringLiteral("&lt;b&gt;")));
}

// ---- no tip window takes input --------------------------------------------------------

constexpr char kPassWindow[] = "TipPassTestWindow";
constexpr char kTipped[] = "按钮1"; // a button with a tool tip
constexpr char kBelow[] = "按钮2";  // a button where its tool tip shows

// A window with a button whose tool tip stands over the button below it.
platform::Window& loadTipPassWindow() {
    using platform::Kind;
    if (platform::Window* w = platform::FindWindow(kPassWindow)) return *w;
    platform::WindowDef def;
    def.name = kPassWindow;
    def.width = 300;
    def.height = 200;
    platform::ControlDef tipped;
    tipped.name = kTipped;
    tipped.kind = Kind::Button;
    tipped.left = 10;
    tipped.top = 10;
    tipped.width = 80;
    tipped.height = 20;
    tipped.text = "Tipped";
    platform::ControlDef below = tipped;
    below.name = kBelow;
    below.top = 30;
    below.width = 280;
    below.height = 100;
    below.text = "Below";
    def.controls = {tipped, below};
    std::string error;
    EXPECT_TRUE(platform::RegisterWindowDef(def, &error)) << error;
    platform::Window* w = platform::WindowLoad(kPassWindow);
    w->setVisible(true);
    w->qwindow()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(w->qwindow()));
    return *w;
}

// Qt's tool tip of the button, shown as the hover timer shows it: the widget
// gets the tool-tip event at the pointer. Qt hides a tip after ten seconds of
// real time; this one stays until something hides it, however slowly the
// test runs.
void showButtonToolTip(platform::Window& w) {
    auto& button = w.get<platform::Button>(kTipped);
    button.setToolTip("Click to view");
    QWidget* bw = button.widget();
    bw->setToolTipDuration(std::numeric_limits<int>::max());
    const QPoint local(10, 10);
    QCursor::setPos(bw->mapToGlobal(local));
    qfdtest::settle();
    QHelpEvent help(QEvent::ToolTip, local, bw->mapToGlobal(local));
    QApplication::sendEvent(bw, &help);
    qfdtest::settle();
}

QWindow* shownTipWindowHandle() {
    QLabel* tip = shownTipWindow();
    return tip ? tip->windowHandle() : nullptr;
}

// The window system is told to pass input through the tip windows.
TEST(TipInput, TipWindowsAreTransparentForInput) {
    platform::Window& w = qfdtest::StartProgram();
    auto& balloon = w.get<platform::BalloonTip>(mw::kBalloonTip);
    platform::Label& label = w.label(mw::kPositiveSwatch);
    pointAt(label.widget(), QPoint(3, 3));
    balloon.attach(label, "Speed", -1);
    QWindow* tip = shownTipWindowHandle();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->flags() & Qt::WindowTransparentForInput);
    balloon.attach(label, "", -1);

    platform::Window& tw = loadTipPassWindow();
    showButtonToolTip(tw);
    QWindow* qtTip = shownTipWindowHandle();
    ASSERT_NE(qtTip, nullptr) << "Qt's tool tip shows";
    EXPECT_TRUE(qtTip->flags() & Qt::WindowTransparentForInput);
}

class QtToolTip : public ::testing::TestWithParam<qfdtest::Route> {};

// A click on Qt's tool tip of a button is a click on the control under it.
TEST_P(QtToolTip, AClickOnItReachesTheButtonUnderIt) {
    platform::Window& w = loadTipPassWindow();
    static int clicks;
    clicks = 0;
    platform::Bind(kPassWindow, kBelow, platform::Event::Clicked, [](platform::EventArgs&) { ++clicks; });
    showButtonToolTip(w);
    const QRect tip = qfdtest::shownTipRect();
    ASSERT_FALSE(tip.isEmpty()) << "Qt's tool tip shows";
    QWidget* below = w.control(kBelow).widget();
    const QRect over = tip & QRect(below->mapToGlobal(QPoint(0, 0)), below->size());
    ASSERT_FALSE(over.isEmpty()) << "the tool tip stands over the button below";
    qfdtest::systemClick(over.center(), GetParam());
    EXPECT_EQ(clicks, 1);
}

INSTANTIATE_TEST_SUITE_P(Routes, QtToolTip,
                         ::testing::Values(qfdtest::Route::WindowAtPoint, qfdtest::Route::ShownTip),
                         qfdtest::routeName);

} // namespace
