// The settings a first start writes reach config.ini in one replacement,
// made after the main window's first frame has been drawn; config.ini and
// install.ini are each read once, however many keys start-up takes from them.
#include "core/globals.h"
#include "core/install_settings.h"
#include "core/main_window.h"
#include "platform/ini_file.h"
#include "platform/runtime.h"
#include "program/program.h"
#include "tests/support/file_opens.h"
#include "tests/support/files.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include "resources/main_window.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(StartupSettings, AreWrittenAfterTheFirstFrame) {
    const std::string path = core::SettingsPath();
    // Removing the file makes this a first start, so every setting start-up settles on has to be
    // written.
    std::filesystem::remove(path);
    program::StartProgram();
    // Right after start, the settings exist only in memory: the file is still missing, yet
    // ReadSetting already returns the language start-up chose.
    EXPECT_FALSE(std::filesystem::exists(path)) << "written before the window was drawn";
    EXPECT_EQ(core::ReadSetting("Lan"), "CN") << "start-up reads what it wrote";
    // Settling lets the first frame be drawn, and only then does the single write with Lan, Fonts
    // and Update reach the disk.
    qfdtest::settle();
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_EQ(platform::IniReadValue(path, "Settings", "Lan"), "CN");
    EXPECT_EQ(platform::IniReadValue(path, "Settings", "Fonts"), "2");
    EXPECT_FALSE(platform::IniReadValue(path, "Settings", "Update").empty());
}

TEST(StartupSettings, EachSettingsFileIsReadOnce) {
    platform::SetClockForTesting([] { return platform::DateTime{2024, 1, 9, 8, 5, 3}; });
    // Theme 2 selects green and Fonts 3 gives size 9, and an Update stamp equal to today's leaves
    // the check off.
    qfdtest::WriteSettings("Lan=EN\nTheme=2\nFonts=3\nUpdate=202419");
    std::string install;
    // Twenty thousand sections come before [Install], so they make any second read of the file
    // show in the open count.
    for (int n = 0; n < 20000; ++n) install += "[Other" + std::to_string(n) + "]\r\nkey=value\r\n";
    // A lowercase [install] section follows, and start-up takes nothing from it: the home page
    // keeps its first value and feedbackAccount stays empty.
    install += "[Install]\r\ncertificateUrl=https://certificate.invalid\r\n"
               "homePageUrl=https://home.invalid\r\nfeedbackSmtpPort=2525\r\neditionWordEN=Edition\r\n"
               "[install]\r\nhomePageUrl=https://second.invalid\r\nfeedbackAccount=second\r\n";
    qfdtest::WriteBytes(qfdtest::programDir() + "/install.ini", install);

    // From here on, each open of a file under the program directory is counted by name.
    qfdtest::FileOpens opens(qfdtest::programDir());
    platform::Window& w = qfdtest::StartProgram();
    EXPECT_EQ(opens.of("config.ini"), 1);
    EXPECT_EQ(opens.of("install.ini"), 1);

    // What was read is what the files hold.
    namespace mw = resources::main_window;
    EXPECT_TRUE(w.menuItem(mw::menu::kEnglish).checked());
    EXPECT_TRUE(w.menuItem(mw::menu::kThemeGreen).checked());
    EXPECT_EQ(core::g.fontSize, 9);
    EXPECT_EQ(w.timer(mw::kUpdateCheckTimer).period(), 0);
    EXPECT_EQ(core::g.certificateUrl, "https://certificate.invalid");
    const core::InstallSettingsData& settings = core::InstallSettings();
    EXPECT_EQ(settings.homePageUrl, "https://home.invalid");
    EXPECT_EQ(settings.feedbackSmtpPort, 2525);
    EXPECT_EQ(settings.editionWord.english, "Edition");
    EXPECT_EQ(settings.feedbackAccount, "");
    // Reading InstallSettings() after start reuses what start-up read: install.ini has still been
    // opened only once.
    EXPECT_EQ(opens.of("install.ini"), 1);
}

} // namespace
