/*
 * Reads the [Install] section of install.ini beside the program once per run and caches the result
 * as an InstallSettingsData, which InstallSettings returns by reference.
 * ForgetInstallSettingsForTesting empties the cache, so the next InstallSettings call reads the
 * file again. The feedback password is taken from the environment variable when it is set, and
 * from the file otherwise.
 */
#include "core/install_settings.h"

#include "core/qfd_file.h"

#include "platform/ini_file.h"
#include "platform/number.h"
#include "platform/runtime.h"

#include <algorithm>
#include <optional>

namespace core {
namespace {
// Read once, at the first use of a run.
std::optional<InstallSettingsData>& cached() {
    // Stays empty until the first InstallSettings call and keeps its value for the rest of the
    // run.
    static std::optional<InstallSettingsData> data;
    return data;
}

InstallSettingsData readInstallSettings() {
    InstallSettingsData d;
    std::string path = platform::PathJoin(platform::AppGetRunDirectory(), "install.ini");
    // One read of the file for all keys, keeping only their section.
    const platform::IniReader file(path, platform::IniOneSection{"Install"});
    auto get = [&](const char* key) { return file.read("Install", key); };
    d.homePageUrl = get("homePageUrl");
    d.downloadPageUrl = get("downloadPageUrl");
    d.certificateUrl = get("certificateUrl");
    d.feedbackSmtpServer = get("feedbackSmtpServer");
    std::string port = get("feedbackSmtpPort");
    // When the key is missing or empty, the port keeps its default of 25.
    if (!port.empty()) d.feedbackSmtpPort = platform::ValueToInteger(port);
    d.feedbackAccount = get("feedbackAccount");
    // When the variable is set, the file's feedbackPassword key is never read.
    if (std::optional<std::string> fromEnvironment = platform::EnvironmentValue(kFeedbackPasswordVariable)) {
        d.feedbackPassword = std::move(*fromEnvironment);
    } else {
        std::string fromFile = get("feedbackPassword");
        // An empty value is stored whatever the file's permissions are. A non-empty value is
        // stored only when the file is readable by its owner alone; otherwise the password stays
        // empty and the problem is recorded.
        if (fromFile.empty() || platform::FileReadableByOwnerOnly(path))
            d.feedbackPassword = std::move(fromFile);
        else
            d.feedbackPasswordProblem = PasswordProblem::FileReadableByOthers;
        // Overwrites whatever characters the local string still holds before it is destroyed.
        std::fill(fromFile.begin(), fromFile.end(), '\0');
    }
    d.feedbackRecipient = get("feedbackRecipient");
    auto text = [&](const std::string& key) {
        // For example, the key "editionWord" reads editionWordCN into chinese and editionWordEN
        // into english, with their line-break escapes undone.
        return InstallText{UnescapeLineBreaks(get((key + "CN").c_str())),
                           UnescapeLineBreaks(get((key + "EN").c_str()))};
    };
    d.editionWord = text("editionWord");
    d.aboutContactText = text("aboutContactText");
    d.certificateButtonCaption = get("certificateButtonCaption");
    return d;
}
} // namespace

const InstallSettingsData& InstallSettings() {
    // The returned reference stays valid until ForgetInstallSettingsForTesting resets the cache.
    if (!cached()) cached() = readInstallSettings();
    return *cached();
}

void ForgetInstallSettingsForTesting() {
    cached().reset();
}
} // namespace core
