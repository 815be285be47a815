// Sending one mail over SMTP against a loopback server: what arrives (envelope,
// headers, subject, body), log-in and refusals, header injection, UTF-8
// texts, the STARTTLS requirement, time-outs, and the password kept out of
// every error text and output.
#include "platform/smtp.h"

#include "tests/support/loopback_servers.h"
#include "tests/support/test_env.h"

#include <QByteArray>
#include <QDateTime>
#include <QRegularExpression>
#include <QString>
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace {

using platform::SmtpClientSettings;
using platform::SmtpSession;
using qfdtest::LoopbackSmtpServer;
using qfdtest::SmtpServerOptions;

const std::string kRecipient = "feedback@maker.example.com";

// The text of a header made of RFC 2047 B-encoded words; each word must hold
// whole UTF-8 characters.
std::string DecodeWords(const std::string& value) {
    // One whole encoded word, base64 payload only, so a header must consist of nothing but such
    // words.
    static const QRegularExpression word(R"(^=\?UTF-8\?B\?([A-Za-z0-9+/=]*)\?=$)");
    std::string out;
    // Words are separated either by a folded line break ("\r\n" followed by a space) or by a
    // single space.
    for (const QString& chunk : QString::fromStdString(value).split(QRegularExpression("\r\n | "))) {
        const auto match = word.match(chunk);
        EXPECT_TRUE(match.hasMatch()) << chunk.toStdString();
        // The standard for encoded words limits each one to 75 characters.
        EXPECT_LE(chunk.size(), 75) << chunk.toStdString();
        const QByteArray bytes = QByteArray::fromBase64(match.captured(1).toLatin1());
        // If a word ends partway through a multi-byte character, fromUtf8 replaces the broken
        // bytes. The round trip then differs from the bytes.
        EXPECT_EQ(QString::fromUtf8(bytes).toUtf8(), bytes) << "a word splits a character";
        // The decoded bytes are joined with nothing between them, so the separators carry no text
        // of the subject.
        out += bytes.toStdString();
    }
    return out;
}

// Every CR must be followed by LF, and every LF must follow a CR; a lone CR or a lone LF fails at
// its index.
void ExpectOnlyCrLfLineEnds(const std::string& data) {
    for (std::size_t i = 0; i < data.size(); ++i) {
        if (data[i] == '\r') {
            EXPECT_TRUE(i + 1 < data.size() && data[i + 1] == '\n') << "lone CR at " << i;
        }
        if (data[i] == '\n') {
            EXPECT_TRUE(i > 0 && data[i - 1] == '\r') << "lone LF at " << i;
        }
    }
}

// Connects to the server with its own account and sends one mail; the empty
// text on success, else the error of the step that failed.
std::string Send(const LoopbackSmtpServer& server, const SmtpServerOptions& account,
                 const std::string& subject, const std::string& body,
                 const std::string& recipient = kRecipient) {
    // The From/MAIL FROM sender is the account's user name. The result is empty on success, and
    // otherwise it is the text of the step that failed.
    SmtpSession session;
    if (!session.SmtpConnect("127.0.0.1", server.port(), account.user, account.password))
        return session.lastError();
    return session.SmtpSendMail(subject, body, recipient, account.user);
}

// ---- the mail that arrives -------------------------------------------------
struct BodyCase {
    // name labels the case; body is what is sent, and arrives is what the server records as the
    // body.
    const char* name;
    std::string body;
    std::string arrives;
};
void PrintTo(const BodyCase& c, std::ostream* os) {
    *os << c.name;
}

class SmtpBody : public ::testing::TestWithParam<BodyCase> {};

TEST_P(SmtpBody, TheMailArrivesExactly) {
    SmtpServerOptions options;
    LoopbackSmtpServer server(options);
    // Taken before sending, so the Date header can be compared with the real time.
    const auto before = QDateTime::currentDateTime();

    ASSERT_EQ(Send(server, options, "Crash on save (v1.3)", GetParam().body), "");

    const auto mails = server.mails();
    ASSERT_EQ(mails.size(), 1u);
    EXPECT_TRUE(mails[0].accepted);
    // Envelope checks: the sender and the one recipient, and that some AUTH mechanism was used.
    EXPECT_EQ(mails[0].mailFrom, options.user);
    EXPECT_EQ(mails[0].recipients, std::vector<std::string>{kRecipient});
    EXPECT_FALSE(mails[0].authMechanism.empty());
    // The raw DATA must use CRLF throughout, even when the body mixed line ends.
    ExpectOnlyCrLfLineEnds(mails[0].data);

    const qfdtest::MailMessage m = qfdtest::ParseMail(mails[0].data);
    // The mail has exactly these headers in this order, with nothing before, between or after
    // them.
    EXPECT_EQ(m.names(),
              (std::vector<std::string>{"Date", "From", "To", "Subject", "Message-ID", "MIME-Version",
                                        "Content-Type", "Content-Transfer-Encoding"}));
    EXPECT_EQ(m.header("From"), options.user);
    EXPECT_EQ(m.header("To"), kRecipient);
    EXPECT_EQ(m.header("Subject"), "Crash on save (v1.3)");
    EXPECT_EQ(m.header("MIME-Version"), "1.0");
    EXPECT_EQ(m.header("Content-Type"), "text/plain; charset=UTF-8");
    EXPECT_EQ(m.header("Content-Transfer-Encoding"), "8bit");
    // Message-ID must be one bracketed id: a local part with no @, brackets or blanks, then
    // @example.com.
    EXPECT_TRUE(QRegularExpression(R"(^<[^<>@\s]+@example\.com>$)")
                    .match(QString::fromStdString(m.header("Message-ID")))
                    .hasMatch())
        << m.header("Message-ID");

    const std::string date = m.header("Date");
    // Date must read like "Tue, 3 Jun 2025 14:05:09 +0800": day name, day of month, month name,
    // four-digit year, time and numeric zone.
    EXPECT_TRUE(QRegularExpression(R"(^(Mon|Tue|Wed|Thu|Fri|Sat|Sun), \d{1,2} )"
                                   R"((Jan|Feb|Mar|Apr|May|Jun|Jul|Aug|Sep|Oct|Nov|Dec) \d{4} )"
                                   R"(\d{2}:\d{2}:\d{2} [+-]\d{4}$)")
                    .match(QString::fromStdString(date))
                    .hasMatch())
        << date;
    const QDateTime sent = QDateTime::fromString(QString::fromStdString(date), Qt::RFC2822Date);
    ASSERT_TRUE(sent.isValid()) << date;
    // The parsed date must be within a minute of the time taken before sending.
    EXPECT_LE(std::abs(sent.secsTo(before)), 60);

    EXPECT_EQ(m.body, GetParam().arrives);
}

// DotLinesAndMixedLineEnds: the lone LF and the lone CR become CRLF, and a final CRLF is added.
// Lines that start with dots, including a line of one dot, arrive as written and do not end the
// DATA early. An empty body stays empty, and a body that already ends in CRLF gets no second one.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmtpBody,
    ::testing::Values(BodyCase{"DotLinesAndMixedLineEnds",
                               "Line one\r\n.\r\n.leading dot\n..two dots\rafter CR\r\nlast",
                               "Line one\r\n.\r\n.leading dot\r\n..two dots\r\nafter CR\r\nlast\r\n"},
                      BodyCase{"ALoneDotFirst", ".\r\nnext", ".\r\nnext\r\n"},
                      BodyCase{"EmptyBoxes",
                               "\r\n\xE7\x94\xA8\xE6\x88\xB7\xE9\x82\xAE\xE7\xAE\xB1\xEF\xBC\x9A",
                               "\r\n\xE7\x94\xA8\xE6\x88\xB7\xE9\x82\xAE\xE7\xAE\xB1\xEF\xBC\x9A\r\n"},
                      BodyCase{"EndsWithALineBreak", "text\r\n", "text\r\n"}, BodyCase{"Empty", "", ""}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// Two mails over one connection: each gets a fresh Message-ID, and the second body shows that the
// session is still usable after the first mail.
TEST(Smtp, EachMailOfASessionHasItsOwnMessageId) {
    SmtpServerOptions options;
    LoopbackSmtpServer server(options);
    SmtpSession session;
    ASSERT_TRUE(session.SmtpConnect("127.0.0.1", server.port(), options.user, options.password));
    ASSERT_EQ(session.SmtpSendMail("one", "first", kRecipient, options.user), "");
    ASSERT_EQ(session.SmtpSendMail("two", "second", kRecipient, options.user), "");
    const auto mails = server.mails();
    ASSERT_EQ(mails.size(), 2u);
    EXPECT_NE(qfdtest::ParseMail(mails[0].data).header("Message-ID"),
              qfdtest::ParseMail(mails[1].data).header("Message-ID"));
    EXPECT_EQ(qfdtest::ParseMail(mails[1].data).body, "second\r\n");
}

TEST(Smtp, ABodyLineTooLongForSmtpIsSentInBase64) {
    SmtpServerOptions options;
    LoopbackSmtpServer server(options);
    std::string paragraph;
    // 400 three-byte characters make 1,200 bytes, more than the 1,000 octets SMTP allows on one
    // line.
    for (int i = 0; i < 400; ++i) paragraph += "\xE4\xB8\xAD"; // 1,200 bytes on one line
    const std::string body = "short line\r\n" + paragraph + "\nend";

    ASSERT_EQ(Send(server, options, "long", body), "");

    const auto mails = server.mails();
    ASSERT_EQ(mails.size(), 1u);
    const qfdtest::MailMessage m = qfdtest::ParseMail(mails[0].data);
    // The whole body switches to base64 rather than only the long line.
    EXPECT_EQ(m.header("Content-Transfer-Encoding"), "base64");
    std::string encoded;
    std::size_t pos = 0;
    while (pos < m.body.size()) {
        std::size_t end = m.body.find("\r\n", pos);
        // Each base64 line is at most 76 characters; the lines are joined back before decoding.
        EXPECT_LE(end - pos, 76u);
        encoded += m.body.substr(pos, end - pos);
        pos = end + 2;
    }
    // The decoded text has the lone LF turned into CRLF, but no CRLF is added after "end" as it is
    // for 8bit bodies.
    EXPECT_EQ(QByteArray::fromBase64(QByteArray::fromStdString(encoded)).toStdString(),
              "short line\r\n" + paragraph + "\r\nend");
}

// ---- log-in ----------------------------------------------------------------
struct MechanismCase {
    const char* name;
    std::string offered;
    // An empty expected value means the server offered both and either choice passes.
    std::string expected; // empty: PLAIN or LOGIN
};
void PrintTo(const MechanismCase& c, std::ostream* os) {
    *os << c.name;
}

class SmtpLogIn : public ::testing::TestWithParam<MechanismCase> {};

TEST_P(SmtpLogIn, UsesPlainOrLoginAsOffered) {
    SmtpServerOptions options;
    options.authMechanisms = GetParam().offered;
    LoopbackSmtpServer server(options);

    ASSERT_EQ(Send(server, options, "subject", "body"), "");

    const auto mails = server.mails();
    ASSERT_EQ(mails.size(), 1u);
    if (GetParam().expected.empty()) {
        EXPECT_TRUE(mails[0].authMechanism == "PLAIN" || mails[0].authMechanism == "LOGIN")
            << mails[0].authMechanism;
    } else {
        EXPECT_EQ(mails[0].authMechanism, GetParam().expected);
    }
}

// In the last case the challenge mechanisms are listed first, yet PLAIN is chosen.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmtpLogIn,
    ::testing::Values(MechanismCase{"PlainOnly", "PLAIN", "PLAIN"},
                      MechanismCase{"LoginOnly", "LOGIN", "LOGIN"}, MechanismCase{"Both", "PLAIN LOGIN", ""},
                      MechanismCase{"ChallengeMechanismsAreNotUsed", "CRAM-MD5 DIGEST-MD5 PLAIN", "PLAIN"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- failures ----------------------------------------------------------------
struct FailureCase {
    const char* name;
    // server and client adjust the loopback server's options and the session settings before use;
    // null leaves the defaults.
    std::function<void(SmtpServerOptions&)> server;
    std::function<void(SmtpClientSettings&)> client;
    std::string host = "127.0.0.1";
    // The port is looked up at run time; any other value is used as given.
    int port = 0; // 0: the server's port; -1: a closed port
    std::string password = "Pa55-w0rd!";
    // Tells whether SmtpConnect should fail, or SmtpConnect should succeed and SmtpSendMail fail.
    bool failsAtConnect = true;
    // The exact short error text expected from the failing step.
    std::string error;
    bool authSent = true; // whether an AUTH command may reach the server
};
void PrintTo(const FailureCase& c, std::ostream* os) {
    *os << c.name;
}

class SmtpFailure : public ::testing::TestWithParam<FailureCase> {};

TEST_P(SmtpFailure, ReportsAShortReasonWithoutThePassword) {
    const FailureCase& c = GetParam();
    SmtpServerOptions options;
    if (c.server) c.server(options);
    LoopbackSmtpServer server(options);
    SmtpClientSettings settings;
    if (c.client) c.client(settings);
    // 0 becomes the server's port, and -1 becomes a loopback port with nothing listening.
    const int port = c.port == 0 ? server.port() : c.port == -1 ? qfdtest::ClosedLoopbackPort() : c.port;

    ::testing::internal::CaptureStdout();
    ::testing::internal::CaptureStderr();
    // stdout and stderr are being captured from here on, so any print of a secret during connect
    // or send is caught.
    SmtpSession session(settings);
    const auto start = std::chrono::steady_clock::now();
    const bool connected = session.SmtpConnect(c.host, port, options.user, c.password);
    // The mail is sent only after a successful connect; otherwise error stays empty and lastError
    // is checked instead.
    std::string error = connected ? session.SmtpSendMail("subject", "body", kRecipient, options.user) : "";
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const std::string output =
        ::testing::internal::GetCapturedStdout() + ::testing::internal::GetCapturedStderr();

    EXPECT_EQ(connected, !c.failsAtConnect);
    EXPECT_EQ(c.failsAtConnect ? session.lastError() : error, c.error);
    // lastError must hold the same text after a failed send as after a failed connect.
    EXPECT_EQ(session.lastError(), c.error);
    // The time-outs must end a hung exchange well within 4 seconds.
    EXPECT_LT(seconds, 4.0);
    for (const auto& mail : server.mails()) EXPECT_FALSE(mail.accepted);
    // For address errors, missing STARTTLS, or no shared mechanism, no AUTH command may reach the
    // server.
    if (!c.authSent) {
        for (const std::string& command : server.commands())
            EXPECT_NE(command.rfind("AUTH", 0), 0u) << command;
    }

    // The SASL PLAIN payload: an empty authorisation id, NUL, user, NUL, password.
    const std::string plain = std::string(1, '\0') + options.user + '\0' + c.password;
    // The password may leak as itself, as base64 (as LOGIN sends it), or inside the base64 PLAIN
    // payload; none of these may appear.
    for (const std::string& secret :
         std::vector<std::string>{c.password, QByteArray::fromStdString(c.password).toBase64().toStdString(),
                                  QByteArray::fromStdString(plain).toBase64().toStdString()}) {
        EXPECT_EQ(session.lastError().find(secret), std::string::npos);
        EXPECT_EQ(output.find(secret), std::string::npos) << output;
    }
}

const auto kShortTimeOut = [](SmtpClientSettings& s) {
    // 500 ms to connect and 800 ms in all keep the SilentServer case under the 4-second limit.
    s.connectTimeoutMs = 500;
    s.totalTimeoutMs = 800;
};
// Without the exemption, STARTTLS is required even on 127.0.0.1.
const auto kNoLoopbackExemption = [](SmtpClientSettings& s) { s.allowLoopbackWithoutTls = false; };

// Positional fields: name, server, client, host, port, password, failsAtConnect, error, authSent.
// Log-in and address errors fail at connect, and refusals of sender, recipient or data fail at
// send. Port 70000 is above 65535. A host with a path, query or user part is refused before any
// exchange.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmtpFailure,
    ::testing::Values(
        FailureCase{"WrongPassword", nullptr, nullptr, "127.0.0.1", 0, "wrong-Pa55", true,
                    "the server refused the log-in"},
        FailureCase{"NoMechanismInCommon", [](SmtpServerOptions& o) { o.authMechanisms = "CRAM-MD5"; },
                    nullptr, "127.0.0.1", 0, "Pa55-w0rd!", true, "the server refused the log-in", false},
        FailureCase{"RefusedRecipient", [](SmtpServerOptions& o) { o.refusedRecipients = {kRecipient}; },
                    nullptr, "127.0.0.1", 0, "Pa55-w0rd!", false, "the server refused the recipient"},
        FailureCase{"RefusedSender", [](SmtpServerOptions& o) { o.refusedSenders = {o.user}; }, nullptr,
                    "127.0.0.1", 0, "Pa55-w0rd!", false, "the server refused the sender"},
        FailureCase{"RefusedAtTheEndOfTheData",
                    [](SmtpServerOptions& o) { o.endOfDataReply = "554 5.6.0 Message rejected"; }, nullptr,
                    "127.0.0.1", 0, "Pa55-w0rd!", false, "the server refused the mail"},
        FailureCase{"NothingListening", nullptr, nullptr, "127.0.0.1", -1, "Pa55-w0rd!", true,
                    "could not connect"},
        FailureCase{"SilentServer", [](SmtpServerOptions& o) { o.silent = true; }, kShortTimeOut, "127.0.0.1",
                    0, "Pa55-w0rd!", true, "the server did not answer in time"},
        FailureCase{"NoStartTlsOffered", nullptr, kNoLoopbackExemption, "127.0.0.1", 0, "Pa55-w0rd!", true,
                    "the server offers no STARTTLS", false},
        FailureCase{"StartTlsRefused", [](SmtpServerOptions& o) { o.offerStartTls = true; },
                    kNoLoopbackExemption, "127.0.0.1", 0, "Pa55-w0rd!", true, "the server offers no STARTTLS",
                    false},
        FailureCase{"ServerWithAPath", nullptr, nullptr, "127.0.0.1/x?y", 0, "Pa55-w0rd!", true,
                    "the server address is not valid", false},
        FailureCase{"ServerWithAUser", nullptr, nullptr, "user@127.0.0.1", 0, "Pa55-w0rd!", true,
                    "the server address is not valid", false},
        FailureCase{"PortOutOfRange", nullptr, nullptr, "127.0.0.1", 70000, "Pa55-w0rd!", true,
                    "the server address is not valid", false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(Smtp, SendingWithoutAConnectionFails) {
    SmtpServerOptions options;
    LoopbackSmtpServer server(options);
    SmtpSession session;
    // Sending with no connection gives a non-empty error and never opens one.
    EXPECT_FALSE(session.SmtpSendMail("subject", "body", kRecipient, options.user).empty());
    EXPECT_EQ(server.connections(), 0);
}

TEST(Smtp, TheLoopbackExemptionAlsoCoversLocalhost) {
    SmtpServerOptions options;
    // With the default settings, the name "localhost" gets the same exemption from STARTTLS as
    // 127.0.0.1.
    LoopbackSmtpServer server(options); // listens on 127.0.0.1, which localhost reaches
    SmtpSession session;
    ASSERT_TRUE(session.SmtpConnect("localhost", server.port(), options.user, options.password))
        << session.lastError();
    EXPECT_EQ(session.SmtpSendMail("subject", "body", kRecipient, options.user), "");
}

// ---- texts that must not add headers or commands ------------------------------
struct InjectionCase {
    const char* name;
    std::string subject;
    // recipient is sent as given, and the Arrives fields are what the server records.
    std::string recipient;
    std::string subjectArrives;
    std::string recipientArrives;
};
void PrintTo(const InjectionCase& c, std::ostream* os) {
    *os << c.name;
}

class SmtpInjection : public ::testing::TestWithParam<InjectionCase> {};

TEST_P(SmtpInjection, LineBreaksAreRemoved) {
    SmtpServerOptions options;
    LoopbackSmtpServer server(options);

    ASSERT_EQ(Send(server, options, GetParam().subject, "body", GetParam().recipient), "");

    const auto mails = server.mails();
    ASSERT_EQ(mails.size(), 1u);
    // The envelope holds only the one recipient.
    EXPECT_EQ(mails[0].recipients, std::vector<std::string>{GetParam().recipientArrives});
    const qfdtest::MailMessage m = qfdtest::ParseMail(mails[0].data);
    // The header list is unchanged, so no Bcc or X-Injected header was created.
    EXPECT_EQ(m.names(),
              (std::vector<std::string>{"Date", "From", "To", "Subject", "Message-ID", "MIME-Version",
                                        "Content-Type", "Content-Transfer-Encoding"}));
    // CR and LF are dropped, and the text around them is joined with nothing between.
    EXPECT_EQ(m.header("Subject"), GetParam().subjectArrives);
    EXPECT_EQ(m.header("To"), GetParam().recipientArrives);
    EXPECT_EQ(m.body, "body\r\n");
    int rcptCommands = 0;
    // Exactly one RCPT command was sent, so no recipient was smuggled in through the subject.
    for (const std::string& command : server.commands()) rcptCommands += command.rfind("RCPT", 0) == 0;
    EXPECT_EQ(rcptCommands, 1);
}

// Each case uses a different line break: CRLF, lone LF (also at the end), and CR CR LF.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmtpInjection,
    ::testing::Values(InjectionCase{"SubjectWithCrLfBcc", "Hello\r\nBcc: victim@example.net", kRecipient,
                                    "HelloBcc: victim@example.net", kRecipient},
                      InjectionCase{"SubjectWithLfBcc", "Hello\nBcc: victim@example.net\n", kRecipient,
                                    "HelloBcc: victim@example.net", kRecipient},
                      InjectionCase{"SubjectWithCrAndABlankLine", "Hello\r\r\nX-Injected: 1", kRecipient,
                                    "HelloX-Injected: 1", kRecipient}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- addresses -------------------------------------------------------------------
// An address goes into MAIL FROM or RCPT TO, and into From or To, as it is:
// one that could close the brackets, add parameters, a command or a header
// is refused before any connection for the mail.
struct AddressCase {
    const char* name;
    std::string sender;
    std::string recipient;
    std::string error; // empty: the mail goes out
};
void PrintTo(const AddressCase& c, std::ostream* os) {
    *os << c.name;
}

class SmtpAddress : public ::testing::TestWithParam<AddressCase> {};

TEST_P(SmtpAddress, OnlyPlainAddressesReachTheServer) {
    const AddressCase& c = GetParam();
    SmtpServerOptions options;
    LoopbackSmtpServer server(options);
    SmtpSession session;
    ASSERT_TRUE(session.SmtpConnect("127.0.0.1", server.port(), options.user, options.password))
        << session.lastError();
    // Counted after connecting, so sending a bad address can be shown to open no new connection.
    const int connections = server.connections();

    const std::string error = session.SmtpSendMail("subject", "body", c.recipient, c.sender);

    EXPECT_EQ(error, c.error);
    EXPECT_EQ(session.lastError(), c.error);
    const auto mails = server.mails();
    if (c.error.empty()) {
        ASSERT_EQ(mails.size(), 1u);
        EXPECT_EQ(mails[0].mailFrom, c.sender);
        EXPECT_EQ(mails[0].recipients, std::vector<std::string>{c.recipient});
        const qfdtest::MailMessage m = qfdtest::ParseMail(mails[0].data);
        EXPECT_EQ(m.header("From"), c.sender);
        EXPECT_EQ(m.header("To"), c.recipient);
        return;
    }
    EXPECT_TRUE(mails.empty());
    EXPECT_EQ(server.connections(), connections) << "no connection for the mail";
    // The session sends only this one mail, so a refused address means no MAIL or RCPT command at
    // all.
    for (const std::string& command : server.commands()) {
        EXPECT_NE(command.rfind("MAIL", 0), 0u) << command;
        EXPECT_NE(command.rfind("RCPT", 0), 0u) << command;
    }
}

// The default account's user name, used as the plain valid sender.
const std::string kSender = SmtpServerOptions{}.user;
const std::string kBadSender = "the sender address is not valid";
const std::string kBadRecipient = "the recipient address is not valid";

// Plain addresses with dots, plus, dash, apostrophe or underscore pass. An address is refused for
// angle brackets, SMTP parameters, a missing or doubled @, a tab, being empty, CR or LF, a blank,
// full-width space U+3000, DEL, or next-line U+0085.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmtpAddress,
    ::testing::Values(
        AddressCase{"Plain", kSender, kRecipient, ""},
        AddressCase{"DotsPlusDashesAndQuotes", "first.last+qfd@mail-1.example.com", "o'neil_x@example.org",
                    ""},
        AddressCase{"SenderWithParameters", "acct@x.test> SIZE=1 X=<y", kRecipient, kBadSender},
        AddressCase{"SenderInBrackets", "<" + kSender + ">", kRecipient, kBadSender},
        AddressCase{"SenderWithoutAt", "sender.example.com", kRecipient, kBadSender},
        AddressCase{"SenderWithTwoAts", "sender@example.com@example.net", kRecipient, kBadSender},
        AddressCase{"SenderWithATab", "sender\t@example.com", kRecipient, kBadSender},
        AddressCase{"SenderEmpty", "", kRecipient, kBadSender},
        AddressCase{"RecipientWithACommand", kSender, "maker@example.com\r\nRCPT TO:victim@example.net",
                    kBadRecipient},
        AddressCase{"RecipientWithBcc", kSender, "maker@example.com\r\nBcc: victim@example.net",
                    kBadRecipient},
        AddressCase{"RecipientWithALoneLineFeed", kSender, "maker@example.com\nx@example.net", kBadRecipient},
        AddressCase{"RecipientWithABlank", kSender, "maker@example.com victim@example.net", kBadRecipient},
        AddressCase{"RecipientWithAFullWidthBlank", kSender, "maker@example.com\u3000", kBadRecipient},
        AddressCase{"RecipientWithDelete", kSender, "maker\x7f@example.com", kBadRecipient},
        AddressCase{"RecipientWithANextLine", kSender, "maker\u0085@example.com", kBadRecipient},
        AddressCase{"RecipientWithAClosingBracket", kSender, "maker@example.com>", kBadRecipient}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- UTF-8 texts ---------------------------------------------------------------
struct Utf8Case {
    const char* name;
    std::string subject;
};
void PrintTo(const Utf8Case& c, std::ostream* os) {
    *os << c.name;
}

class SmtpUtf8 : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(SmtpUtf8, SubjectAndBodyArriveIntact) {
    SmtpServerOptions options;
    LoopbackSmtpServer server(options);
    const std::string body = "\xE4\xBF\x9D\xE5\xAD\x98\xE6\x97\xB6\xE5\xB4\xA9\xE6\xBA\x83\xE3\x80\x82\r\n"
                             "\xE7\x94\xA8\xE6\x88\xB7\xE9\x82\xAE\xE7\xAE\xB1\xEF\xBC\x9A"
                             "user@example.org";

    ASSERT_EQ(Send(server, options, GetParam().subject, body), "");

    const auto mails = server.mails();
    ASSERT_EQ(mails.size(), 1u);
    const qfdtest::MailMessage m = qfdtest::ParseMail(mails[0].data);
    const std::string raw = m.header("Subject");
    // The raw header may hold only printable ASCII, plus CRLF where it is folded.
    for (unsigned char c : raw) EXPECT_TRUE(c == '\r' || c == '\n' || (c >= 0x20 && c < 0x7F)) << raw;
    // A header line that holds encoded words is at most 76 characters long.
    const QStringList lines = QString::fromStdString(raw).split("\r\n");
    // 9 is the length of "Subject: ", which shares the first line with the value.
    for (qsizetype i = 0; i < lines.size(); ++i) EXPECT_LE(lines[i].size() + (i == 0 ? 9 : 0), 76) << raw;
    // Decoding the words gives the subject back byte for byte.
    EXPECT_EQ(DecodeWords(raw), GetParam().subject);
    // A UTF-8 body with short lines still goes as 8bit; only the subject is encoded.
    EXPECT_EQ(m.header("Content-Transfer-Encoding"), "8bit");
    // The body lacks a final line break, so one CRLF is added.
    EXPECT_EQ(m.body, body + "\r\n");
}

// ASCII text shaped like an encoded word must still be encoded: DecodeWords accepts nothing but
// encoded words, so the literal text cannot pass through as is.
INSTANTIATE_TEST_SUITE_P(
    Cases, SmtpUtf8,
    ::testing::Values(
        Utf8Case{"ShortChinese", "\xE9\x97\xAE\xE9\xA2\x98\xE5\x8F\x8D\xE9\xA6\x88 (v1.3)"},
        // 各项需求的权重计算结果不正确，请检查 (v1.3): several encoded words
        Utf8Case{"LongChinese",
                 "\xE5\x90\x84\xE9\xA1\xB9\xE9\x9C\x80\xE6\xB1\x82\xE7\x9A\x84\xE6\x9D\x83\xE9\x87\x8D"
                 "\xE8\xAE\xA1\xE7\xAE\x97\xE7\xBB\x93\xE6\x9E\x9C\xE4\xB8\x8D\xE6\xAD\xA3\xE7\xA1\xAE"
                 "\xEF\xBC\x8C\xE8\xAF\xB7\xE6\xA3\x80\xE6\x9F\xA5 (v1.3)"},
        // Four-byte characters, so a split in the middle of one would show.
        Utf8Case{"FourByteCharacters", "x" +
                                           [] {
                                               std::string s;
                                               // 30 characters of 4 bytes each, plus the "x", give
                                               // 121 bytes, which spread over several words. The
                                               // leading "x" shifts where word splits fall.
                                               for (int i = 0; i < 30; ++i) s += "\xF0\x9F\x98\x80";
                                               return s;
                                           }()},
        Utf8Case{"AsciiThatLooksEncoded", "=?UTF-8?B?SGk=?= not encoded"}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

} // namespace
