#pragma once
// Starts the whole program offscreen for a benchmark, in a program directory of
// its own (so config.ini is not written beside the sources), on a fixed screen,
// with every dialog answered at once. The Qt application lives in main's
// scope; the windows and the globals go before it, while Qt is still up.

#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"
#include "program/program.h"

#include <QApplication>
#include <benchmark/benchmark.h>

#include "resources/main_window.h"
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace bench {

class Program {
public:
    Program(int& argc, char** argv, const std::string& name) {
        if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
        app_ = std::make_unique<QApplication>(argc, argv);
        const auto dir = std::filesystem::temp_directory_path() / ("qfd-bench-" + name);
        std::filesystem::create_directories(dir);
        platform::SetRunDirectoryForTesting(dir.string());
        std::filesystem::current_path(dir);
        platform::SetScreenForTesting(1920, 1080, 23, 4, 4);
        auto host = std::make_unique<platform::ScriptedDialogHost>();
        host->setAnswerUnexpected(true);
        dialogs_ = host.get();
        platform::SetDialogHost(std::move(host));
        platform::Window* w = program::StartProgram();
        w->timer(resources::main_window::kUpdateCheckTimer).setPeriod(0); // no update check while measuring
        QCoreApplication::processEvents();
        platform::RunQueuedRoutines();
    }
    ~Program() {
        platform::DestroyAllWindows();
        platform::AppRunExitRoutine();
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    platform::ScriptedDialogHost& dialogs() { return *dialogs_; }

private:
    std::unique_ptr<QApplication> app_;
    platform::ScriptedDialogHost* dialogs_ = nullptr;
};

// Runs the registered benchmarks; the caller's Program outlives them.
inline int RunBenchmarks(int& argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench
