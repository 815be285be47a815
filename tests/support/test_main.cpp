// Main of every test executable.
#include "tests/support/test_env.h"

#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/runtime.h"
#include "program/program.h"
#include "tests/support/program.h"
#include "tests/support/window_system.h"

#include <QApplication>
#include <QEventLoop>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace qfdtest {
namespace {
platform::ScriptedDialogHost* g_host = nullptr;
std::string g_dir;
} // namespace

platform::ScriptedDialogHost& dialogs() {
    return *g_host;
}
const std::string& programDir() {
    return g_dir;
}

std::string fixture(const std::string& relative) {
    const char* base = std::getenv("QFD_FIXTURES");
    const std::filesystem::path source = std::filesystem::path(base ? base : QFD_FIXTURES_DIR) / relative;
    const std::filesystem::path copy = std::filesystem::path(g_dir) / "fixtures" / relative;
    std::filesystem::create_directories(copy.parent_path());
    std::filesystem::copy_file(source, copy, std::filesystem::copy_options::overwrite_existing);
    std::filesystem::permissions(copy,
                                 std::filesystem::perms::owner_read | std::filesystem::perms::owner_write,
                                 std::filesystem::perm_options::add);
    return copy.string();
}

void settle(int ms) {
    // Twice: what the first pass posts (a paint's follow-up, a deferred
    // routine's event) runs in the second.
    for (int pass = 0; pass < 2; ++pass) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        platform::RunQueuedRoutines();
    }
    if (ms > 0) platform::AdvanceClockForTesting(static_cast<std::uint64_t>(ms));
}

} // namespace qfdtest

namespace qfdtest {
namespace {

// A fresh program directory (also the current directory), so config.ini,
// documents and snapshots never leak from one test case into the next.
bool enterFreshProgramDir() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "qfdtest.XXXXXX").string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) return false;
    g_dir = buf.data();
    platform::SetRunDirectoryForTesting(g_dir);
    std::filesystem::current_path(g_dir);
    return true;
}

void leaveProgramDir() {
    std::error_code ec;
    std::filesystem::current_path(std::filesystem::temp_directory_path(), ec);
    std::filesystem::remove_all(g_dir, ec);
}

// What each test case starts from, as a new process would: the screen of the
// tests, a dialog host with nothing queued and nothing shown, a clock that
// only the test moves on.
void prepareCase() {
    platform::SetManualClockForTesting(true);
    platform::SetScreenForTesting(1920, 1080, 23, 4, 4);
    auto host = std::make_unique<platform::ScriptedDialogHost>();
    host->onUnexpected = [](const std::string& what) { ADD_FAILURE() << "unexpected dialog: " << what; };
    g_host = host.get();
    platform::SetDialogHost(std::move(host));
}

// Between the test cases of one process: the whole program goes back to the
// state of a new process, in a new program directory.
class ResetBetweenCases : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override {
        program::ResetProgramForTesting();
        ForgetStartedProgram();
        forgetPointer();
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        leaveProgramDir();
        if (!enterFreshProgramDir()) std::abort();
        prepareCase();
    }
};

} // namespace
} // namespace qfdtest

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (!qfdtest::enterFreshProgramDir()) return 2;
    qfdtest::prepareCase();
    ::testing::UnitTest::GetInstance()->listeners().Append(new qfdtest::ResetBetweenCases);

    int rc = RUN_ALL_TESTS();
    program::ResetProgramForTesting();
    qfdtest::leaveProgramDir();
    return rc;
}
