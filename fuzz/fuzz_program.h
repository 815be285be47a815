#pragma once
// Starts the whole program offscreen, once per process, for a fuzz target or
// the corpus writer: a program directory of its own (removed at exit), a fixed
// screen, every dialog answered at once and no update check. The Qt
// application and the windows live until the process ends, so nothing is torn
// down by static destructors after Qt is gone.

#include "fuzz/fuzz_files.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"
#include "program/program.h"
#include "resources/main_window.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace fuzz {

inline std::string& ProgramDirectory() {
    static std::string dir;
    return dir;
}

inline platform::ScriptedDialogHost*& Dialogs() {
    static platform::ScriptedDialogHost* host = nullptr;
    return host;
}

// Lets the queued routines, the posted events and the deferred deletions of
// replaced widgets run, as the message loop would.
inline void Settle() {
    platform::RunQueuedRoutines();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Loads the main window; later calls return it.
inline platform::Window& StartProgram() {
    static platform::Window* main = nullptr;
    if (main) return *main;
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    // Qt gets arguments of its own: it would take the fuzzer's options out of argv.
    static int argc = 1;
    static char name[] = "qfd-fuzz";
    static char* argv[] = {name, nullptr};
    new QApplication(argc, argv); // kept for the process's life
    ProgramDirectory() = MakeTemporaryDirectory("qfd-fuzz");
    platform::SetRunDirectoryForTesting(ProgramDirectory());
    platform::SetScreenForTesting(1920, 1080, 23, 4, 4);
    auto host = std::make_unique<platform::ScriptedDialogHost>();
    host->setAnswerUnexpected(true);
    Dialogs() = host.get();
    platform::SetDialogHost(std::move(host));
    // The start-up makes the program's directory the current one; the
    // fuzzer's own paths (corpus, artifacts, its jobs' logs) are relative to
    // the directory it was started in.
    const std::filesystem::path started = std::filesystem::current_path();
    main = program::StartProgram();
    std::filesystem::current_path(started);
    main->timer(resources::main_window::kUpdateCheckTimer).setPeriod(0); // no update check
    Settle();
    return *main;
}

} // namespace fuzz
