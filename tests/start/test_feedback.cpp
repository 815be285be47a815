// The feedback window against a loopback SMTP server: its layout, theme and
// captions, the mail that arrives for what was typed, the status texts and the
// ten progress steps, the failure and success boxes, the Send button held
// disabled until the result box is closed, header injection through the
// subject, and the password kept out of everything the program shows or writes.
#include "start/feedback.h"

#include "core/globals.h"
#include "core/install_settings.h"
#include "core/main_window.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/ini_file.h"
#include "platform/process_bar.h"
#include "platform/runtime.h"
#include "platform/smtp.h"
#include "tests/support/loopback_servers.h"
#include "tests/support/places.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include "resources/feedback_window.h"
#include "resources/main_window.h"

#include <QApplication>
#include <QByteArray>
#include <QInputMethodEvent>
#include <QRegularExpression>
#include <QString>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <sys/stat.h>
#include <utility>
#include <vector>

namespace fw = resources::feedback_window;
namespace mw = resources::main_window;

namespace {

using core::g;
using qfdtest::LoopbackSmtpServer;
using qfdtest::SmtpServerOptions;

const std::string kRecipient = "feedback@maker.example.com";

std::string installPath() {
    return platform::PathJoin(qfdtest::programDir(), "install.ini");
}

// install.ini beside the program, written before the program reads it.
void writeInstall(const std::vector<std::pair<std::string, std::string>>& keys) {
    // Each key is written on its own under the Install section. ASSERT_TRUE in a void helper
    // returns only from this helper, so after a failed write the later keys are skipped but the
    // calling test keeps running.
    for (const auto& [key, value] : keys)
        ASSERT_TRUE(platform::IniWriteValue(installPath(), "Install", key, value));
}

// The transport of the server with its account; the password comes from the
// environment unless a test puts it elsewhere.
void configure(int port, const SmtpServerOptions& account, bool passwordInEnvironment = true) {
    // The server is the loopback address, the port is the one the server bound, the account is the
    // sender and kRecipient is the recipient; no password key is written here.
    writeInstall({{"feedbackSmtpServer", "127.0.0.1"},
                  {"feedbackSmtpPort", std::to_string(port)},
                  {"feedbackAccount", account.user},
                  {"feedbackRecipient", kRecipient}});
    // Overwrite is 1, so a password left by an earlier test is replaced. With false nothing is
    // unset, so tests that want no password in the environment call unsetenv themselves first.
    if (passwordInEnvironment) setenv(core::kFeedbackPasswordVariable, account.password.c_str(), 1);
}

// One sleep of the progress: what the window showed while the program waited.
struct Step {
    // The duration the program asked to sleep; it is recorded by the hook and never waited.
    int ms;
    // The bar position at the moment of the sleep; the program has already moved the bar by then.
    int position;
    std::string status;
    bool sendDisabled;
};

// A function-local static, so the capture-less sleep hook can reach it; start() clears it, so each
// test sees only its own sleeps.
std::vector<Step>& steps() {
    static std::vector<Step> s;
    return s;
}

platform::Window& feedback() {
    // Looked up by name on every call rather than cached, because the window can be closed and
    // made again, as a language switch does.
    platform::Window* w = platform::FindWindow(fw::kWindow);
    EXPECT_TRUE(w);
    return *w;
}

platform::ProcessBar& bar() {
    return feedback().get<platform::ProcessBar>(fw::kProgressBar);
}
std::string status() {
    return feedback().label(fw::kStatusText).caption();
}
bool sendDisabled() {
    return feedback().control(fw::kSendButton).disabled();
}

// What the window showed while a dialog was up.
struct Seen {
    std::string status;
    // Each push fills all three fields, so the defaults only matter for a Seen built elsewhere.
    int position = -1;
    bool sendDisabled = false;
};
std::vector<Seen>& seen() {
    static std::vector<Seen> s;
    return s;
}
// The program started with short network time-outs; the sleeps of the progress
// are recorded instead of waited.
platform::Window& start(const std::string& settings = "Update=202419") {
    platform::SmtpClientSettings smtp;
    // Short time-outs make the closed-port and silent-server failure cases fail within a second
    // instead of waiting on the client's usual limits.
    smtp.connectTimeoutMs = 500;
    smtp.totalTimeoutMs = 800;
    platform::SetSmtpClientSettingsForTesting(smtp);
    // Both records are emptied before the program starts, so startup leaves nothing in them from
    // an earlier test.
    steps().clear();
    seen().clear();
    // The hook records only while the feedback window exists, so sleeps elsewhere in the program
    // are ignored. It returns at once, so the ten one-second progress steps take no real time.
    platform::SetSleepForTesting([](int ms) {
        if (!platform::FindWindow(fw::kWindow)) return;
        steps().push_back({ms, bar().position(), status(), sendDisabled()});
    });
    // The window returned is the one StartProgramWith gives back, not the feedback window; the
    // password test collects its texts separately.
    return qfdtest::StartProgramWith(settings);
}

platform::Window& openFeedback() {
    // Choosing the menu item again reaches the window already open rather than a new one, which
    // ChoosingItAgainKeepsWhatWasTyped relies on.
    qfdtest::ChooseMenuItem(mw::menu::kFeedback);
    return feedback();
}

// Types into a box as the user does: ASCII key by key, Chinese through the
// input method, which commits the composed text.
void type(const char* box, const QString& text) {
    QWidget* widget = feedback().control(box).widget();
    widget->setFocus();
    bool ascii = true;
    // The text counts as ASCII only when every character is below 0x80; one Chinese character
    // sends the whole string through the input method.
    for (QChar ch : text) ascii = ascii && ch.unicode() < 0x80;
    if (ascii) {
        QTest::keyClicks(widget, text);
    } else {
        // Non-ASCII text arrives as one input method commit, the way a composed Chinese string
        // reaches an edit box.
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(widget, &commit);
    }
    // The event loop runs so the box's content is up to date before the next step reads or sends
    // it.
    qfdtest::settle();
}

void clickSend() {
    QWidget* button = feedback().control(fw::kSendButton).widget();
    // A disabled button ignores the click, which is what OneClickSendsOneMail counts on.
    QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
    qfdtest::settle();
}

void watchDialogs() {
    // The hook runs while a dialog is up, so it records the status, bar and button as they stand
    // under the box, and only when the feedback window exists.
    qfdtest::dialogs().onShown = [](const platform::DialogRequest&) {
        if (platform::FindWindow(fw::kWindow)) seen().push_back({status(), bar().position(), sendDisabled()});
    };
}

// A subject as written: plain, or RFC 2047 B-encoded UTF-8 words.
std::string decodedSubject(const std::string& value) {
    // Group 1 is the base64 payload of one encoded word. For example, "=?UTF-8?B?SGk=?=" yields
    // "SGk=", which decodes to "Hi".
    static const QRegularExpression word(R"(=\?UTF-8\?B\?([A-Za-z0-9+/=]*)\?=)");
    // A value that does not start with "=?" is returned unchanged. Inside an encoded value,
    // anything outside the matched words, such as the blanks between them, is dropped.
    if (!value.starts_with("=?")) return value;
    std::string out;
    auto it = word.globalMatch(QString::fromStdString(value));
    while (it.hasNext()) out += QByteArray::fromBase64(it.next().captured(1).toLatin1()).toStdString();
    return out;
}

// ---- the window ----------------------------------------------------------------------------------
struct Language {
    const char* name;
    // Selects the Lan=EN settings line and the English expectations for captions and fonts.
    bool english;
};
// Lets gtest print the parameter by its name in failure messages.
void PrintTo(const Language& l, std::ostream* os) {
    *os << l.name;
}

class FeedbackWindow : public ::testing::TestWithParam<Language> {};

TEST_P(FeedbackWindow, LaidOutThemedAndCaptionedInTheLanguage) {
    const bool en = GetParam().english;
    // Settings are newline-separated key=value lines; only the English run adds Lan=EN, and both
    // runs use Theme=1.
    start(en ? "Update=202419\nLan=EN\nTheme=1" : "Update=202419\nTheme=1");
    platform::Window& w = openFeedback();

    EXPECT_TRUE(w.visible());
    EXPECT_EQ(w.width(), 400);
    EXPECT_EQ(w.height(), 250);
    // The window is owned by the main window that the core returns.
    EXPECT_EQ(w.parentWindow(), &core::MainWin());
    // Each entry gives name, caption, kind, x, y, width and height. The status label at x 50 to
    // 250, y 189, lies inside the bar's x 15 to 285 at the same y, so the status text sits over
    // the bar.
    qfdtest::ExpectPlaces(w, {
                                 {fw::kSubjectCaption, "", platform::Kind::Label, 8, 8, 80, 18},
                                 {fw::kSubjectBox, "", platform::Kind::EditBox, 103, 8, 280, 18},
                                 {fw::kDescriptionCaption, "", platform::Kind::Label, 8, 46, 80, 18},
                                 {fw::kDescriptionBox, "", platform::Kind::EditBox, 103, 46, 280, 72},
                                 {fw::kEmailCaption, "", platform::Kind::Label, 8, 138, 80, 18},
                                 {fw::kEmailBox, "", platform::Kind::EditBox, 103, 138, 280, 18},
                                 {fw::kProgressBar, "", platform::Kind::ProcessBar, 15, 189, 270, 15},
                                 {fw::kStatusText, "", platform::Kind::TransLabel, 50, 189, 200, 15},
                                 {fw::kSendButton, "", platform::Kind::Button, 318, 187, 60, 20},
                             });
    EXPECT_TRUE(w.editBox(fw::kDescriptionBox).multiLine());
    EXPECT_FALSE(bar().visible()) << "the bar appears with Send";
    EXPECT_EQ(status(), "");

    EXPECT_EQ(w.caption(), en ? "Feedback" : "问题反馈");
    EXPECT_EQ(w.label(fw::kSubjectCaption).caption(), en ? "Subject" : "主题");
    EXPECT_EQ(w.label(fw::kDescriptionCaption).caption(), en ? "Description" : "描述");
    EXPECT_EQ(w.label(fw::kEmailCaption).caption(), en ? "Your email" : "邮箱");
    EXPECT_EQ(w.get<platform::Button>(fw::kSendButton).caption(), en ? "Send" : "发送");

    // Theme=1 must have set exactly this background before the window is compared against g.
    ASSERT_EQ(g.themeBackColour, 0xFFE1E1u);
    // The lambda compares against g rather than fixed colours, so the same checks also hold after
    // the theme changes.
    auto expectTheme = [&] {
        EXPECT_EQ(w.backColor(), g.themeBackColour);
        for (const char* label : {fw::kSubjectCaption, fw::kDescriptionCaption, fw::kEmailCaption}) {
            EXPECT_EQ(w.label(label).backColor(), g.themeBackColour) << label;
            EXPECT_EQ(w.label(label).textColor(), g.themeTextColour) << label;
            EXPECT_EQ(w.label(label).font().face, en ? "Arial" : "宋体") << label;
        }
    };
    expectTheme();
    // Another theme repaints the open window.
    qfdtest::ChooseMenuItem(mw::menu::kThemeGreen);
    ASSERT_EQ(g.themeBackColour, 0xE1FFE1u);
    expectTheme();
}

INSTANTIATE_TEST_SUITE_P(Languages, FeedbackWindow,
                         ::testing::Values(Language{"Chinese", false}, Language{"English", true}));

TEST(FeedbackWindow, ChoosingItAgainKeepsWhatWasTyped) {
    start();
    openFeedback();
    type(fw::kSubjectBox, "half written");
    // The subject typed before must survive the second menu choice.
    openFeedback();
    EXPECT_EQ(feedback().editBox(fw::kSubjectBox).content(), "half written");
}

TEST(FeedbackWindow, ALanguageSwitchClosesIt) {
    start();
    openFeedback();
    qfdtest::ChooseMenuItem(mw::menu::kEnglish);
    // The switch closes the window rather than relabelling it; opening it again builds it in the
    // new language.
    EXPECT_FALSE(platform::FindWindow(fw::kWindow));
    EXPECT_EQ(openFeedback().caption(), "Feedback");
}

// ---- a mail that goes out ----------------------------------------------------------------------------
TEST(SendFeedback, TheTypedTextsArriveAsOnePlainTextMail) {
    // Default options supply the account user and password that the server accepts.
    SmtpServerOptions account;
    LoopbackSmtpServer server(account);
    configure(server.port(), account);
    start();
    openFeedback();
    type(fw::kSubjectBox, QString::fromUtf8("保存时崩溃"));
    type(fw::kDescriptionBox, QString::fromUtf8("第一行"));
    // Return in the multi-line description starts a new line, which reaches the body as CRLF
    // between the two lines.
    QTest::keyClick(feedback().control(fw::kDescriptionBox).widget(), Qt::Key_Return);
    type(fw::kDescriptionBox, "line two");
    type(fw::kEmailBox, "user@example.net");
    watchDialogs();
    // OK is queued in advance to answer the result box that Send shows.
    qfdtest::dialogs().queueButton(platform::kIdOk);

    clickSend();

    const auto mails = server.mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_TRUE(mails[0].accepted);
    EXPECT_EQ(mails[0].mailFrom, account.user);
    EXPECT_EQ(mails[0].recipients, std::vector<std::string>{kRecipient});
    // A non-empty mechanism shows that the client logged in before sending.
    EXPECT_FALSE(mails[0].authMechanism.empty());
    const qfdtest::MailMessage m = qfdtest::ParseMail(mails[0].data);
    EXPECT_EQ(m.names(),
              (std::vector<std::string>{"Date", "From", "To", "Subject", "Message-ID", "MIME-Version",
                                        "Content-Type", "Content-Transfer-Encoding"}));
    EXPECT_EQ(m.header("From"), account.user);
    EXPECT_EQ(m.header("To"), kRecipient);
    // The sent subject is the typed text with " (v1.0)" appended.
    EXPECT_EQ(decodedSubject(m.header("Subject")), "保存时崩溃 (v1.0)");
    EXPECT_EQ(m.header("Content-Type"), "text/plain; charset=UTF-8");
    // The description lines come first, then a line of the Chinese label and the typed address;
    // each line ends in CRLF.
    EXPECT_EQ(m.body, "第一行\r\nline two\r\n用户邮箱：user@example.net\r\n");

    // The result box, with the bar full and the button still disabled under it.
    const auto& shown = qfdtest::dialogs().shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, "发送成功! 谢谢反馈。");
    EXPECT_EQ(shown[0].caption, "信息：");
    EXPECT_EQ(shown[0].style, 64);
    EXPECT_EQ(shown[0].owner, mw::kWindow);
    ASSERT_EQ(seen().size(), 1u);
    // The result box appears only after the bar reaches 100.
    EXPECT_EQ(seen()[0].position, 100);
    EXPECT_EQ(seen()[0].status, "正在发送...(100%)");
    EXPECT_TRUE(seen()[0].sendDisabled);

