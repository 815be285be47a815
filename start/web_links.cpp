/*
 * Decides whether an address may go to the browser and opens the home, download and certificate
 * pages through that check. An address that fails it produces a message box instead, shown while
 * the start window is no longer always on top.
 */
#include "start/web_links.h"

#include "core/globals.h"
#include "core/install_settings.h"
#include "core/main_window.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"

#include "resources/start_window.h"
#include <cctype>

namespace sw = resources::start_window;

namespace start {

namespace {
bool startsWithIgnoringCase(const std::string& text, const std::string& prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

// Only web addresses leave the program; anything else (an empty setting, a
// file or script address) is reported as not configured.
void openAddress(const std::string& address) {
    if (IsWebAddress(address)) {
        platform::BrowserOpenUrl(address);
        return;
    }
    platform::Window* owner = core::MessageOwner();
    platform::Window* startWindow = platform::FindWindow(sw::kWindow);
    if (startWindow) startWindow->setAlwaysOnTop(false);
    const bool en = core::IsEnglish();
    platform::MessageBoxShow(en ? "No web address is configured for this link." : "此链接未配置网址。",
                             platform::MessageStyle::Information, core::MessageCaption(), owner);
    // Always on top is set again afterwards, whatever it was before.
    if (startWindow) startWindow->setAlwaysOnTop(true);
}
} // namespace

bool IsWebAddress(const std::string& address) {
    std::size_t hostStart = 0;
    // 8 and 7 are the lengths of the two schemes.
    if (startsWithIgnoringCase(address, "https://"))
        hostStart = 8;
    else if (startsWithIgnoringCase(address, "http://"))
        hostStart = 7;
    else
        return false;
    for (unsigned char ch : address)
        if (ch <= 0x20 || ch == 0x7F) return false;
    // A host: something before the path, the query or the fragment.
    const std::size_t hostEnd = address.find_first_of("/?#", hostStart);
    return (hostEnd == std::string::npos ? address.size() : hostEnd) > hostStart;
}

void OpenHomePage() {
    openAddress(core::InstallSettings().homePageUrl);
}

void OpenDownloadPage() {
    openAddress(core::InstallSettings().downloadPageUrl);
}

void OpenCertificatePage() {
    openAddress(core::g.certificateUrl);
}

} // namespace start
