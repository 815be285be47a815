/*
 * Shows the feedback window in the interface language and mails its contents through SMTP with the
 * install settings' server, account and recipient. A send disables the button, checks the password
 * file and the addresses, connects, sends, then steps a progress bar to 100 before the success
 * box. Events are processed during the send, so the window may close meanwhile; later steps look
 * it up again by id, and a module flag refuses a second send.
 */
#include "start/feedback.h"

#include "appearance/interface_texts.h"
#include "appearance/language.h"
#include "core/globals.h"
#include "core/install_settings.h"
#include "core/main_window.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/number.h"
#include "platform/process_bar.h"
#include "platform/runtime.h"
#include "platform/smtp.h"
#include "start/help_window_support.h"

#include "resources/feedback_window.h"

#include <string>

namespace fw = resources::feedback_window;

namespace start {

namespace {
using appearance::Bilingual;
using appearance::NamedText;
using core::g;

// Caption labels paired with their Chinese and English texts; ShowFeedbackWindow walks this table,
// so a new caption needs only a row here.
constexpr NamedText kCaptions[] = {
    {fw::kSubjectCaption, {"主题", "Subject"}},
    {fw::kDescriptionCaption, {"描述", "Description"}},
    {fw::kEmailCaption, {"邮箱", "Your email"}},
};
constexpr Bilingual kWindowCaption{"问题反馈", "Feedback"};
constexpr Bilingual kSendCaption{"发送", "Send"};
constexpr Bilingual kConnecting{"正在连接SMTP...", "Connecting the SMTP..."};
constexpr Bilingual kSending{"正在发送...(", "Sending...("};
constexpr Bilingual kFailed{"发送失败! 请检查网络连接。", "Failed! Please check your network."};
constexpr Bilingual kSucceeded{"发送成功! 谢谢反馈。", "Succeeded! Thanks for your feedback."};
constexpr Bilingual kPasswordExposed{
    "install.ini 中的邮件密码可被其他用户读取：请只允许文件所有者读取该文件，或设置环境变量 "
    "QFD_FEEDBACK_PASSWORD。",
    "The mail password in install.ini can be read by other users: let only the file's owner read the "
    "file, or set the environment variable QFD_FEEDBACK_PASSWORD."};
// Stands before the user's address in the body, whatever the interface language.
constexpr char kUserEmailLabel[] = "\r\n用户邮箱：";

// True while SendFeedback runs; event processing inside it can deliver another Send click, which
// this flag turns away.
bool g_sending = false;

// Sets the flag for the life of one send and clears it on every return path, early failures
// included; not copyable, so only one owner clears it.
struct SendingFlag {
    SendingFlag() { g_sending = true; }
    ~SendingFlag() { g_sending = false; }
    SendingFlag(const SendingFlag&) = delete;
    SendingFlag& operator=(const SendingFlag&) = delete;
};

// The feedback window the send began in; null once it has been closed.
platform::Window* sameWindow(int id) {
    // A feedback window found under the name but with another id counts as gone, so a window
    // opened after the send began is left untouched.
    platform::Window* w = platform::FindWindow(fw::kWindow);
    return w && w->id() == id ? w : nullptr;
}

void setStatus(platform::Window& w, const std::string& text) {
    w.label(fw::kStatusText).setCaption(text);
}

std::string sendingText(int percent) {
    // For example 30 gives "Sending...(30%)" in English, the opening parenthesis coming from
    // kSending.
    return kSending.in(core::IsEnglish()) + platform::ValueToText(percent) + "%)";
}

void showResult(const Bilingual& text, platform::MessageStyle style, const std::string& secondLine = {}) {
    const bool en = core::IsEnglish();
    std::string message = text.in(en);
    if (!secondLine.empty()) message += "\r\n" + secondLine;
    platform::MessageBoxShow(message, style, core::MessageCaption(), core::MessageOwner());
}

// The failure box, then the status text is emptied.
void reportFailure(int windowId, const std::string& why = {}) {
    showResult(kFailed, platform::MessageStyle::Stop, why);
    if (platform::Window* w = sameWindow(windowId)) setStatus(*w, "");
}
} // namespace

void ShowFeedbackWindow() {
    platform::Window* w = platform::FindWindow(fw::kWindow);
    // An open window is reused and only restyled, so its boxes keep what was typed; otherwise the
    // window is loaded.
    if (!w) w = LoadHelpWindow(fw::kWindow);
    if (!w) return;

    const bool english = core::IsEnglish();
    const char* face = appearance::InterfaceFace();
    w->setBackColor(g.themeBackColour);
    w->setCaption(kWindowCaption.in(english));
    for (const NamedText& c : kCaptions) {
        platform::Label& caption = w->label(c.name);
        caption.setBackColor(g.themeBackColour);
        caption.setTextColor(g.themeTextColour);
        caption.setCaption(c.text.in(english));
        caption.setFontFace(face);
    }
    w->get<platform::Button>(fw::kSendButton).setCaption(kSendCaption.in(english));
    w->label(fw::kStatusText).setFontFace(face);
    for (const char* box : {fw::kSubjectBox, fw::kDescriptionBox, fw::kEmailBox})
        w->editBox(box).setFontFace(face);
    w->setVisible(true);
    w->bringToFront();
}

void SendFeedback() {
    platform::Window* w = platform::FindWindow(fw::kWindow);
    if (!w || g_sending) return;
    SendingFlag sending;
    // The id is kept because w may not survive event processing; every later step goes through
    // sameWindow(id).
    const int id = w->id();
    const bool en = core::IsEnglish();
    // One click sends one mail: the button waits for the result box.
    w->control(fw::kSendButton).setDisabled(true);
    auto enableSend = [id] {
        if (platform::Window* open = sameWindow(id)) open->control(fw::kSendButton).setDisabled(false);
    };
    // The failure box, and the button takes clicks again.
    auto fail = [id, &enableSend](const std::string& why = {}) {
        reportFailure(id, why);
        enableSend();
    };

    auto& bar = w->get<platform::ProcessBar>(fw::kProgressBar);
    bar.setVisible(true);
    bar.setPosition(0);
    setStatus(*w, kConnecting.in(en));
    // Lets the status text and bar paint before the connection attempt blocks.
    platform::AppProcessEvents();

    const core::InstallSettingsData& settings = core::InstallSettings();
    // A readable password file stops the send before any connection, and the failure box carries
    // the warning as its second line.
    if (settings.feedbackPasswordProblem == core::PasswordProblem::FileReadableByOthers) {
        fail(kPasswordExposed.in(en));
        return;
    }
    // Without a server or a recipient there is nowhere to send to; an account
    // or a recipient that is no plain address could add parameters or
    // commands to the envelope, so nothing goes out either.
    platform::SmtpSession session;
    if (settings.feedbackSmtpServer.empty() || !platform::SmtpAddressIsPlain(settings.feedbackAccount) ||
        !platform::SmtpAddressIsPlain(settings.feedbackRecipient) ||
        !session.SmtpConnect(settings.feedbackSmtpServer, settings.feedbackSmtpPort, settings.feedbackAccount,
                             settings.feedbackPassword)) {
        fail();
        return;
    }

    // Connecting may process events; if the window has gone there is nothing to read, so the send
    // ends without any box.
    w = sameWindow(id);
    if (!w) return;
    const std::string subject = w->editBox(fw::kSubjectBox).content() + " (" + g.versionText + ")";
    const std::string body =
        w->editBox(fw::kDescriptionBox).content() + kUserEmailLabel + w->editBox(fw::kEmailBox).content();
    // SmtpSendMail reports failure as a non-empty string; its text is not shown, only the generic
    // failure box.
    if (!session.SmtpSendMail(subject, body, settings.feedbackRecipient, settings.feedbackAccount).empty()) {
        fail();
        return;
    }

    // The mail is out; the bar fills in ten steps of a second, painted but
    // taking no input.
    if ((w = sameWindow(id))) {
        w->get<platform::ProcessBar>(fw::kProgressBar).setPosition(0);
        setStatus(*w, sendingText(0));
    }
    // Ten passes of 10 points and one second each take the bar from 0 to 100; closing the window
    // ends the loop early, and the success box still follows.
    while ((w = sameWindow(id))) {
        auto& progress = w->get<platform::ProcessBar>(fw::kProgressBar);
        if (progress.position() >= 100) break;
        progress.setPosition(progress.position() + 10);
        setStatus(*w, sendingText(progress.position()));
        platform::AppWaitProcessingEvents(1000);
    }
    showResult(kSucceeded, platform::MessageStyle::Information);
    enableSend();
}

} // namespace start
