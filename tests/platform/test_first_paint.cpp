// Work queued behind a window's first paint: it waits for the paint, runs
// once, and never runs for a window that goes unpainted.
#include "platform/controls.h"
#include "platform/window_def.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

using namespace platform;

namespace {

const char* kWindow = "FirstPaintTestWindow";

Window* loadWindow() {
    if (!FindWindowDef(kWindow)) {
        WindowDef def;
        def.name = kWindow;
        def.caption = "first paint";
        def.width = 200;
        def.height = 100;
        RegisterWindowDef(def);
    }
    return WindowLoad(kWindow);
}

TEST(FirstPaint, WorkRunsOnceAfterTheFirstPaint) {
    Window* w = loadWindow();
    ASSERT_NE(w, nullptr);
    int runs = 0;
    RunAfterFirstPaint(*w, [&] { ++runs; });
    qfdtest::settle();
    EXPECT_EQ(runs, 0) << "the hidden window has not painted";
    w->setVisible(true);
    EXPECT_EQ(runs, 0) << "shown, but not yet painted";
    qfdtest::settle();
    EXPECT_EQ(runs, 1);
    w->setVisible(false);
    w->setVisible(true);
    qfdtest::settle();
    EXPECT_EQ(runs, 1) << "later paints run nothing";
    WindowDestroy(w);
    qfdtest::settle();
}

TEST(FirstPaint, AWindowThatGoesUnpaintedRunsNothing) {
    Window* w = loadWindow();
    ASSERT_NE(w, nullptr);
    int runs = 0;
    RunAfterFirstPaint(*w, [&] { ++runs; });
    WindowDestroy(w);
    qfdtest::settle();
    EXPECT_EQ(runs, 0);
}

} // namespace
