/*
 * Starts the program and puts it back for tests. StartProgram initialises the runtime and globals,
 * registers the window definitions and every folder's bindings once, then loads and shows the main
 * window. ResetProgramForTesting undoes that state so another StartProgram can run.
 */
#include "program/program.h"

#include "analysis/bindings.h"
#include "appearance/bindings.h"
#include "core/bindings.h"
#include "core/globals.h"
#include "core/install_settings.h"
#include "core/notifications.h"
#include "core/recompute.h"
#include "editing/bindings.h"
#include "platform/controls.h"
#include "platform/runtime.h"
#include "program/commands.h"
#include "program/startup.h"
#include "resources/main_window.h"
#include "resources/window_defs.h"
#include "start/bindings.h"
#include "start/random_example.h"

namespace mw = resources::main_window;

namespace program {

namespace {
// Set by RegisterAllBindings so that a second call binds nothing twice; ResetProgramForTesting
// clears it so the next start binds again.
bool g_bound = false;
} // namespace

void RegisterAllBindings() {
    if (g_bound) return;
    g_bound = true;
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
    // The exit routine commits the startup settings before the globals are freed. A repeated
    // commit only resets an already empty pointer.
    platform::AppRegisterExitRoutine([] {
        CommitStartupSettings();
        core::FreeGlobals();
    });
    resources::RegisterWindowDefinitions();
    RegisterAllBindings();
    platform::CheckBindings();
    platform::Window* w = platform::WindowLoad(mw::kWindow);
    if (!w) platform::FatalError("载入启动窗口失败");
    w->setVisible(true);
    // Whichever of first paint and exit comes first writes the startup settings; the other finds
    // nothing left.
    platform::RunAfterFirstPaint(*w, &CommitStartupSettings);
    return w;
}

void ResetProgramForTesting() {
    // As the end of a run: the windows go, then the exit routine runs.
    platform::DestroyAllWindows();
    platform::AppRunExitRoutine();
    platform::ResetRunTimeForTesting();
    core::ClearSubscriptionsForTesting();
    core::ResetRecomputeForTesting();
    core::ResetGlobalsForTesting();
    core::ForgetInstallSettingsForTesting();
    start::SetExampleSeedForTesting(std::nullopt);
    g_bound = false;
}

int RunProgram() {
    StartProgram();
    platform::AppRunMessageLoop();
    return 0;
}

} // namespace program