    // Afterwards the window keeps its texts, the bar at 100 and the last status.
    EXPECT_FALSE(sendDisabled());
    EXPECT_TRUE(bar().visible());
    EXPECT_EQ(bar().position(), 100);
    EXPECT_EQ(status(), "正在发送...(100%)");
    EXPECT_EQ(feedback().editBox(fw::kSubjectBox).content(), "保存时崩溃");
}

TEST(SendFeedback, TheProgressFillsInTenStepsOfOneSecond) {
    SmtpServerOptions account;
    LoopbackSmtpServer server(account);
    configure(server.port(), account);
    start("Update=202419\nLan=EN");
    openFeedback();
    qfdtest::dialogs().queueButton(platform::kIdOk);

    clickSend();

    // One sleep per step. Step i holds position 10*(i+1): i=0 gives 10, and i=9 gives 100 with
    // "Sending...(100%)".
    ASSERT_EQ(steps().size(), 10u);
    for (int i = 0; i < 10; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(steps()[i].ms, 1000);
        EXPECT_EQ(steps()[i].position, 10 * (i + 1));
        EXPECT_EQ(steps()[i].status, "Sending...(" + std::to_string(10 * (i + 1)) + "%)");
        EXPECT_TRUE(steps()[i].sendDisabled);
    }
    ASSERT_EQ(qfdtest::dialogs().shown().size(), 1u);
    EXPECT_EQ(qfdtest::dialogs().shown()[0].text, "Succeeded! Thanks for your feedback.");
    EXPECT_EQ(qfdtest::dialogs().shown()[0].caption, "Message:");
}

