/*
 * Starts the program once per test case and keeps its main window in a file-level pointer;
 * ForgetStartedProgram clears it between cases so the next StartProgram starts afresh. The other
 * helpers fix the clock, write config.ini, build a house from three counts or trigger a menu item,
 * and those that act on the program let queued work run through settle.
 */
#include "tests/support/program.h"

#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "platform/runtime.h"
#include "program/program.h"

#include "tests/support/test_env.h"
#include <QAction>

#include <fstream>

namespace qfdtest {

namespace {
platform::Window* g_started = nullptr;
} // namespace

platform::Window& StartProgram() {
    if (!g_started) {
        g_started = program::StartProgram();
        settle();
    }
    return *g_started;
}

void ForgetStartedProgram() {
    g_started = nullptr;
}

platform::Window& StartProgramWith(const std::string& settingsLines) {
    // The clock is fixed before the start, so everything read during startup sees the same time.
    platform::SetClockForTesting([] { return platform::DateTime{2024, 1, 9, 8, 5, 3}; });
    WriteSettings(settingsLines);
    return StartProgram();
}

bool BuildHouseOf(int customers, int technicals, int singleCompetitor) {
    core::g.customerCount = customers;
    core::g.technicalCount = technicals;
    core::g.singleCompetitor = singleCompetitor;
    return core::BuildHouse();
}

void WriteSettings(const std::string& lines) {
    // Binary mode keeps the written "\r\n" as is; the file is replaced each call.
    std::ofstream out(programDir() + "/config.ini", std::ios::binary);
    out << "[Settings]\r\n";
    std::string line;
    // For example, "a=1\nb=2" becomes "[Settings]\r\na=1\r\nb=2\r\n"; a final line without '\n' is
    // flushed after the loop.
    for (char ch : lines) {
        if (ch == '\n') {
            out << line << "\r\n";
            line.clear();
        } else {
            line += ch;
        }
    }
    if (!line.empty()) out << line << "\r\n";
}

void ChooseMenuItem(const std::string& designName) {
    core::MainWin().menuItem(designName).action->trigger();
    settle();
}

} // namespace qfdtest
