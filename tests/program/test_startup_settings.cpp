// The settings a first start writes reach config.ini in one replacement,
// made after the main window's first frame has been drawn.
#include "core/main_window.h"
#include "platform/ini_file.h"
#include "program/program.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(StartupSettings, AreWrittenAfterTheFirstFrame) {
    const std::string path = core::SettingsPath();
    std::filesystem::remove(path);
    program::StartProgram();
    EXPECT_FALSE(std::filesystem::exists(path)) << "written before the window was drawn";
    EXPECT_EQ(core::ReadSetting("Lan"), "CN") << "start-up reads what it wrote";
    qfdtest::settle();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(platform::IniReadValue(path, "Settings", "Lan"), "CN");
    EXPECT_EQ(platform::IniReadValue(path, "Settings", "Fonts"), "2");
    EXPECT_FALSE(platform::IniReadValue(path, "Settings", "Update").empty());
}

} // namespace