TEST(SendFeedback, EmptyBoxesStillSendTheVersionAndTheAddressLabel) {
    SmtpServerOptions account;
    LoopbackSmtpServer server(account);
    configure(server.port(), account);
    start("Update=202419\nLan=EN");
    openFeedback();
    qfdtest::dialogs().queueButton(platform::kIdOk);

    clickSend();

    const auto mails = server.mails();
    ASSERT_EQ(mails.size(), 1u);
    const qfdtest::MailMessage m = qfdtest::ParseMail(mails[0].data);
    // The empty subject leaves only the appended suffix, leading space included.
    EXPECT_EQ(decodedSubject(m.header("Subject")), " (v1.0)");
    // The empty description gives an empty first line before the label line.
    EXPECT_EQ(m.body, "\r\n用户邮箱：\r\n") << "the label is Chinese in both languages";
}

TEST(SendFeedback, ASubjectCannotAddHeaders) {
    SmtpServerOptions account;
    LoopbackSmtpServer server(account);
    configure(server.port(), account);
    start();
    openFeedback();
    // Pasted text may hold line breaks.
    feedback().editBox(fw::kSubjectBox).setContent("Hi\r\nBcc: evil@example.com\nX-Extra: 1");
    feedback().editBox(fw::kEmailBox).setContent("me@example.net\r\nBcc: other@example.com");
    qfdtest::dialogs().queueButton(platform::kIdOk);

    clickSend();

    const auto mails = server.mails();
    ASSERT_EQ(mails.size(), 1u);
    // The Bcc in the subject and the e-mail box adds no recipient.
    EXPECT_EQ(mails[0].recipients, std::vector<std::string>{kRecipient});
    const qfdtest::MailMessage m = qfdtest::ParseMail(mails[0].data);
    EXPECT_EQ(m.names(),
              (std::vector<std::string>{"Date", "From", "To", "Subject", "Message-ID", "MIME-Version",
                                        "Content-Type", "Content-Transfer-Encoding"}));
    // Line breaks are removed without a replacement, so the three pieces run together before the
    // suffix.
    EXPECT_EQ(decodedSubject(m.header("Subject")), "HiBcc: evil@example.comX-Extra: 1 (v1.0)");
    // The address stays in the body, where a line break is only a line break.
    EXPECT_EQ(m.body, "\r\n用户邮箱：me@example.net\r\nBcc: other@example.com\r\n");
}

