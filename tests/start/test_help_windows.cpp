// The About window, the quick-start guide and the web links: their layout,
// texts, theme and face in each language, their parent, the language switch
// that closes them, and the addresses handed to the browser.
#include "start/quick_start.h"
#include "start/web_links.h"

#include "core/globals.h"
#include "core/main_window.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/image.h"
#include "platform/ini_file.h"
#include "platform/picture_box.h"
#include "platform/runtime.h"
#include "platform/splitter_bar.h"
#include "platform/super_button.h"
#include "tests/support/places.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>

#include "resources/about_window.h"
#include "resources/help_pictures.h"
#include "resources/main_window.h"
#include "resources/quick_start_window.h"
#include "resources/start_window.h"
#include <string>
#include <vector>

namespace aboutw = resources::about_window;
namespace mw = resources::main_window;
namespace qsw = resources::quick_start_window;
namespace sw = resources::start_window;

namespace {

using core::g;

// Shorthand for the test helper that picks a main-window menu item by its resource name; every
// test drives the program through it.
constexpr auto choose = &qfdtest::ChooseMenuItem;

// install.ini beside the program, written before the program reads it.
void writeInstall(const std::vector<std::pair<std::string, std::string>>& keys) {
    // The file sits in the program's own folder, and each pair becomes one key under the "Install"
    // section. ASSERT_TRUE here ends only this helper on failure, not the calling test, so that
    // test goes on and fails later on the texts it expects.
    const std::string path = platform::PathJoin(qfdtest::programDir(), "install.ini");
    for (const auto& [key, value] : keys) ASSERT_TRUE(platform::IniWriteValue(path, "Install", key, value));
}

void writeMakerTexts() {
    // Maker texts read by the About window and the web links. Each "#hhf" in a contact text shows
    // up as a CR LF line break in the label, as AboutTexts checks, and the edition word is
    // appended to the version after a space. It must run before start(), because the program reads
    // install.ini when it starts.
    writeInstall(
        {{"editionWordCN", "专业版"},
         {"editionWordEN", "Professional"},
         {"aboutContactTextCN", "联系：质量工作室#hhf更新：2024年1月#hhf版权所有"},
         {"aboutContactTextEN", "Contact: Quality Studio#hhfUpdated: January 2024#hhfAll rights reserved"},
         {"certificateButtonCaption", "某某安全认证"},
         {"certificateUrl", "https://scan.example.org/report?id=7"},
         {"homePageUrl", "https://www.example.org/"},
         {"downloadPageUrl", "http://www.example.org/download"}});
}

std::vector<std::string>& opened() {
    static std::vector<std::string> urls;
    return urls;
}

platform::Window& start() {
    opened().clear();
    // Replaces the browser, so each address the program would open is recorded in order instead,
    // and tests compare that list.
    platform::SetBrowserForTesting([](const std::string& url) { opened().push_back(url); });
    // Starts the program with an empty argument string and returns its main window.
    return qfdtest::StartProgramWith("");
}

platform::Window& about() {
    // Looked up by the window's resource name; a missing window is recorded as a test failure.
    platform::Window* w = platform::FindWindow(aboutw::kWindow);
    EXPECT_TRUE(w);
    return *w;
}

platform::Window& quickStart() {
    platform::Window* w = platform::FindWindow(qsw::kWindow);
    EXPECT_TRUE(w);
    return *w;
}

// The start window as File > New loads it, then hidden by its "X".
platform::Window& loadStartWindow() {
    // File > New loads the start window. Hiding it rather than closing it keeps it loaded, the
    // state the parent test needs.
    choose(mw::menu::kNew);
    platform::Window* s = platform::FindWindow(sw::kWindow);
    EXPECT_TRUE(s);
    s->setVisible(false);
    return *s;
}

// ---- the About window ------------------------------------------------------------------

TEST(About, LaidOutAsDefined) {
    // Chinese is the language until a test picks English from the menu.
    start();
    choose(mw::menu::kAbout);
    platform::Window& w = about();
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.width(), 400);
    EXPECT_EQ(w.height(), 250);
    // With no start window loaded, the About window belongs to the main window.
    EXPECT_EQ(w.parentWindow(), &core::MainWin());
    // Every control with its kind and bounds. The two 3-pixel splitter bars are rules on either
    // side of the version label: the left one runs 7 to 152, the label 156 to 236, and the right
    // one 244 to 389.
    qfdtest::ExpectPlaces(w, {
                                 {aboutw::kLogo, "", platform::Kind::PicBox, 8, 18, 110, 110},
                                 {aboutw::kTitle, "", platform::Kind::Label, 136, 24, 252, 96},
                                 {aboutw::kVersion, "", platform::Kind::Label, 156, 126, 80, 24},
                                 {aboutw::kLeftRule, "", platform::Kind::SplitterBar, 7, 136, 145, 3},
                                 {aboutw::kRightRule, "", platform::Kind::SplitterBar, 244, 136, 145, 3},
                                 {aboutw::kContact, "", platform::Kind::Label, 8, 152, 280, 60},
                                 {aboutw::kCertificateButton, "", platform::Kind::SuperBtn, 253, 1, 135, 24},
                             });
    // The logo: one 256 x 256 picture, centred in its box and shrunk to fit it.
    auto& logo = w.get<platform::PictureBox>(aboutw::kLogo);
    // The picture is compared with the stored bytes of the logo resource.
    EXPECT_EQ(logo.picture(), platform::FindPicture(resources::kAboutLogoPicture));
    EXPECT_EQ(logo.pictureWidth(), 256);
    EXPECT_EQ(logo.pictureHeight(), 256);
    // scaled() is false, yet the placement below is the picture shrunk to the box. A 256 x 256
    // picture fitted into 110 x 110 keeps its square and leaves no margin, so the offset is (110 -
    // 110) / 2 = 0 on both axes.
    EXPECT_FALSE(logo.scaled());
    const platform::PictureBox::Placement at = logo.placement();
    EXPECT_EQ(at.left, 0);
    EXPECT_EQ(at.top, 0);
    EXPECT_EQ(at.width, 110);
    EXPECT_EQ(at.height, 110);
}

