#pragma once
// Settings of the installation rather than of the user: the maker's addresses,
// the feedback mail transport and the About texts. They are read from
// install.ini beside the program ([Install] section); missing keys are empty.
// The About texts come one per language, keys ending in CN and EN
// (editionWordCN, aboutContactTextEN, ...); "#hhf" in a value stands for a
// line break, as in the document file.
//
// The feedback mail's password comes from the environment variable
// QFD_FEEDBACK_PASSWORD when that is set; otherwise from install.ini, but only
// while no one but the file's owner may read the file.

#include <string>

namespace core {
// A text in each interface language.
struct InstallText {
    std::string chinese;
    std::string english;
    const std::string& in(bool inEnglish) const { return inEnglish ? english : chinese; }
};

// Why the feedback password cannot be used.
enum class PasswordProblem {
    None,
    // install.ini holds a password but its group or other users may read it.
    FileReadableByOthers,
};

inline constexpr char kFeedbackPasswordVariable[] = "QFD_FEEDBACK_PASSWORD";

struct InstallSettingsData {
    std::string homePageUrl;
    std::string downloadPageUrl;
    std::string certificateUrl;
    std::string feedbackSmtpServer;
    int feedbackSmtpPort = 25;
    std::string feedbackAccount;
    std::string feedbackPassword; // never shown, logged or written anywhere
    PasswordProblem feedbackPasswordProblem = PasswordProblem::None;
    std::string feedbackRecipient;
    InstallText editionWord;
    InstallText aboutContactText;
    // The Chinese caption of the About window's certificate button.
    std::string certificateButtonCaption;
};
const InstallSettingsData& InstallSettings();
// The next InstallSettings reads install.ini again (between tests).
void ForgetInstallSettingsForTesting();
} // namespace core