// A click while the mail is on its way, and one while the result box is up,
// find the button disabled: one click sends one mail.
TEST(SendFeedback, OneClickSendsOneMail) {
    SmtpServerOptions account;
    LoopbackSmtpServer server(account);
    configure(server.port(), account);
    start();
    openFeedback();
    // Counts the clicks made while the button was disabled; the test requires at least one so the
    // check is not empty.
    int clicksTried = 0;
    // A zero timer fires at every pass of the event loop, however fast the
    // mail goes out.
    QTimer during;
    // Interval 0 makes the timer fire on each pass of the event loop.
    during.setInterval(0);
    QObject::connect(&during, &QTimer::timeout, [&] {
        // The timer clicks only while the window exists and the button is disabled, that is, while
        // the mail is being sent.
        if (!platform::FindWindow(fw::kWindow) || !sendDisabled()) return;
        QWidget* button = feedback().control(fw::kSendButton).widget();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        ++clicksTried;
    });
    during.start();
    // The dialog hook clicks before recording, so the recorded state shows the button after a
    // click made under the result box.
    qfdtest::dialogs().onShown = [](const platform::DialogRequest&) {
        QWidget* button = feedback().control(fw::kSendButton).widget();
        QTest::mouseClick(button, Qt::LeftButton, Qt::NoModifier, button->rect().center());
        seen().push_back({status(), bar().position(), sendDisabled()});
    };
    qfdtest::dialogs().queueButton(platform::kIdOk);

    clickSend();
    // The timer is stopped before the last settle, so no click lands after the result box has
    // closed.
    during.stop();
    qfdtest::settle();

    EXPECT_GT(clicksTried, 0) << "the timer clicked while the mail was on its way";
    EXPECT_EQ(server.mails().size(), 1u);
    EXPECT_EQ(server.connections(), 2) << "one connection to log in, one for the mail";
    ASSERT_EQ(seen().size(), 1u);
    EXPECT_TRUE(seen()[0].sendDisabled);
    // Only one box was shown, so neither extra click started a second send.
    EXPECT_EQ(qfdtest::dialogs().shown().size(), 1u);
    EXPECT_FALSE(sendDisabled());
}