// One test parameter: name is printed and becomes the test's suffix, and english says whether to
// pick English from the menu.
struct Language {
    const char* name;
    bool english;
};

// gtest finds this by argument-dependent lookup and prints the parameter by its name in failure
// messages.
void PrintTo(const Language& l, std::ostream* os) {
    *os << l.name;
}

class AboutTexts : public ::testing::TestWithParam<Language> {};

TEST_P(AboutTexts, CaptionsFaceAndThemeOfTheLanguage) {
    // Written before start() so that the maker texts are read.
    writeMakerTexts();
    start();
    const bool english = GetParam().english;
    if (english) choose(mw::menu::kEnglish);
    // The theme is chosen before the window opens, so this checks the colours the window takes on
    // opening. Repainting an already open window is checked in the certificate test.
    choose(mw::menu::kThemeBlue);
    choose(mw::menu::kAbout);
    platform::Window& w = about();
    EXPECT_EQ(w.caption(), english ? "About" : "关于");
    EXPECT_EQ(w.label(aboutw::kTitle).caption(), english ? "Quality\r\n   Function\r\n      Deployment"
                                                         : "质量\r\n      功能\r\n            展开");
    // versionText, then a space and the edition word of the language, e.g. " Professional" in
    // English.
    EXPECT_EQ(w.label(aboutw::kVersion).caption(), g.versionText + (english ? " Professional" : " 专业版"));
    EXPECT_EQ(w.label(aboutw::kContact).caption(),
              english ? "Contact: Quality Studio\r\nUpdated: January 2024\r\nAll rights reserved"
                      : "联系：质量工作室\r\n更新：2024年1月\r\n版权所有");
    auto& button = w.get<platform::SuperButton>(aboutw::kCertificateButton);
    EXPECT_EQ(button.caption(), english ? "Security Certificate" : "某某安全认证");
    EXPECT_EQ(button.toolTip(),
              english ? "Click to view (internet connection needed)" : "点击查看（需要联网）");

    const char* face = english ? "Arial" : "宋体";
    // The three labels share the face of the language and the theme colours.
    for (const char* name : {aboutw::kTitle, aboutw::kVersion, aboutw::kContact}) {
        EXPECT_EQ(w.label(name).font().face, face) << name;
        EXPECT_EQ(w.label(name).backColor(), g.themeBackColour) << name;
        EXPECT_EQ(w.label(name).textColor(), g.themeTextColour) << name;
    }
    EXPECT_EQ(button.font().face, face);
    EXPECT_EQ(w.backColor(), g.themeBackColour);
    EXPECT_EQ(button.bkColorOut(), g.themeBackColour);
    EXPECT_EQ(button.fgColorOut(), g.themeTextColour);
    // Pins the global itself, so the test fails if choosing blue stopped changing it, not only if
    // the window lost track of it.
    EXPECT_EQ(g.themeBackColour, 0xFFE1E1u); // the blue theme
}

