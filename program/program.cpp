#include "program/program.h"

#include "analysis/bindings.h"
#include "appearance/bindings.h"
#include "core/bindings.h"
#include "core/globals.h"
#include "editing/bindings.h"
#include "platform/controls.h"
#include "platform/runtime.h"
#include "program/commands.h"
#include "program/startup.h"
#include "resources/main_window.h"
#include "resources/window_defs.h"
#include "start/bindings.h"

namespace mw = resources::main_window;

namespace program {

void RegisterAllBindings() {
    static bool done = false;
    if (done) return;
    done = true;
    core::RegisterBindings();
    appearance::RegisterBindings();
    editing::RegisterBindings();
    analysis::RegisterBindings();
    start::RegisterBindings();
    RegisterStartupBindings();
    RegisterCommandBindings();
}

void PrepareProgram() {
    platform::AppPrepareFontsInBackground();
}

platform::Window* StartProgram() {
    platform::AppInitRuntime();
    core::InitGlobals();
    platform::AppRegisterExitRoutine([] {
        CommitStartupSettings();
        core::FreeGlobals();
    });
    resources::RegisterWindowDefinitions();
    RegisterAllBindings();
    platform::Window* w = platform::WindowLoad(mw::kWindow);
    if (!w) platform::FatalError("载入启动窗口失败");
    w->setVisible(true);
    platform::RunAfterFirstPaint(*w, &CommitStartupSettings);
    return w;
}

int RunProgram() {
    StartProgram();
    platform::AppRunMessageLoop();
    return 0;
}

} // namespace program