// ---- failures ----------------------------------------------------------------------------------------
struct FailureCase {
    const char* name;
    // Changes the server options before the server is built; null keeps the defaults.
    std::function<void(SmtpServerOptions&)> server;
    // Writes install.ini for the server's port (the default: the whole transport).
    std::function<void(int port, const SmtpServerOptions&)> install;
    // Runs after start(). start() installs its own client settings, so any change made earlier
    // would be overwritten.
    std::function<void()> client = nullptr;
    // When false, the test requires that the server saw no connection; when true, the connection
    // count is not checked.
    bool connectionExpected = true;
    bool english = false;
};
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

// The default install writer: the full transport for the running server, with the password in the
// environment.
const auto kTransport = [](int port, const SmtpServerOptions& account) { configure(port, account); };
// The whole transport with another recipient.
std::function<void(int, const SmtpServerOptions&)> recipient(std::string address) {
    // configure writes kRecipient first; the later write replaces it with the given address.
    return [address](int port, const SmtpServerOptions& account) {
        configure(port, account);
        ASSERT_TRUE(platform::IniWriteValue(installPath(), "Install", "feedbackRecipient", address));
    };
}

class SendFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SendFailure, ShowsTheFailureBoxAfterTheConnectingTextThenEmptiesIt) {
    const FailureCase& c = GetParam();
    SmtpServerOptions options;
    // Options are final before the server is constructed with them.
    if (c.server) c.server(options);
    LoopbackSmtpServer server(options);
    // install.ini is written after the server exists, so the port it bound is known.
    c.install(server.port(), options);
    start(c.english ? "Update=202419\nLan=EN" : "Update=202419");
    // The client tweak comes after start() for the reason given on the client field.
    if (c.client) c.client();
    openFeedback();
    type(fw::kSubjectBox, "subject");
    watchDialogs();
    qfdtest::dialogs().queueButton(platform::kIdOk);

