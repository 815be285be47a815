#pragma once
// Settings of the installation rather than of the user: the maker's addresses,
// the feedback mail transport and the About texts. They are read from
// install.ini beside the program ([Install] section); missing keys are empty.

#include <string>

namespace core {
struct InstallSettingsData {
    std::string homePageUrl;
    std::string downloadPageUrl;
    std::string certificateUrl;
    std::string feedbackSmtpServer;
    int feedbackSmtpPort = 25;
    std::string feedbackAccount;
    std::string feedbackPassword; // never shown, logged or written into a document
    std::string feedbackRecipient;
    std::string editionWord;
    std::string aboutContactText;
    std::string certificateButtonCaption;
};
const InstallSettingsData& InstallSettings();
} // namespace core
