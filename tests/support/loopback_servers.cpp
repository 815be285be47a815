// Loopback HTTP and SMTP servers for the network tests, on POSIX sockets.
#include "tests/support/loopback_servers.h"

#include <gtest/gtest.h>

#include <QByteArray>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>

namespace qfdtest {

namespace {

// Waiting longer than this for a client's next bytes ends the connection.
constexpr int kReadTimeoutMs = 15000;

int listenOnLoopback(int* port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    // SO_REUSEADDR lets the address be bound again while earlier connections on it are still in
    // TIME_WAIT.
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        throw std::runtime_error("bind or listen failed");
    }
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    *port = ntohs(addr.sin_port);
    return fd;
}

// A listening socket and the thread that serves its connections one at a
// time. A pipe wakes the thread when the server stops.
class ServerLoop {
public:
    using Handler = std::function<void(ServerLoop&, int fd)>;

    // The listening socket and the wake pipe must exist before the thread starts, because run()
    // polls both of them from its first iteration.
    explicit ServerLoop(Handler handler) : handler_(std::move(handler)) {
        listen_ = listenOnLoopback(&port_);
        if (::pipe2(wake_, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
        thread_ = std::thread([this] { run(); });
    }
    ~ServerLoop() {
        // stopping_ is set before the wake byte is written, so once poll returns the thread exits
        // instead of accepting. The byte also ends any waitReadable inside a running handler.
        stopping_ = true;
        char c = 'x';
        (void)!::write(wake_[1], &c, 1);
        thread_.join();
        // Parked sockets are closed only after the join, because until then the server thread may
        // still be appending to parked_.
        for (int fd : parked_) ::close(fd);
        ::close(listen_);
        ::close(wake_[0]);
        ::close(wake_[1]);
    }

    int port() const { return port_; }

    // Waits until fd can be read; false when the server stops or the client
    // stays quiet too long.
    bool waitReadable(int fd) {
        pollfd fds[2] = {{fd, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        // A timeout or poll error gives false. So does any event on the wake pipe, even when data
        // is also waiting on fd. POLLHUP or POLLERR on fd count as readable, so recv then reports
        // the close.
        if (::poll(fds, 2, kReadTimeoutMs) <= 0) return false;
        if (fds[1].revents) return false;
        return fds[0].revents != 0;
    }
    // Keeps the connection open, unanswered, until the server stops.
    void park(int fd) { parked_.push_back(fd); }

private:
    // Connections are served one at a time on this thread, so a slow handler delays the next
    // accept. A failed poll, such as one interrupted by a signal, is simply retried.
    void run() {
        for (;;) {
            pollfd fds[2] = {{listen_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0) continue;
            if (fds[1].revents || stopping_) return;
            int fd = ::accept4(listen_, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            // Each send blocks for at most 5 seconds, so a client that stops reading cannot hold
            // the thread indefinitely.
            timeval sendTimeout{5, 0};
            ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &sendTimeout, sizeof sendTimeout);
            // If the handler parked fd, the socket stays open and passes to parked_, which the
            // destructor closes; otherwise it is closed as soon as the handler returns.
            const std::size_t parkedBefore = parked_.size();
            handler_(*this, fd);
            if (parked_.size() == parkedBefore) ::close(fd);
        }
    }

    Handler handler_;
    int listen_ = -1;
    int port_ = 0;
    int wake_[2] = {-1, -1};
    // Atomic because the destructor writes it on the test thread while run() reads it on the
    // server thread.
    std::atomic<bool> stopping_{false};
    // Only the server thread touches this until the destructor has joined it, so it takes no lock.
    std::vector<int> parked_;
    std::thread thread_;
};

// Buffered reading and writing on one accepted connection.
class Connection {
public:
    Connection(ServerLoop& loop, int fd) : loop_(loop), fd_(fd) {}

    // The bytes up to the next CR LF (not included); nullopt when the client
    // closed or went quiet. A lone LF stays part of the line.
    std::optional<std::string> readLine() { return readUntil("\r\n"); }

    // Bytes past the terminator stay in buffer_ for the next call, so lines that arrive together
    // are not lost. Example: with "EHLO a\r\nNOOP\r\n" buffered, the call returns "EHLO a" and
    // keeps "NOOP\r\n". A closed or quiet client gives nullopt even when partial bytes remain.
    std::optional<std::string> readUntil(const std::string& terminator) {
        for (;;) {
            std::size_t at = buffer_.find(terminator);
            if (at != std::string::npos) {
                std::string line = buffer_.substr(0, at);
                buffer_.erase(0, at + terminator.size());
                return line;
            }
            if (!loop_.waitReadable(fd_)) return std::nullopt;
            char chunk[4096];
            ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
            if (n <= 0) return std::nullopt;
            buffer_.append(chunk, static_cast<std::size_t>(n));
        }
    }

    // Loops because send may write fewer bytes than asked. MSG_NOSIGNAL makes writing to a closed
    // peer return an error instead of raising SIGPIPE. Returns false on any error or on the send
    // timeout.
    bool send(const std::string& bytes) {
        std::size_t sent = 0;
        while (sent < bytes.size()) {
            ssize_t n = ::send(fd_, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
            if (n <= 0) return false;
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

private:
    ServerLoop& loop_;
    int fd_;
    std::string buffer_;
};

std::string lower(std::string s) {
    // The cast to unsigned char keeps std::tolower defined for bytes above 127.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

bool startsWithNoCase(const std::string& text, const std::string& prefix) {
    return text.size() >= prefix.size() && lower(text.substr(0, prefix.size())) == lower(prefix);
}

// Strips only spaces and tabs; an all-blank string gives an empty string.
std::string trim(const std::string& s) {
    std::size_t b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    std::size_t e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

// Codes that are not listed get the generic phrase "Status"; only the number in the status line
// carries meaning for the client.
std::string reasonPhrase(int status) {
    switch (status) {
    case 200:
        return "OK";
    case 301:
        return "Moved Permanently";
    case 302:
        return "Found";
    case 303:
        return "See Other";
    case 307:
        return "Temporary Redirect";
    case 404:
        return "Not Found";
    case 500:
        return "Internal Server Error";
    default:
        return "Status";
    }
}

std::string fromBase64(const std::string& text) {
    return QByteArray::fromBase64(QByteArray::fromStdString(text)).toStdString();
}

// The address between < and > of "MAIL FROM:<a>" or "RCPT TO:<a>", parameters ignored.
std::string angleAddress(const std::string& argument) {
    // Example: "MAIL FROM:<a@x> SIZE=10" arrives here as "<a@x> SIZE=10" and gives "a@x". The
    // search for '>' starts at '<', so an earlier '>' is ignored. Without both brackets the whole
    // argument is returned trimmed.
    std::size_t open = argument.find('<');
    std::size_t close = argument.find('>', open == std::string::npos ? 0 : open);
    if (open == std::string::npos || close == std::string::npos) return trim(argument);
    return argument.substr(open + 1, close - open - 1);
}

} // namespace

// Returns the number of a loopback port whose listener has just been closed, so nothing listens
// there when the call returns.
int ClosedLoopbackPort() {
    int port = 0;
    int fd = listenOnLoopback(&port);
    ::close(fd);
    return port;
}

// ---- HTTP ------------------------------------------------------------------
struct LoopbackHttpServer::Impl {
    // Guards replies, silent and requests, which the test thread sets or reads while the server
    // thread handles connections.
    mutable std::mutex mutex;
    std::map<std::string, HttpReply> replies;
    bool silent = false;
    std::vector<HttpRequestRecord> requests;
    std::unique_ptr<ServerLoop> loop;

    // Only the header block is read; any request body is left unread. The request line is split at
    // its first two spaces, so "GET /a HTTP/1.1" gives method GET and target /a. Header lines
    // without a colon are dropped, and values are trimmed.
    void handle(ServerLoop& server, int fd) {
        Connection conn(server, fd);
        std::optional<std::string> head = conn.readUntil("\r\n\r\n");
        if (!head) return;
        HttpRequestRecord request;
        std::size_t lineEnd = head->find("\r\n");
        std::string requestLine = head->substr(0, lineEnd);
        std::size_t sp1 = requestLine.find(' ');
        std::size_t sp2 = requestLine.find(' ', sp1 == std::string::npos ? 0 : sp1 + 1);
        if (sp1 != std::string::npos) {
            request.method = requestLine.substr(0, sp1);
            request.target =
                requestLine.substr(sp1 + 1, sp2 == std::string::npos ? std::string::npos : sp2 - sp1 - 1);
        }
        // Parsing starts just after the request line. When the head holds only that line, pos
        // starts at the end and no headers are parsed.
        std::size_t pos = lineEnd == std::string::npos ? head->size() : lineEnd + 2;
        while (pos < head->size()) {
            std::size_t end = head->find("\r\n", pos);
            if (end == std::string::npos) end = head->size();
            std::string line = head->substr(pos, end - pos);
            std::size_t colon = line.find(':');
            if (colon != std::string::npos)
                request.headers.emplace_back(line.substr(0, colon), trim(line.substr(colon + 1)));
            pos = end + 2;
        }

        HttpReply reply;
        bool quiet = false;
        {
            // The request is recorded before the reply is chosen, so requests made while silent
            // still show up in requests().
            std::lock_guard<std::mutex> lock(mutex);
            requests.push_back(request);
            quiet = silent;
            // Targets are matched exactly, query string included; an unmatched target gets a plain
            // 404.
            auto it = replies.find(request.target);
            if (it != replies.end())
                reply = it->second;
            else
                reply = HttpReply{404, {{"Content-Type", "text/plain"}}, "not found"};
        }
        // In silent mode the connection is parked with no reply, so the client waits until its own
        // timeout or until the server stops.
        if (quiet) {
            server.park(fd);
            return;
        }
        std::string out =
            "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonPhrase(reply.status) + "\r\n";
        for (const auto& [name, value] : reply.headers) out += name + ": " + value + "\r\n";
        // Content-Length is added only when withContentLength is set; otherwise the body ends
        // where the server closes, as Connection: close announces.
        if (reply.withContentLength) out += "Content-Length: " + std::to_string(reply.body.size()) + "\r\n";
        out += "Connection: close\r\n\r\n";
        if (conn.send(out)) conn.send(reply.body);
        ::shutdown(fd, SHUT_WR);
    }
};

// The handler keeps a raw Impl pointer. It stays valid while the thread runs because the loop
// lives inside Impl and is reset before Impl is freed.
LoopbackHttpServer::LoopbackHttpServer() : impl_(std::make_unique<Impl>()) {
    impl_->loop =
        std::make_unique<ServerLoop>([impl = impl_.get()](ServerLoop& s, int fd) { impl->handle(s, fd); });
}

// Stops and joins the server thread before Impl and its recorded requests are destroyed.
LoopbackHttpServer::~LoopbackHttpServer() {
    impl_->loop.reset();
}

int LoopbackHttpServer::port() const {
    return impl_->loop->port();
}

std::string LoopbackHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port()) + path;
}

void LoopbackHttpServer::serve(const std::string& path, HttpReply reply) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->replies[path] = std::move(reply);
}

// A redirect is a reply carrying only a Location header and an empty body; the location is sent
// exactly as given.
void LoopbackHttpServer::redirect(const std::string& path, const std::string& location, int status) {
    serve(path, HttpReply{status, {{"Location", location}}, ""});
}

// Affects only connections handled after the call.
void LoopbackHttpServer::setSilent(bool silent) {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    impl_->silent = silent;
}

// Returns a copy taken under the lock, so the server thread can keep appending while the test
// reads.
std::vector<HttpRequestRecord> LoopbackHttpServer::requests() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->requests;
}

// ---- SMTP ------------------------------------------------------------------
struct LoopbackSmtpServer::Impl {
    // Options are set before the loop starts and only read afterwards, so they are read without
    // the lock.
    SmtpServerOptions options;
    mutable std::mutex mutex;
    std::vector<SmtpReceivedMail> mails;
    std::vector<std::string> commands;
    // Counts every accepted connection, silent ones included.
    int connections = 0;
    std::unique_ptr<ServerLoop> loop;

    // Every line read through here is recorded, AUTH responses included. DATA lines are read
    // directly by readLine and are not recorded.
    std::optional<std::string> command(Connection& conn) {
        std::optional<std::string> line = conn.readLine();
        if (line) {
            std::lock_guard<std::mutex> lock(mutex);
            commands.push_back(*line);
        }
        return line;
    }

    bool credentialsMatch(const std::string& user, const std::string& password) const {
        return user == options.user && password == options.password;
    }

    // Whole-word match in the space-separated list: with "PLAIN LOGIN", "LOGIN" matches but "LOG"
    // does not, thanks to the padding spaces.
    bool offers(const std::string& mechanism) const {
        std::string list = " " + options.authMechanisms + " ";
        return list.find(" " + mechanism + " ") != std::string::npos;
    }

    // AUTH PLAIN or LOGIN, with or without an initial response; true when the
    // client logged in. Replies are sent here.
    bool authenticate(Connection& conn, const std::string& argument) {
        // Only PLAIN and LOGIN, in any case, are recognised. A recognised mechanism that the
        // options do not list gets the same 504 reply.
        std::size_t sp = argument.find(' ');
        const std::string mechanism = lower(argument.substr(0, sp)) == "plain"   ? "PLAIN"
                                      : lower(argument.substr(0, sp)) == "login" ? "LOGIN"
                                                                                 : "";
        std::string initial = sp == std::string::npos ? "" : trim(argument.substr(sp + 1));
        if (mechanism.empty() || !offers(mechanism)) {
            conn.send("504 5.5.4 Unrecognized authentication type\r\n");
            return false;
        }
        // Sends a 334 challenge and reads one line. A client that answers "*" cancels, and the
        // cancel is handled like a lost connection.
        auto response = [&](const std::string& challenge) -> std::optional<std::string> {
            if (!conn.send("334 " + challenge + "\r\n")) return std::nullopt;
            std::optional<std::string> line = command(conn);
            if (!line || *line == "*") return std::nullopt;
            return line;
        };
        bool ok = false;
        if (mechanism == "PLAIN") {
            // A response given after the mechanism name skips the challenge; PLAIN's challenge is
            // empty.
            std::optional<std::string> encoded =
                initial.empty() ? response("") : std::optional<std::string>(initial);
            if (!encoded) {
                conn.send("501 5.7.0 Authentication cancelled\r\n");
                return false;
            }
            // authorisation identity \0 user \0 password
            std::string decoded = fromBase64(*encoded);
            // Example: a value that decodes to "\0u\0p" gives user u and password p. Fewer than
            // two NUL bytes leaves ok false, which sends 535.
            std::size_t first = decoded.find('\0');
            std::size_t second = first == std::string::npos ? first : decoded.find('\0', first + 1);
            if (second != std::string::npos)
                ok = credentialsMatch(decoded.substr(first + 1, second - first - 1),
                                      decoded.substr(second + 1));
        } else {
            // In LOGIN an initial response stands for the user name, so only the password is then
            // asked for. Both answers are base64-decoded before they are compared.
            std::optional<std::string> user =
                initial.empty() ? response("VXNlcm5hbWU6") : std::optional<std::string>(initial);
            std::optional<std::string> password = user ? response("UGFzc3dvcmQ6") : std::nullopt;
            if (!password) {
                conn.send("501 5.7.0 Authentication cancelled\r\n");
                return false;
            }
            ok = credentialsMatch(fromBase64(*user), fromBase64(*password));
        }
        conn.send(ok ? "235 2.7.0 Authentication successful\r\n"
                     : "535 5.7.8 Authentication credentials invalid\r\n");
        return ok;
    }

    // The connection is counted before the silent check, so tests see it either way.
    // Per-connection state is loggedInWith, the current mail and inMail. One connection can send
    // several mails, and each is stored when its DATA completes.
    void handle(ServerLoop& server, int fd) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            ++connections;
        }
        if (options.silent) {
            server.park(fd);
            return;
        }
        Connection conn(server, fd);
        if (!conn.send("220 127.0.0.1 ESMTP loopback test server\r\n")) return;
        std::string loggedInWith;
        SmtpReceivedMail mail;
        bool inMail = false;
        // Configuring any mechanism makes login mandatory before MAIL.
        const bool authRequired = !options.authMechanisms.empty();
        while (std::optional<std::string> line = command(conn)) {
            std::size_t sp = line->find(' ');
            // Verbs are lowercased, so commands match in any case.
            const std::string verb = lower(line->substr(0, sp));
            const std::string argument = sp == std::string::npos ? "" : line->substr(sp + 1);
            std::string reply;
            if (verb == "ehlo") {
                std::vector<std::string> lines = {"127.0.0.1 greets " + argument, "8BITMIME"};
                if (options.offerStartTls) lines.push_back("STARTTLS");
                if (!options.authMechanisms.empty()) lines.push_back("AUTH " + options.authMechanisms);
                for (std::size_t i = 0; i < lines.size(); ++i)
                    reply += (i + 1 < lines.size() ? "250-" : "250 ") + lines[i] + "\r\n";
            } else if (verb == "helo") {
                reply = "250 127.0.0.1\r\n";
            } else if (verb == "starttls") {
                // STARTTLS is always refused with 454, even when it is offered.
                reply = "454 4.7.0 TLS not available\r\n";
            } else if (verb == "auth") {
                if (!loggedInWith.empty()) {
                    reply = "503 5.5.1 Already authenticated\r\n";
                } else {
                    if (authenticate(conn, argument))
                        loggedInWith = lower(argument.substr(0, argument.find(' ')));
                    // authenticate has already sent its own replies, so the shared send below is
                    // skipped. On success, loggedInWith holds the mechanism word in lower case.
                    continue;
                }
            } else if (verb == "mail" && startsWithNoCase(argument, "FROM:")) {
                const std::string from = angleAddress(argument.substr(5));
                const auto& refused = options.refusedSenders;
                if (authRequired && loggedInWith.empty()) {
                    reply = "530 5.7.0 Authentication required\r\n";
                } else if (std::find(refused.begin(), refused.end(), from) != refused.end()) {
                    reply = "553 5.7.1 Sender address rejected\r\n";
                } else {
                    // A new MAIL discards the recipients and data of any unfinished earlier
                    // transaction.
                    mail = SmtpReceivedMail{};
                    mail.authMechanism = loggedInWith == "plain"   ? "PLAIN"
                                         : loggedInWith == "login" ? "LOGIN"
                                                                   : "";
                    mail.mailFrom = from;
                    inMail = true;
                    reply = "250 2.1.0 OK\r\n";
                }
            } else if (verb == "rcpt" && startsWithNoCase(argument, "TO:")) {
                const std::string to = angleAddress(argument.substr(3));
                const auto& refused = options.refusedRecipients;
                if (!inMail) {
                    reply = "503 5.5.1 MAIL first\r\n";
                } else if (std::find(refused.begin(), refused.end(), to) != refused.end()) {
                    reply = "550 5.1.1 No such user\r\n";
                } else {
                    mail.recipients.push_back(to);
                    reply = "250 2.1.5 OK\r\n";
                }
            } else if (verb == "data") {
                // DATA needs an open transaction with at least one accepted recipient.
                if (!inMail || mail.recipients.empty()) {
                    reply = "503 5.5.1 RCPT first\r\n";
                } else {
                    if (!conn.send("354 End data with <CR><LF>.<CR><LF>\r\n")) return;
                    bool ended = false;
                    // Lines up to a lone "." form the message. One leading dot is removed, so
                    // "..x" is stored as ".x", and each line gets its CR LF back.
                    while (std::optional<std::string> dataLine = conn.readLine()) {
                        if (*dataLine == ".") {
                            ended = true;
                            break;
                        }
                        mail.data +=
                            (dataLine->rfind(".", 0) == 0 ? dataLine->substr(1) : *dataLine) + "\r\n";
                    }
                    // A connection lost before the final dot records no mail.
                    if (!ended) return;
                    // accepted is true only when the configured reply starts with "2", but the
                    // mail is recorded either way.
                    mail.accepted = options.endOfDataReply.rfind("2", 0) == 0;
                    {
                        std::lock_guard<std::mutex> lock(mutex);
                        mails.push_back(mail);
                    }
                    inMail = false;
                    reply = options.endOfDataReply + "\r\n";
                }
            } else if (verb == "rset") {
                // RSET only closes the transaction; the next MAIL clears the old recipients and
                // data.
                inMail = false;
                reply = "250 2.0.0 OK\r\n";
            } else if (verb == "noop") {
                reply = "250 2.0.0 OK\r\n";
            } else if (verb == "quit") {
                conn.send("221 2.0.0 Bye\r\n");
                return;
            } else {
                reply = "502 5.5.2 Command not recognized\r\n";
            }
            // A failed send ends the connection.
            if (!conn.send(reply)) return;
        }
    }
};

LoopbackSmtpServer::LoopbackSmtpServer(SmtpServerOptions options) : impl_(std::make_unique<Impl>()) {
    impl_->options = std::move(options);
    impl_->loop =
        std::make_unique<ServerLoop>([impl = impl_.get()](ServerLoop& s, int fd) { impl->handle(s, fd); });
}

LoopbackSmtpServer::~LoopbackSmtpServer() {
    impl_->loop.reset();
}

int LoopbackSmtpServer::port() const {
    return impl_->loop->port();
}

std::vector<SmtpReceivedMail> LoopbackSmtpServer::mails() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->mails;
}

std::vector<std::string> LoopbackSmtpServer::commands() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->commands;
}

int LoopbackSmtpServer::connections() const {
    std::lock_guard<std::mutex> lock(impl_->mutex);
    return impl_->connections;
}

// Returns the first header whose name matches exactly, case included. A missing header yields
// "<missing Name>", so comparisons against it fail visibly.
std::string MailMessage::header(const std::string& name) const {
    for (const auto& [n, v] : headers)
        if (n == name) return v;
    return "<missing " + name + ">";
}

std::vector<std::string> MailMessage::names() const {
    std::vector<std::string> out;
    for (const auto& h : headers) out.push_back(h.first);
    return out;
}

// Splits at the first blank line. A missing blank line is an expectation failure and returns an
// empty message.
MailMessage ParseMail(const std::string& data) {
    MailMessage m;
    const std::size_t split = data.find("\r\n\r\n");
    EXPECT_NE(split, std::string::npos) << data;
    if (split == std::string::npos) return m;
    // The head keeps its final CR LF, so every header line, the last included, ends with one and
    // the loop below finds it.
    const std::string head = data.substr(0, split + 2);
    m.body = data.substr(split + 4);
    std::size_t pos = 0;
    while (pos < head.size()) {
        const std::size_t end = head.find("\r\n", pos);
        const std::string line = head.substr(pos, end - pos);
        pos = end + 2;
        // A line starting with space or tab continues the previous header and is appended after a
        // CR LF, so folded values keep their folding.
        if (!line.empty() && (line[0] == ' ' || line[0] == '\t') && !m.headers.empty()) {
            m.headers.back().second += "\r\n" + line;
            continue;
        }
        // Header separators must be ": " with the space. Without one, the expectation fails and
        // the whole line becomes a name with an empty value.
        const std::size_t colon = line.find(": ");
        EXPECT_NE(colon, std::string::npos) << line;
        m.headers.emplace_back(line.substr(0, colon),
                               colon == std::string::npos ? "" : line.substr(colon + 2));
    }
    return m;
}

} // namespace qfdtest