    clickSend();

    const auto& shown = qfdtest::dialogs().shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text, c.english ? "Failed! Please check your network." : "发送失败! 请检查网络连接。");
    EXPECT_EQ(shown[0].caption, c.english ? "Message:" : "信息：");
    EXPECT_EQ(shown[0].style, 16);
    EXPECT_EQ(shown[0].owner, mw::kWindow);
    ASSERT_EQ(seen().size(), 1u);
    // The box appears while the connecting text is up and the bar is at 0, before any progress
    // step.
    EXPECT_EQ(seen()[0].status, c.english ? "Connecting the SMTP..." : "正在连接SMTP...");
    EXPECT_EQ(seen()[0].position, 0);
    EXPECT_TRUE(seen()[0].sendDisabled);

    // After the box is closed, the status text is emptied, but the bar stays visible at 0.
    EXPECT_EQ(status(), "");
    EXPECT_TRUE(bar().visible());
    EXPECT_EQ(bar().position(), 0);
    EXPECT_TRUE(steps().empty()) << "no progress without a sent mail";
    EXPECT_FALSE(sendDisabled());
    EXPECT_EQ(feedback().editBox(fw::kSubjectBox).content(), "subject");
    // A case refused at the end of the data can leave a recorded mail, but none may be marked
    // accepted.
    for (const auto& mail : server.mails()) EXPECT_FALSE(mail.accepted);
    if (!c.connectionExpected) {
        EXPECT_EQ(server.connections(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SendFailure,
    ::testing::Values(
        FailureCase{"NothingListening", nullptr,
                    [](int, const SmtpServerOptions& a) { configure(qfdtest::ClosedLoopbackPort(), a); }},
        FailureCase{"NothingListeningEnglish", nullptr,
                    [](int, const SmtpServerOptions& a) { configure(qfdtest::ClosedLoopbackPort(), a); },
                    nullptr, true, true},
        FailureCase{"RefusedLogIn", nullptr,
                    [](int port, const SmtpServerOptions& a) {
                        // The server keeps the right password, while install.ini and the
                        // environment carry a wrong one.
                        SmtpServerOptions wrong = a;
                        wrong.password = "not-the-password";
                        configure(port, wrong);
                    }},
        FailureCase{"RefusedRecipient", [](SmtpServerOptions& o) { o.refusedRecipients = {kRecipient}; },
                    kTransport},
        FailureCase{"RefusedSender", [](SmtpServerOptions& o) { o.refusedSenders = {o.user}; }, kTransport},
        FailureCase{"RefusedAtTheEndOfTheData",
                    [](SmtpServerOptions& o) { o.endOfDataReply = "554 5.6.0 Message rejected"; },
                    kTransport},
        FailureCase{"SilentServer", [](SmtpServerOptions& o) { o.silent = true; }, kTransport},
        FailureCase{"ServerWithoutStartTls", nullptr, kTransport,
                    [] {
                        // Starts from the settings start() installed, short time-outs included,
                        // and changes only the one flag.
                        platform::SmtpClientSettings s = platform::CurrentSmtpClientSettings();
                        s.allowLoopbackWithoutTls = false;
                        platform::SetSmtpClientSettingsForTesting(s);
                    }},
        FailureCase{"NoTransportConfigured", nullptr, [](int, const SmtpServerOptions&) {}, nullptr, false},
        FailureCase{"NoRecipientConfigured", nullptr,
                    [](int port, const SmtpServerOptions& a) {
                        // The full transport is written first, then the recipient is replaced with
                        // an empty value.
                        configure(port, a);
                        ASSERT_TRUE(
                            platform::IniWriteValue(installPath(), "Install", "feedbackRecipient", ""));
                    },
                    nullptr, false},
        // Addresses that could add parameters, commands or headers: refused before connecting.
        FailureCase{"AccountWithParameters",
                    [](SmtpServerOptions& o) { o.user = "acct@x.test> SIZE=1 X=<y"; }, kTransport, nullptr,
                    false},
        FailureCase{"AccountWithoutAt", [](SmtpServerOptions& o) { o.user = "sender.example.com"; },
                    kTransport, nullptr, false, true},
        FailureCase{"AccountWithTwoAts", [](SmtpServerOptions& o) { o.user = "sender@example.com@x.test"; },
                    kTransport, nullptr, false},
        FailureCase{"RecipientWithAControlCharacter", nullptr,
                    recipient("feedback@maker.example.com\x01x@y.test"), nullptr, false},
        FailureCase{"RecipientWithABlank", nullptr, recipient("feedback@maker.example.com victim@x.test"),
                    nullptr, false},
        FailureCase{"RecipientWithAFullWidthBlank", nullptr, recipient("feedback@maker.example.com\u3000"),
                    nullptr, false},
        FailureCase{"RecipientInBrackets", nullptr, recipient("<feedback@maker.example.com>"), nullptr,
                    false}));

TEST(SendFeedback, APasswordInAnInstallFileOthersMayReadIsNotUsed) {
    SmtpServerOptions account;
    LoopbackSmtpServer server(account);
    // Without the environment variable, the owner-only rule on install.ini is the only thing that
    // decides.
    unsetenv(core::kFeedbackPasswordVariable);
    configure(server.port(), account, false);
    writeInstall({{"feedbackPassword", account.password}});
    // Mode 0644 lets group and others read the file, so its password is refused and no connection
    // is made.
    ASSERT_EQ(chmod(installPath().c_str(), 0644), 0);
    start("Update=202419\nLan=EN");
    openFeedback();
    qfdtest::dialogs().queueButton(platform::kIdOk);

    clickSend();

    const auto& shown = qfdtest::dialogs().shown();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text,
              "Failed! Please check your network.\r\nThe mail password in install.ini can be read by other "
              "users: let only the file's owner read the file, or set the environment variable "
              "QFD_FEEDBACK_PASSWORD.");
    EXPECT_EQ(shown[0].style, 16);
    EXPECT_EQ(server.connections(), 0);
    EXPECT_EQ(status(), "");
}

TEST(SendFeedback, ThePasswordOfTheEnvironmentGoesBeforeTheInstallFile) {
    SmtpServerOptions account;
    LoopbackSmtpServer server(account);
    // The environment holds the right password, while the world-readable file holds a different
    // one; the send succeeds, so the environment is read first and the readable file does not
    // block it.
    configure(server.port(), account, true);
    writeInstall({{"feedbackPassword", "an-old-password"}});
    ASSERT_EQ(chmod(installPath().c_str(), 0644), 0);
    start();
    openFeedback();
    qfdtest::dialogs().queueButton(platform::kIdOk);

    clickSend();

    ASSERT_EQ(server.mails().size(), 1u);
    ASSERT_EQ(qfdtest::dialogs().shown().size(), 1u);
    EXPECT_EQ(qfdtest::dialogs().shown()[0].text, "发送成功! 谢谢反馈。");
}

// ---- the password --------------------------------------------------------------------------------------
// Every text the program's windows show.
void collectTexts(const platform::Window& w, std::string& out) {
    // Each text ends in a newline. Every cast is tried on its own, and controls of other kinds add
    // nothing.
    out += w.caption() + "\n";
    for (const auto& c : w.controls()) {
        if (auto* l = dynamic_cast<const platform::Label*>(c.get())) out += l->caption() + "\n";
        if (auto* e = dynamic_cast<const platform::EditBox*>(c.get())) out += e->content() + "\n";
        if (auto* b = dynamic_cast<const platform::Button*>(c.get())) out += b->caption() + "\n";
        if (auto* s = dynamic_cast<const platform::StatusBar*>(c.get()))
            for (int i = 0; i < s->paneCount(); ++i) out += s->text(i) + "\n";
    }
}

// Every file in the program's directory but install.ini, where the owner put it.
std::string writtenFiles() {
    std::string out;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(qfdtest::programDir())) {
        // Only the file name is compared, so a file named install.ini in any subfolder is also
        // skipped.
        if (!entry.is_regular_file() || entry.path().filename() == "install.ini") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        out += bytes.str();
    }
    return out;
}

