// The main window's first frame shows the roof as the finished window does:
// the blank roof labels whose widgets follow that frame cover nothing of the
// roof, on large screens and on small ones, where the lattice runs close by.
#include "core/globals.h"
#include "core/house_layout.h"
#include "platform/controls.h"
#include "platform/runtime.h"
#include "program/program.h"
#include "resources/main_window.h"
#include "tests/support/test_env.h"

#include <QImage>
#include <QSize>
#include <QWidget>
#include <gtest/gtest.h>

namespace mw = resources::main_window;

namespace {

class FirstFrame : public ::testing::TestWithParam<QSize> {};

std::vector<platform::Control*> roofLabels() {
    std::vector<platform::Control*> labels;
    for (int slot = 1; slot <= core::RoofSlotCount(core::g.roofTechnicalCount); ++slot)
        if (platform::Control* c = platform::ControlFromRef(core::g.roofLabels(slot))) labels.push_back(c);
    return labels;
}

TEST_P(FirstFrame, TheRoofLooksTheSameBeforeAndAfterItsLabelsGetTheirWidgets) {
    platform::SetScreenForTesting(GetParam().width(), GetParam().height(), 23, 4, 4);
    platform::Window& w = *program::StartProgram(); // shown, not yet drawn
    const std::vector<platform::Control*> labels = roofLabels();
    ASSERT_FALSE(labels.empty());
    bool anyWaiting = false;
    for (platform::Control* c : labels) anyWaiting = anyWaiting || c->widgetPending();
    EXPECT_TRUE(anyWaiting) << "every roof label was made before the first frame";

    QWidget* roof = w.drawPanel(mw::kRoofCanvas).widget();
    const QImage firstFrame = roof->grab().toImage();
    qfdtest::settle(); // the first frame is drawn, the waiting widgets follow
    for (platform::Control* c : labels) {
        ASSERT_FALSE(c->widgetPending()) << c->name();
        EXPECT_EQ(c->widget()->geometry(), QRect(c->left(), c->top(), c->width(), c->height())) << c->name();
        EXPECT_FALSE(c->widget()->isHidden()) << c->name();
    }
    EXPECT_EQ(roof->grab().toImage(), firstFrame);
}

INSTANTIATE_TEST_SUITE_P(Screens, FirstFrame,
                         ::testing::Values(QSize(1920, 1080), QSize(1366, 768), QSize(1024, 768),
                                           QSize(800, 600)),
                         [](const ::testing::TestParamInfo<QSize>& testInfo) {
                             return std::to_string(testInfo.param.width()) + "x" +
                                    std::to_string(testInfo.param.height());
                         });

} // namespace
