#pragma once
// Settings of the installation rather than of the user: the maker's addresses,
// the feedback mail transport and the About texts. They are read from
// install.ini beside the program ([Install] section); missing keys are empty.
// The About texts come one per language, keys ending in CN and EN
// (editionWordCN, aboutContactTextEN, ...); "#hhf" in a value stands for a
// line break, as in the document file.

#include <string>

namespace core {
// A text in each interface language.
struct InstallText {
    std::string chinese;
    std::string english;
    const std::string& in(bool english) const { return english ? this->english : chinese; }
};

struct InstallSettingsData {
    std::string homePageUrl;
    std::string downloadPageUrl;
    std::string certificateUrl;
    std::string feedbackSmtpServer;
    int feedbackSmtpPort = 25;
    std::string feedbackAccount;
    std::string feedbackPassword; // never shown, logged or written into a document
    std::string feedbackRecipient;
    InstallText editionWord;
    InstallText aboutContactText;
    // The Chinese caption of the About window's certificate button.
    std::string certificateButtonCaption;
};
const InstallSettingsData& InstallSettings();
} // namespace core
