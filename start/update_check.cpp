#include "start/update_check.h"

#include "core/frame.h"
#include "core/globals.h"
#include "core/install_settings.h"
#include "core/main_window.h"
#include "platform/dialogs.h"
#include "platform/encoding.h"
#include "platform/http.h"
#include "platform/number.h"
#include "platform/runtime.h"
#include "platform/text.h"
#include "start/web_links.h"

#include "resources/main_window.h"

#include <cmath>

namespace mw = resources::main_window;

namespace start {

namespace {
using core::g;

constexpr char kMarker[] = "qfdv";

void stopDailyCheck() {
    core::MainWin().timer(mw::kUpdateCheckTimer).setPeriod(0);
}

// The body of the version page; empty when it cannot be read. Without a web
// address of the maker nothing goes out.
std::string readVersionPage() {
    std::string site = core::InstallSettings().homePageUrl;
    if (!IsWebAddress(site)) return {};
    // The site's address may be written with a closing slash.
    while (!site.empty() && site.back() == '/') site.pop_back();
    return platform::HttpReadFile(site + "/ver.html").value_or(std::string());
}

void showBox(const char* english, const char* chinese, platform::MessageStyle style, bool warning) {
    const bool en = core::IsEnglish();
    const std::string caption = warning ? (en ? "Warning:" : "警告：") : core::MessageCaption();
    platform::MessageBoxShow(en ? english : chinese, style, caption, core::MessageOwner());
}

// The new-version box; OK opens the maker's web site.
void offerNewVersion(const std::string& version) {
    const bool en = core::IsEnglish();
    const std::string text =
        en ? "New version (" + version + ") is found, update?" : "发现新版本（" + version + "），立即升级?";
    const int answer =
        platform::MessageBoxShow(text, platform::MessageStyle::OkCancel | platform::MessageStyle::Information,
                                 core::MessageCaption(), core::MessageOwner());
    if (answer == platform::kIdOk) OpenHomePage();
}
} // namespace

std::string VersionInPage(std::string_view pageBytes) {
    const std::string page = platform::FromGb(platform::StripNul(pageBytes));
    // Without the marker its position counts as -1, so the version starts at byte 2.
    const int marker = platform::TextFind(page, kMarker);
    return platform::TextGetMiddle(page, marker + 3, 4);
}

bool IsWellFormedVersion(std::string_view version) {
    const std::string number = platform::TextGetRight(version, 3);
    const float value = platform::ValueToFloat(number);
    return std::isfinite(value) && platform::FloatToText(value) == number;
}

void CheckForUpdateNow() {
    g.operationStartTick = platform::SystemGetTickCount();
    stopDailyCheck();
    const std::string version = VersionInPage(readVersionPage());
    platform::AppProcessEvents();
    core::WriteTimingPane(core::Operation::CheckUpdate);
    platform::AppProcessEvents();
    // The program's own version is no new one, also where its digits ("1.0")
    // would not print back as themselves.
    if (!version.empty() && version == g.versionText) {
        showBox("No new version is found.", "没有发现新版本。", platform::MessageStyle::Information, false);
        return;
    }
    if (!IsWellFormedVersion(version)) {
        if (version.empty())
            showBox("Unable to connect to the server!", "无法连接到服务器！", platform::MessageStyle::Warning,
                    true);
        else
            showBox("The server returns errors, try again!", "服务器返回错误，再试一次！",
                    platform::MessageStyle::Warning, true);
        return;
    }
    // A well-formed version other than the program's own.
    offerNewVersion(version);
}

void DailyUpdateCheck() {
    stopDailyCheck();
    const std::string version = VersionInPage(readVersionPage());
    if (IsWellFormedVersion(version) && version != g.versionText) offerNewVersion(version);
}

} // namespace start
