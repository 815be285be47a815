#pragma once
// Sending one plain-text mail over SMTP with libcurl. The log-in uses AUTH
// PLAIN or LOGIN, whichever the server offers, and only after STARTTLS has
// made the connection private; a server on the loopback address may be used
// without it. The transfers run on a worker thread while the calling thread
// keeps timers and painting going.
//
// libcurl carries a whole mail transaction on one transfer, so SmtpConnect
// checks the server and the account on a connection of its own (greeting,
// STARTTLS, log-in, QUIT) and SmtpSendMail opens a fresh one for the mail.
// The password is never written out: no libcurl trace, and the error texts are
// fixed English phrases chosen by libcurl's result codes.

#include <optional>
#include <string>

namespace platform {

struct SmtpClientSettings {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 10000; // each of the two transfers
    // A server on 127.0.0.1, ::1 or localhost may talk without STARTTLS.
    bool allowLoopbackWithoutTls = true;
};

// The settings a new SmtpSession takes: the defaults above unless a test set others.
SmtpClientSettings CurrentSmtpClientSettings();
// Replaces the settings new sessions take; nullopt restores the defaults.
void SetSmtpClientSettingsForTesting(std::optional<SmtpClientSettings> settings);

// Whether address can stand in MAIL FROM or RCPT TO and in the From or To
// header as it is: exactly one "@", and no "<", ">", blank (also the
// full-width one) or control character, which could end the address early and
// add parameters, commands or header lines.
bool SmtpAddressIsPlain(const std::string& address);

class SmtpSession {
public:
    explicit SmtpSession(SmtpClientSettings settings = CurrentSmtpClientSettings());
    ~SmtpSession();
    SmtpSession(const SmtpSession&) = delete;
    SmtpSession& operator=(const SmtpSession&) = delete;

    // Connects to server:port and logs in; true when that succeeded. On
    // failure lastError() says why.
    bool SmtpConnect(const std::string& server, int port, const std::string& user,
                     const std::string& password);
    // Sends one mail from sender to recipient through the server of the last
    // successful SmtpConnect. The empty text once the server has accepted the
    // whole mail, else a short error text. An address that is not plain
    // (SmtpAddressIsPlain) is refused before anything is sent.
    std::string SmtpSendMail(const std::string& subject, const std::string& body,
                             const std::string& recipient, const std::string& sender);

    // Why the last call failed; empty after a success.
    const std::string& lastError() const { return error_; }

private:
    SmtpClientSettings settings_;
    bool connected_ = false;
    std::string url_;
    bool loopback_ = false;
    std::string user_;
    std::string password_;
    std::string error_;
};

} // namespace platform