// The lambda turns each parameter's name into the test-name suffix, so the two runs are named
// Chinese and English.
INSTANTIATE_TEST_SUITE_P(Languages, AboutTexts,
                         ::testing::Values(Language{"Chinese", false}, Language{"English", true}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// No install.ini keys are written here, so the version has no edition word, the contact is empty
// and the button keeps its default Chinese caption.
TEST(About, WithoutMakerTextsShowsTheVersionAloneAndTheCertificateWord) {
    start();
    choose(mw::menu::kAbout);
    platform::Window& w = about();
    EXPECT_EQ(w.label(aboutw::kVersion).caption(), g.versionText);
    EXPECT_EQ(w.label(aboutw::kContact).caption(), "");
    EXPECT_EQ(w.get<platform::SuperButton>(aboutw::kCertificateButton).caption(), "安全认证");
}

TEST(About, CertificateButtonOpensTheReportAndStopsShowingItsFocus) {
    writeMakerTexts();
    start();
    choose(mw::menu::kThemeGreen);
    choose(mw::menu::kAbout);
    auto& button = about().get<platform::SuperButton>(aboutw::kCertificateButton);
    // Precondition: the focus colour must differ from the background first, or the check after the
    // click would prove nothing.
    ASSERT_NE(button.bkColorFocus(), g.themeBackColour);
    // Cleared after the window opens, so the list holds only what the click opens.
    opened().clear();
    QTest::mouseClick(button.widget(), Qt::LeftButton);
    // Lets pending events run, so the click has been handled before anything is checked.
    qfdtest::settle();
    EXPECT_EQ(opened(), std::vector<std::string>{"https://scan.example.org/report?id=7"});
    // After the click the focus colour equals the background, so the button no longer shows that
    // it has focus.
    EXPECT_EQ(button.bkColorFocus(), g.themeBackColour);
    // A valid address opens without any message box.
    EXPECT_TRUE(qfdtest::dialogs().shown().empty());

    // A theme chosen while it is open repaints it.
    choose(mw::menu::kThemeRed);
    // Red changes the global back colour, and the open window, its button and its labels follow
    // it.
    EXPECT_EQ(g.themeBackColour, 0xDCDCFFu);
    EXPECT_EQ(about().backColor(), g.themeBackColour);
    EXPECT_EQ(button.bkColorOut(), g.themeBackColour);
    EXPECT_EQ(button.fgColorOut(), g.themeTextColour);
    // The window is looked up again each time, so it must still be the same open window.
    for (const char* name : {aboutw::kTitle, aboutw::kVersion, aboutw::kContact})
        EXPECT_EQ(about().label(name).backColor(), g.themeBackColour) << name;
}

// ---- the quick-start guide ---------------------------------------------------------------

TEST(QuickStart, LaidOutAsDefined) {
    start();
    choose(mw::menu::kQuickStart);
    platform::Window& w = quickStart();
    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.width(), 1000);
    EXPECT_EQ(w.height(), 405);
    EXPECT_EQ(w.caption(), "快速入门");
    auto& picture = w.get<platform::PictureBox>(qsw::kPicture);
    EXPECT_EQ(picture.left(), 0);
    EXPECT_EQ(picture.top(), 0);
    // The picture is scaled to its 713 x 375 box, so its placement equals the box. The steps box
    // starts at 715, two pixels to the right of the picture, and has the same height.
    EXPECT_EQ(picture.width(), 713);
    EXPECT_EQ(picture.height(), 375);
    EXPECT_TRUE(picture.scaled());
    EXPECT_EQ(picture.placement().width, 713);
    EXPECT_EQ(picture.placement().height, 375);
    auto& steps = w.editBox(qsw::kSteps);
    EXPECT_EQ(steps.left(), 715);
    EXPECT_EQ(steps.top(), 0);
    EXPECT_EQ(steps.width(), 275);
    EXPECT_EQ(steps.height(), 375);
    // Multi-line, so the CR LF pairs in the steps text break the lines.
    EXPECT_TRUE(steps.multiLine());
}

TEST(QuickStart, StepsTextsAreByteForByteThoseOfTheGuide) {
    // The expected Chinese text: CR LF line breaks, one blank line between steps and two before
    // the remarks.
    const std::string chinese =
        "以下步骤与左侧数字所标记的区域一一对应："
        "\r\n\r\n步骤1. 输入客户需求"
        "\r\n\r\n步骤2. 根据客户反馈，确定客户需求的重要程度（数值：0-10 小数，不包括0）"
        "\r\n\r\n步骤3. 确定竞争对手，贵公司及贵公司目标对客户需求的满足程度（数值：1-5 取整）"
        "\r\n\r\n步骤4. 分析客户需求，根据贵公司实际情况定义其重要程度（数值：1/1.2/1.5）"
        "\r\n\r\n步骤5. 输入技术需求（备注：由于开发平台的限制，输入时，需要双击单元格）"
        "\r\n\r\n步骤6. 确定技术需求之间的相关性"
        "\r\n\r\n步骤7. 确定竞争对手，贵公司及贵公司设计目标针对技术需求当前所处的位置（数值： 1-5 取整）"
        "\r\n\r\n步骤8. 针对技术需求，确定未来改进方向（数值：+/-）"
        "\r\n\r\n步骤9. 确定客户需求和技术需求之间的相关性（数值：1/3/9）"
        "\r\n\r\n\r\n特别说明："
        "\r\n1. 以上步骤仅作参考，可根据个人习惯作适当调整"
        "\r\n2. "
        "用户可以使用【帮助】中的【示例】来深入了解QFD。【示例】的数据是随机产生的，可能不能反映实际情况，"
        "仅作参考"
        "\r\n3. 该软件目前仅支持从客户需求到技术需求的过程分析"
        "\r\n4. QFD是一个非常重要的决策支持工具，但它不能代替决策者";
    // The English counterpart, compared exactly, character for character.
    const std::string english =
        "The following STEPs correspond to the areas marked by left numbers:"
        "\r\n\r\nStep 1. Input Customer Requirements"
        "\r\n\r\nStep 2. Define the importance according to the customer feedback (value: 0-10 decimal, 0 is "
        "excluded)"
        "\r\n\r\nStep 3. Decide the customer satisfaction of competitor, your company and your target "
        "(value: 1-5 "
        "integer)"
        "\r\n\r\nStep 4. Analyze the customer requirements, define the sales point according to your company "
        "(value: 1/1.2/1.5)"
        "\r\n\r\nStep 5. Input Technical Requirements (remark: double click is needed due to the limitation "
        "of "
        "the development platform)"
        "\r\n\r\nStep 6. Define the correlation between technical requirements"
        "\r\n\r\nStep 7. Define the technical position of competitor, your company and your design target "
        "(value: 1-5 integer)"
        "\r\n\r\nStep 8. Decide the improvement direction of technical requirements (value: +/-)"
        "\r\n\r\nStep 9. Define the relationships between customer requirements and technical requirements "
        "(value: 1/3/9)"
        "\r\n\r\n\r\nRemark: "
        "\r\n1. The above steps are for reference only, they can be adjuested to your preferences"
        "\r\n2. The user can use [Example] in the [Help] for deeper understanding of QFD. All data is "
        "generated "
        "by random, maybe it could not reflect fact exactly, for your reference only"
        "\r\n3. The software supports the process from customer requrirements to technical requirements only"
        "\r\n4. QFD is an important decision support tool, it cannot replace the decision maker";
    // The flag selects English; the function is checked on its own, apart from any window.
    EXPECT_EQ(start::QuickStartStepsText(false), chinese);
    EXPECT_EQ(start::QuickStartStepsText(true), english);

    start();
    choose(mw::menu::kQuickStart);
    // The same text must then reach the window's edit box in each language. Switching to English
    // closes the guide, so it is opened again.
    EXPECT_EQ(quickStart().editBox(qsw::kSteps).content(), chinese);
    choose(mw::menu::kEnglish);
    choose(mw::menu::kQuickStart);
    EXPECT_EQ(quickStart().editBox(qsw::kSteps).content(), english);
}

// The pictures are 32-bit PNG files (8 bits per channel, colour type 6) of their sizes.
struct PngHeader {
    // The fields stay 0 when the bytes are not a PNG header, and then the size checks fail.
    int width = 0, height = 0, bitDepth = 0, colourType = 0;
};
PngHeader headerOf(const std::string& png) {
    PngHeader h;
    // A PNG starts with an 8-byte signature whose bytes 1 to 3 read "PNG". Next comes the IHDR
    // chunk, whose type is at offset 12. Its header fields run to offset 25, so at least 26 bytes
    // are needed before reading them.
    if (png.size() < 26 || png.compare(1, 3, "PNG") != 0 || png.compare(12, 4, "IHDR") != 0) return h;
    // Reads 4 bytes big-endian, as PNG stores them: bytes 00 00 05 D8 give 5 * 256 + 216 = 1496.
    auto be = [&](std::size_t at) {
        int v = 0;
        for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(png[at + i]);
        return v;
    };
    h.width = be(16);
    h.height = be(20);
    // Bit depth and colour type are single bytes right after the width and height.
    h.bitDepth = static_cast<unsigned char>(png[24]);
    h.colourType = static_cast<unsigned char>(png[25]);
    return h;
}

TEST(QuickStart, PicturesAndLogoAre32BitPngsOfTheirSizes) {
    start();
    struct Case {
        const char* name;
        int width, height;
    };
    for (const Case& c : {Case{resources::kQuickStartEnglishPicture, 1496, 757},
                          Case{resources::kQuickStartChinesePicture, 1502, 757},
                          Case{resources::kAboutLogoPicture, 256, 256}}) {
        const std::string& png = platform::FindPicture(c.name);
        const PngHeader h = headerOf(png);
        EXPECT_EQ(h.width, c.width) << c.name;
        EXPECT_EQ(h.height, c.height) << c.name;
        EXPECT_EQ(h.bitDepth, 8) << c.name;
        EXPECT_EQ(h.colourType, 6) << c.name;
        // The header could be right while the data is not, so the bytes are also decoded and the
        // decoded width compared.
        const std::optional<platform::RgbaImage> decoded = platform::DecodePng(png);
        ASSERT_TRUE(decoded) << c.name;
        EXPECT_EQ(decoded->width, c.width) << c.name;
    }
}

TEST(QuickStart, TakesTheThemeTheFaceAndThePictureOfTheLanguage) {
    start();
    // Yellow is chosen before the guide opens; red follows later, while it is open.
    choose(mw::menu::kThemeYellow);
    choose(mw::menu::kQuickStart);
    platform::Window& w = quickStart();
    EXPECT_EQ(w.backColor(), g.themeBackColour);
    EXPECT_EQ(w.editBox(qsw::kSteps).backColor(), g.themeBackColour);
    EXPECT_EQ(w.editBox(qsw::kSteps).textColor(), g.themeTextColour);
    // Chinese, the starting language, gives the Chinese face and the Chinese picture.
    EXPECT_EQ(w.editBox(qsw::kSteps).font().face, "宋体");
    EXPECT_EQ(w.get<platform::PictureBox>(qsw::kPicture).picture(),
              platform::FindPicture(resources::kQuickStartChinesePicture));
    // A theme chosen while it is open repaints it.
    choose(mw::menu::kThemeRed);
    // Choosing red while the guide is open recolours the window and its steps box.
    EXPECT_EQ(g.themeBackColour, 0xDCDCFFu);
    EXPECT_EQ(w.backColor(), g.themeBackColour);
    EXPECT_EQ(w.editBox(qsw::kSteps).backColor(), g.themeBackColour);
}

// ---- both windows -------------------------------------------------------------------------

TEST(HelpWindows, LanguageSwitchClosesThemAndTheyReopenInTheOtherLanguage) {
    start();
    choose(mw::menu::kAbout);
    choose(mw::menu::kQuickStart);
    // Both windows must be open before the switch, so that its closing of them can be tested.
    ASSERT_TRUE(platform::FindWindow(aboutw::kWindow));
    ASSERT_TRUE(platform::FindWindow(qsw::kWindow));
    // Picking English closes both help windows.
    choose(mw::menu::kEnglish);
    EXPECT_FALSE(platform::FindWindow(aboutw::kWindow));
    EXPECT_FALSE(platform::FindWindow(qsw::kWindow));

    choose(mw::menu::kAbout);
    choose(mw::menu::kQuickStart);
    // Reopened, they carry English captions, the Arial face and the English picture.
    EXPECT_EQ(about().caption(), "About");
    EXPECT_EQ(about().label(aboutw::kTitle).font().face, "Arial");
    EXPECT_EQ(quickStart().caption(), "How to use");
    EXPECT_EQ(quickStart().editBox(qsw::kSteps).font().face, "Arial");
    EXPECT_EQ(quickStart().get<platform::PictureBox>(qsw::kPicture).picture(),
              platform::FindPicture(resources::kQuickStartEnglishPicture));

    // Switching back to Chinese closes them again, and the guide reopens with its Chinese caption.
    choose(mw::menu::kChinese);
    EXPECT_FALSE(platform::FindWindow(aboutw::kWindow));
    EXPECT_FALSE(platform::FindWindow(qsw::kWindow));
    choose(mw::menu::kQuickStart);
    EXPECT_EQ(quickStart().caption(), "快速入门");
}

TEST(HelpWindows, TakeTheStartWindowAsParentWhileItIsLoadedEvenHidden) {
    start();
    choose(mw::menu::kAbout);
    choose(mw::menu::kQuickStart);
    // With no start window loaded, both belong to the main window.
    EXPECT_EQ(about().parentWindow(), &core::MainWin());
    EXPECT_EQ(quickStart().parentWindow(), &core::MainWin());

    // Hidden but still loaded.
    platform::Window& startWindow = loadStartWindow();
    ASSERT_FALSE(startWindow.visible());
    choose(mw::menu::kAbout);
    choose(mw::menu::kQuickStart);
    // Being loaded is enough: the hidden start window becomes the parent of both.
    EXPECT_EQ(about().parentWindow(), &startWindow);
    EXPECT_EQ(quickStart().parentWindow(), &startWindow);
}

// ---- web links -----------------------------------------------------------------------------

TEST(WebLinks, HandTheirAddressesToTheBrowser) {
    // The maker texts supply all three addresses.
    writeMakerTexts();
    start();
    opened().clear();
    choose(mw::menu::kHomePage);
    choose(mw::menu::kDownload);
    choose(mw::menu::kCertificate);
    // One address per menu item, in the order they were chosen.
    EXPECT_EQ(opened(),
              (std::vector<std::string>{"https://www.example.org/", "http://www.example.org/download",
                                        "https://scan.example.org/report?id=7"}));
    EXPECT_TRUE(qfdtest::dialogs().shown().empty());
}

TEST(WebLinks, WithoutAWebAddressNothingOpensAndTheUserIsTold) {
    // Neither value is http or https, and no certificate address is written here, so all three
    // links lack a web address.
    writeInstall({{"homePageUrl", "file:///etc/passwd"}, {"downloadPageUrl", "javascript:alert(1)"}});
    start();
    opened().clear();
    auto& d = qfdtest::dialogs();
    for (const char* item : {mw::menu::kHomePage, mw::menu::kDownload, mw::menu::kCertificate}) {
        d.clearShown();
        // An OK answer is queued before each choice, so the message box it raises gets an answer.
        d.queueButton(platform::kIdOk);
        choose(item);
        ASSERT_EQ(d.shown().size(), 1u) << item;
        EXPECT_EQ(d.shown()[0].text, "此链接未配置网址。") << item;
        EXPECT_EQ(d.shown()[0].caption, "信息：") << item;
        // Style and owner are checked too: the box belongs to the main window.
        EXPECT_EQ(d.shown()[0].style, 64) << item;
        EXPECT_EQ(d.shown()[0].owner, mw::kWindow) << item;
    }
    // The message follows the language; English is checked on the home-page link alone.
    choose(mw::menu::kEnglish);
    d.clearShown();
    d.queueButton(platform::kIdOk);
    choose(mw::menu::kHomePage);
    ASSERT_EQ(d.shown().size(), 1u);
    EXPECT_EQ(d.shown()[0].text, "No web address is configured for this link.");
    EXPECT_EQ(d.shown()[0].caption, "Message:");
    // Nothing was handed to the browser in any of the four choices.
    EXPECT_TRUE(opened().empty());
}

TEST(WebLinks, OnlyHttpAndHttpsAddressesWithAHostCount) {
    // Each address is paired with whether IsWebAddress must accept it.
    const struct {
        const char* address;
        bool web;
    } cases[] = {
        {"https://www.example.org/", true},
        {"HTTP://example.org", true},
        {"http://example.org:8080/path?q=1#top", true},
        {"", false},
        {"www.example.org", false},
        {"https://", false},
        {"http:///path", false},
        {"ftp://example.org", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://exa mple.org", false},
        {"https://example.org/\r\nx", false},
        {" https://example.org", false},
    };
    // Accepted: http or https in any letter case with a host, optionally with a port, path, query
    // and fragment. Rejected: no scheme, an empty host, other schemes, and a space or CR LF
    // anywhere, a leading space included.
    for (const auto& c : cases) EXPECT_EQ(start::IsWebAddress(c.address), c.web) << c.address;
}

} // namespace