struct PasswordCase {
    const char* name;
    bool inEnvironment;
    // When false, the server refuses the recipient, so the password is still used to log in but
    // the send fails.
    bool succeeds;
};
void PrintTo(const PasswordCase& c, std::ostream* os) {
    *os << c.name;
}

class Password : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(Password, IsFoundInNothingTheProgramShowsOrWrites) {
    const PasswordCase& c = GetParam();
    SmtpServerOptions account;
    account.password = "S3cret-Feedback-Pw";
    if (!c.succeeds) account.refusedRecipients = {kRecipient};
    LoopbackSmtpServer server(account);
    if (c.inEnvironment) {
        configure(server.port(), account, true);
    } else {
        unsetenv(core::kFeedbackPasswordVariable);
        configure(server.port(), account, false);
        writeInstall({{"feedbackPassword", account.password}});
        // Mode 0600 leaves the file readable by its owner only, so its password is accepted.
        ASSERT_EQ(chmod(installPath().c_str(), 0600), 0);
    }

    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // Output is captured from before the start, so anything printed at startup is searched too.
    platform::Window& w = start();
    openFeedback();
    type(fw::kDescriptionBox, "it crashed");
    qfdtest::dialogs().queueButton(platform::kIdOk);
    clickSend();
    // A saved document, and config.ini, are among the files looked at.
    qfdtest::dialogs().setAnswerUnexpected(true);
    // Answers the Save dialog, so a document file is written into the program directory and
    // searched.
    qfdtest::dialogs().queueText(qfdtest::programDir() + "/saved.qfd");
    qfdtest::ChooseMenuItem(mw::menu::kSave);
    ASSERT_TRUE(platform::FileExists(qfdtest::programDir() + "/saved.qfd"));
    const std::string output =
        ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();

