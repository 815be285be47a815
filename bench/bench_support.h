#pragma once
// Starts the whole program offscreen for a benchmark, in a program directory of
// its own (so config.ini is not written beside the sources), on a fixed screen,
// with every dialog answered at once.

#include "core/bindings.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"

#include <QApplication>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace bench {

inline platform::ScriptedDialogHost* StartProgram(const std::string& name) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    static int argc = 1;
    static char arg0[] = "qfd-bench";
    static char* argv[] = {arg0, nullptr};
    static QApplication app(argc, argv);
    // The windows go before the application object that their widgets need.
    std::atexit([] { platform::DestroyAllWindows(); });
    const auto dir = std::filesystem::temp_directory_path() / ("qfd-bench-" + name);
    std::filesystem::create_directories(dir);
    platform::SetRunDirectoryForTesting(dir.string());
    std::filesystem::current_path(dir);
    platform::SetScreenForTesting(1920, 1080, 23, 4, 4);
    auto host = std::make_unique<platform::ScriptedDialogHost>();
    host->setAnswerUnexpected(true);
    platform::ScriptedDialogHost* raw = host.get();
    platform::SetDialogHost(std::move(host));
    platform::Window* w = core::StartProgram();
    w->timer("时钟3").setPeriod(0); // no update check while measuring
    QCoreApplication::processEvents();
    platform::RunQueuedRoutines();
    return raw;
}

} // namespace bench
