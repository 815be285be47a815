#pragma once
// Small HTTP/1.1 and SMTP servers for the network tests. Each listens on
// 127.0.0.1 on a free port and serves one connection at a time on its own
// thread inside the test process; nothing leaves the machine. They record
// what arrived, so tests assert on the requests and mails the clients sent.

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace qfdtest {

using HeaderList = std::vector<std::pair<std::string, std::string>>;

// A port on 127.0.0.1 on which nothing listens.
int ClosedLoopbackPort();

// ---- HTTP ------------------------------------------------------------------
struct HttpReply {
    int status = 200;
    HeaderList headers;
    std::string body;
    // false: no Content-Length; the body ends when the connection closes.
    bool withContentLength = true;
};

struct HttpRequestRecord {
    std::string method;
    std::string target; // path and query as requested
    HeaderList headers;
};

class LoopbackHttpServer {
public:
    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    int port() const;
    // "http://127.0.0.1:<port>" + path.
    std::string url(const std::string& path) const;

    // The reply for requests of path; other paths get 404.
    void serve(const std::string& path, HttpReply reply);
    // A redirect from path to location (a full URL or a path).
    void redirect(const std::string& path, const std::string& location, int status = 302);
    // While silent, every connection is accepted and its request read, but it
    // is never answered (it stays open until the server stops).
    void setSilent(bool silent);

    std::vector<HttpRequestRecord> requests() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// ---- SMTP ------------------------------------------------------------------
struct SmtpServerOptions {
    std::string user = "sender@example.com";
    std::string password = "Pa55-w0rd!";
    // Mechanisms listed on the EHLO line "AUTH ..."; empty: no AUTH offered.
    std::string authMechanisms = "PLAIN LOGIN";
    // Advertise STARTTLS; the command itself is then refused with 454, since
    // this server cannot speak TLS.
    bool offerStartTls = false;
    // MAIL FROM for these addresses is refused with 553.
    std::vector<std::string> refusedSenders;
    // RCPT TO for these addresses is refused with 550.
    std::vector<std::string> refusedRecipients;
    // The reply to the end of the data ("." line).
    std::string endOfDataReply = "250 2.0.0 Accepted";
    // Accept connections but never send the greeting.
    bool silent = false;
};

struct SmtpReceivedMail {
    std::string authMechanism; // how the session logged in; empty when it did not
    std::string mailFrom;      // the address inside MAIL FROM:<...>
    std::vector<std::string> recipients;
    std::string data; // the message as it arrived, dot-unstuffed, without the final "." line
    bool accepted = false;
};

class LoopbackSmtpServer {
public:
    explicit LoopbackSmtpServer(SmtpServerOptions options = {});
    ~LoopbackSmtpServer();
    LoopbackSmtpServer(const LoopbackSmtpServer&) = delete;
    LoopbackSmtpServer& operator=(const LoopbackSmtpServer&) = delete;

    int port() const;
    // Every mail whose data ended with the "." line.
    std::vector<SmtpReceivedMail> mails() const;
    // Every command line received, of every session, in order (AUTH data included).
    std::vector<std::string> commands() const;
    // How many connections were accepted.
    int connections() const;

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
};

// A mail's data as the SMTP server received it, split into its header fields
// (folded lines joined, their CR LF kept) and its body.
struct MailMessage {
    HeaderList headers;
    std::string body;
    // The field's value, or "<missing name>".
    std::string header(const std::string& name) const;
    std::vector<std::string> names() const;
};
// Fails the running test on a head without its blank line or a line without ": ".
MailMessage ParseMail(const std::string& data);

} // namespace qfdtest
