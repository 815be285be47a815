// Balloon tips are tip windows of their own: shown at once while the pointer is
// over the target (or the rectangle of it), also while a button is held, in
// plain text; and the charts show user texts as typed.

#include "core/globals.h"
#include "core/headings.h"
#include "core/main_window.h"
#include "platform/chart.h"
#include "platform/controls.h"
#include "resources/main_window.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QtCharts/QBarCategoryAxis>
#include <QtCharts/QChart>
#include <QtCharts/QChartView>
#include <gtest/gtest.h>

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

} // namespace
