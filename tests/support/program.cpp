#include "tests/support/program.h"

#include "core/bindings.h"
#include "core/main_window.h"

#include <QAction>
#include "tests/support/test_env.h"

#include <fstream>

namespace qfdtest {

platform::Window& StartProgram() {
    static platform::Window* w = nullptr;
    if (!w) {
        w = core::StartProgram();
        settle();
    }
    return *w;
}

void WriteSettings(const std::string& lines) {
    std::ofstream out(programDir() + "/config.ini", std::ios::binary);
    out << "[Settings]\r\n";
    std::string line;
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