    ASSERT_EQ(server.mails().size(), c.succeeds ? 1u : 0u);
    ASSERT_FALSE(qfdtest::dialogs().shown().empty());
    // The first box's style differs between a successful and a failed send.
    EXPECT_EQ(qfdtest::dialogs().shown()[0].style, c.succeeds ? 64 : 16);

    std::string shown;
    collectTexts(w, shown);
    collectTexts(feedback(), shown);
    for (const auto& d : qfdtest::dialogs().shown())
        shown += d.caption + "\n" + d.text + "\n" + d.initial + "\n";
    std::string mailData;
    for (const auto& mail : server.mails()) mailData += mail.data;

    // Both the plain password and its base64 form are searched for, since SMTP authentication
    // carries credentials base64-encoded.
    for (const std::string& secret :
         {account.password, QByteArray::fromStdString(account.password).toBase64().toStdString()}) {
        EXPECT_EQ(shown.find(secret), std::string::npos) << shown;
        EXPECT_EQ(writtenFiles().find(secret), std::string::npos);
        EXPECT_EQ(output.find(secret), std::string::npos) << output;
        EXPECT_EQ(mailData.find(secret), std::string::npos);
    }
}

INSTANTIATE_TEST_SUITE_P(Sources, Password,
                         ::testing::Values(PasswordCase{"FromTheEnvironment", true, true},
                                           PasswordCase{"FromAnOwnerOnlyInstallFile", false, true},
                                           PasswordCase{"FromTheEnvironmentRefusedMail", true, false}));

} // namespace
