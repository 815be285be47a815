/*
 * Fills and shows the About window each time the Help menu item calls it: theme colours, then
 * texts in the interface language, then the language's face on the three labels and the
 * certificate button. The certificate caption, the version line and the contact text come from the
 * install settings, and a certificate click opens the page and resets the button's focus colour.
 */
#include "start/about_window.h"

#include "appearance/language.h"
#include "core/globals.h"
#include "core/install_settings.h"
#include "core/main_window.h"
#include "platform/controls.h"
#include "platform/super_button.h"
#include "start/help_window_support.h"
#include "start/web_links.h"

#include "resources/about_window.h"

namespace aboutw = resources::about_window;

namespace start {

namespace {
using core::g;

// The three labels that take the theme colours and the interface face; the certificate button is
// styled beside them.
constexpr const char* kLabels[] = {aboutw::kTitle, aboutw::kVersion, aboutw::kContact};

// The button names an outside service; without a configured name it says what it opens.
std::string certificateCaption(bool english) {
    // English always uses the fixed caption; the configured caption applies only in Chinese, and
    // an empty one falls back to the default.
    if (english) return "Security Certificate";
    const std::string& configured = core::InstallSettings().certificateButtonCaption;
    return configured.empty() ? "安全认证" : configured;
}

std::string versionLine(bool english) {
    const std::string& edition = core::InstallSettings().editionWord.in(english);
    // An empty edition word leaves the bare version text; otherwise it is joined with one space,
    // so no trailing blank appears.
    return edition.empty() ? g.versionText : g.versionText + " " + edition;
}
} // namespace

void ShowAboutWindow() {
    platform::Window* w = LoadHelpWindow(aboutw::kWindow);
    if (!w) return;
    auto& button = w->get<platform::SuperButton>(aboutw::kCertificateButton);

    // Theme colours.
    w->setBackColor(g.themeBackColour);
    for (const char* name : kLabels) {
        w->label(name).setBackColor(g.themeBackColour);
        w->label(name).setTextColor(g.themeTextColour);
    }
    button.setBkColorOut(g.themeBackColour);
    button.setFgColorOut(g.themeTextColour);

    // Texts of the interface language.
    const bool english = core::IsEnglish();
    button.setCaption(certificateCaption(english));
    button.setToolTip(english ? "Click to view (internet connection needed)" : "点击查看（需要联网）");
    w->setCaption(english ? "About" : "关于");
    w->label(aboutw::kTitle)
        .setCaption(english ? "Quality\r\n   Function\r\n      Deployment"
                            : "质量\r\n      功能\r\n            展开");
    w->label(aboutw::kVersion).setCaption(versionLine(english));
    w->label(aboutw::kContact).setCaption(core::InstallSettings().aboutContactText.in(english));

    // The language's face.
    const char* face = appearance::InterfaceFace();
    for (const char* name : kLabels) w->label(name).setFontFace(face);
    button.setFontFace(face);
    w->setVisible(true);
}

void AboutCertificateClicked() {
    OpenCertificatePage();
    if (platform::Window* w = platform::FindWindow(aboutw::kWindow))
        if (auto* button = dynamic_cast<platform::SuperButton*>(w->find(aboutw::kCertificateButton)))
            button->setBkColorFocus(g.themeBackColour);
}

} // namespace start
