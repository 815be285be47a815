// SMTP client over libcurl: one plain-text UTF-8 mail per SmtpSendMail.
#include "platform/smtp.h"

#include "platform/curl_library.h"
#include "platform/net_worker.h"

#include <QByteArray>
#include <QDateTime>
#include <QLocale>
#include <QUuid>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>

namespace platform {

namespace {
// Empty until SetSmtpClientSettingsForTesting stores settings; while it is empty,
// CurrentSmtpClientSettings hands out default-constructed settings.
std::optional<SmtpClientSettings> g_testSettings;

// SMTP allows 998 bytes per line; a longer body line is sent in base64.
constexpr std::size_t kMaxLineBytes = 998;
// Input bytes per encoded word: 39 bytes give 52 base64 characters, so even
// the first line, "Subject: " and one word, stays within the 76 characters
// that RFC 2047 allows.
constexpr std::size_t kEncodedWordBytes = 39;

// Drops every CR and LF rather than replacing them, so "Hi\r\nthere" becomes "Hithere";
// SmtpSendMail runs the subject through it so the Subject header stays one logical line.
std::string withoutLineBreaks(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text)
        if (c != '\r' && c != '\n') out += c;
    return out;
}

bool isLoopbackHost(const std::string& host) {
    std::string h = host;
    std::transform(h.begin(), h.end(), h.begin(), [](unsigned char c) { return std::tolower(c); });
    return h == "127.0.0.1" || h == "::1" || h == "[::1]" || h == "localhost";
}

// The host part of the server's URL: a host name, an IPv4 address or an IPv6
// address (put in brackets); nullopt for anything else, so the setting cannot
// add a path, a user or another port to the URL.
std::optional<std::string> urlHost(const std::string& server) {
    if (server.empty()) return std::nullopt;
    std::string bare = server;
    // Brackets are stripped only when something is between them, so "[]" keeps its brackets and is
    // then refused by the character checks.
    if (bare.size() > 2 && bare.front() == '[' && bare.back() == ']') bare = bare.substr(1, bare.size() - 2);
    // A colon marks an IPv6 address, which may hold only hex digits, colons and dots; both "::1"
    // and "[::1]" come out as "[::1]".
    if (bare.find(':') != std::string::npos) {
        for (unsigned char c : bare)
            if (!std::isxdigit(c) && c != ':' && c != '.') return std::nullopt;
        return "[" + bare + "]";
    }
    // Checks the original text, so a bracketed value without a colon is refused at its '['.
    for (unsigned char c : server)
        if (!std::isalnum(c) && c != '.' && c != '-' && c != '_') return std::nullopt;
    return server;
}

// Only printable ASCII counts as plain; the 900-byte cap keeps "Subject: " plus the text well
// under the 998-byte line limit.
bool isPlainHeaderText(const std::string& text) {
    for (unsigned char c : text)
        if (c < 0x20 || c > 0x7E) return false;
    // "=?" would read as the start of an encoded word.
    return text.find("=?") == std::string::npos && text.size() <= 900;
}

std::string base64(const std::string& bytes) {
    return QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())).toBase64().toStdString();
}

// Subject header value: as it is when plain ASCII, else RFC 2047 encoded
// words that never split a UTF-8 character, folded one word per line.
std::string encodedSubject(const std::string& subject) {
    // An empty subject is plain and comes back empty.
    if (isPlainHeaderText(subject)) return subject;
    std::string out;
    std::size_t pos = 0;
    while (pos < subject.size()) {
        // Each word takes up to 39 bytes, then backs up while the byte at the cut is a UTF-8
        // continuation byte (10xxxxxx). With two-byte characters from offset 0, byte 39 is the
        // second half of a character, so the cut moves to 38 and the word holds 19 whole
        // characters. The end > pos + 1 guard still moves at least one byte forward.
        std::size_t end = std::min(subject.size(), pos + kEncodedWordBytes);
        while (end < subject.size() && end > pos + 1 &&
               (static_cast<unsigned char>(subject[end]) & 0xC0) == 0x80)
            --end;
        // Each further word starts on a new line with a leading space, the header continuation
        // form.
        if (!out.empty()) out += "\r\n ";
        out += "=?UTF-8?B?" + base64(subject.substr(pos, end - pos)) + "?=";
        pos = end;
    }
    return out;
}

// The body with every line end (CR LF, lone CR, lone LF) made CR LF.
std::string crlfLines(const std::string& body) {
    std::string out;
    out.reserve(body.size() + body.size() / 16);
    for (std::size_t i = 0; i < body.size(); ++i) {
        char c = body[i];
        // A CR directly followed by LF counts as one break, so "a\r\rb\n" becomes
        // "a\r\n\r\nb\r\n".
        if (c == '\r') {
            out += "\r\n";
            if (i + 1 < body.size() && body[i + 1] == '\n') ++i;
        } else if (c == '\n') {
            out += "\r\n";
        } else {
            out += c;
        }
    }
    return out;
}

// Measures each line without its CR LF, including the last one, which has none: 998 bytes pass,
// 999 return true.
bool hasLongLine(const std::string& crlfText) {
    std::size_t start = 0;
    for (;;) {
        std::size_t end = crlfText.find("\r\n", start);
        std::size_t len = (end == std::string::npos ? crlfText.size() : end) - start;
        if (len > kMaxLineBytes) return true;
        if (end == std::string::npos) return false;
        start = end + 2;
    }
}

// Takes the text after the last '@', with one trailing '>' removed; an empty result or any
// character other than a letter, digit, dot or hyphen gives "localhost".
std::string messageIdDomain(const std::string& sender) {
    std::size_t at = sender.rfind('@');
    std::string domain = at == std::string::npos ? std::string() : sender.substr(at + 1);
    if (!domain.empty() && domain.back() == '>') domain.pop_back();
    bool ok = !domain.empty();
    for (unsigned char c : domain)
        if (!std::isalnum(c) && c != '.' && c != '-') ok = false;
    return ok ? domain : "localhost";
}

// "Tue, 09 Jan 2024 08:05:03 +0800", with English names whatever the locale.
std::string rfc5322Date(const QDateTime& now) {
    // offsetFromUtc is in seconds; -19800 s becomes -330 min, magnitude 330, so the zone is "-" +
    // "05" + "30" = "-0530".
    const int offset = now.offsetFromUtc() / 60;
    const int magnitude = offset < 0 ? -offset : offset;
    auto twoDigits = [](int n) { return std::string{char('0' + n / 10 % 10), char('0' + n % 10)}; };
    const std::string zone = (offset < 0 ? "-" : "+") + twoDigits(magnitude / 60) + twoDigits(magnitude % 60);
    // The C locale keeps the day and month names English whatever the user's locale is.
    return QLocale::c().toString(now, QStringLiteral("ddd, dd MMM yyyy hh:mm:ss ")).toStdString() + zone;
}

std::string composeMessage(const std::string& subject, const std::string& body, const std::string& recipient,
                           const std::string& sender) {
    // Line ends are normalised first, so the length check sees the lines exactly as they will be
    // sent.
    const std::string text = crlfLines(body);
    const bool longLines = hasLongLine(text);
    const std::string id = QUuid::createUuid().toString(QUuid::WithoutBraces).toStdString();

    std::string m;
    m += "Date: " + rfc5322Date(QDateTime::currentDateTime()) + "\r\n";
    m += "From: " + sender + "\r\n";
    m += "To: " + recipient + "\r\n";
    m += "Subject: " + encodedSubject(subject) + "\r\n";
    m += "Message-ID: <" + id + "@" + messageIdDomain(sender) + ">\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: text/plain; charset=UTF-8\r\n";
    m += std::string("Content-Transfer-Encoding: ") + (longLines ? "base64" : "8bit") + "\r\n";
    m += "\r\n";
    if (longLines) {
        const std::string encoded = base64(text);
        // The base64 text is cut into lines of at most 76 characters, each ending in CR LF.
        for (std::size_t i = 0; i < encoded.size(); i += 76) m += encoded.substr(i, 76) + "\r\n";
    } else {
        m += text;
        // A body already ending in CR LF gets no second break; an empty body adds nothing after
        // the blank line.
        const bool endsWithLineBreak = text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0;
        if (!text.empty() && !endsWithLineBreak) m += "\r\n";
    }
    return m;
}

// The read cursor for one upload: message points at the composed mail, which the caller keeps
// alive, and offset counts the bytes handed to libcurl so far. Afterwards offset equal to the size
// means libcurl read the whole mail.
struct Upload {
    const std::string* message = nullptr;
    std::size_t offset = 0;
};

// Copies as much of the rest of the message as fits in libcurl's buffer and advances the offset;
// once everything is handed over it returns 0, which libcurl takes as the end of the upload.
size_t readMessage(char* buffer, size_t size, size_t count, void* user) {
    auto* upload = static_cast<Upload*>(user);
    const size_t n = std::min(size * count, upload->message->size() - upload->offset);
    std::memcpy(buffer, upload->message->data() + upload->offset, n);
    upload->offset += n;
    return n;
}

// A short English text for a failed transfer. libcurl's own error message is
// looked at only to tell which envelope command the server refused; it is
// never shown.
std::string errorText(CURLcode code, const char* detail, bool wholeMailSent, long lastReply) {
    // An error reply after the whole mail went out is the server's refusal of it.
    if (wholeMailSent && lastReply >= 400) return "the server refused the mail";
    // Compares the start of libcurl's error buffer with a prefix; the buffer is zero-filled before
    // the transfer, so if libcurl wrote nothing, no prefix matches.
    auto detailStarts = [&](const char* prefix) {
        return std::strncmp(detail, prefix, std::strlen(prefix)) == 0;
    };
    switch (code) {
    case CURLE_UNSUPPORTED_PROTOCOL:
    case CURLE_URL_MALFORMAT:
        return "the server address is not valid";
    case CURLE_COULDNT_RESOLVE_HOST:
        return "could not find the server";
    case CURLE_COULDNT_CONNECT:
        return "could not connect";
    case CURLE_OPERATION_TIMEDOUT:
        return "the server did not answer in time";
    case CURLE_USE_SSL_FAILED:
        return "the server offers no STARTTLS";
    case CURLE_SSL_CONNECT_ERROR:
        return "the secure connection failed";
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CACERT_BADFILE:
        return "the server's certificate was not accepted";
    case CURLE_LOGIN_DENIED:
        return "the server refused the log-in";
    case CURLE_REMOTE_ACCESS_DENIED:
        return "the server refused the connection";
    case CURLE_WEIRD_SERVER_REPLY:
        return "the server gave an unexpected answer";
    case CURLE_GOT_NOTHING:
        return "the server closed the connection";
    case CURLE_SEND_ERROR:
        // For a failed send, the error text tells which envelope command the server turned down.
        if (detailStarts("MAIL failed")) return "the server refused the sender";
        if (detailStarts("RCPT failed")) return "the server refused the recipient";
        if (detailStarts("DATA failed")) return "the server refused the mail";
        return "the connection broke off";
    case CURLE_RECV_ERROR:
        return "the connection broke off";
    default:
        return "the mail could not be sent";
    }
}

using CurlHandle = std::unique_ptr<CURL, decltype(&curl::easy_cleanup)>;
} // namespace

// Walks the bytes one at a time. next and third read as 0 past the end, so the look-ahead never
// leaves the string. Exactly one '@' is needed: an empty string, "ab" and "a@b@c" all fail.
bool SmtpAddressIsPlain(const std::string& address) {
    int ats = 0;
    for (std::size_t i = 0; i < address.size(); ++i) {
        const auto c = static_cast<unsigned char>(address[i]);
        const auto next = i + 1 < address.size() ? static_cast<unsigned char>(address[i + 1]) : 0;
        const auto third = i + 2 < address.size() ? static_cast<unsigned char>(address[i + 2]) : 0;
        if (c <= 0x20 || c == 0x7F || c == '<' || c == '>') return false;
        // U+0080 to U+009F, the control characters beyond ASCII, and U+3000.
        if (c == 0xC2 && next >= 0x80 && next <= 0x9F) return false;
        if (c == 0xE3 && next == 0x80 && third == 0x80) return false;
        ats += c == '@';
    }
    return ats == 1;
}

SmtpClientSettings CurrentSmtpClientSettings() {
    // Returns a copy, so a session keeps its settings even if a test changes them later.
    return g_testSettings ? *g_testSettings : SmtpClientSettings{};
}

void SetSmtpClientSettingsForTesting(std::optional<SmtpClientSettings> settings) {
    g_testSettings = settings;
}

SmtpSession::SmtpSession(SmtpClientSettings settings) : settings_(settings) {}

SmtpSession::~SmtpSession() {
    // Overwrites the stored password with zeros before the string's memory is released.
    std::fill(password_.begin(), password_.end(), '\0');
}

namespace {
// The options both transfers share: server, log-in, TLS, time-outs.
CURLcode setCommonOptions(CURL* h, const std::string& url, bool requireTls, const std::string& user,
                          const std::string& password, const SmtpClientSettings& settings, char* errors) {
    // libcurl copies string options, but the error buffer is written during easy_perform, so it
    // must stay valid until then. Only the result of the last setopt is returned.
    curl::easy_setopt(h, CURLOPT_URL, url.c_str());
    curl::easy_setopt(h, CURLOPT_PROTOCOLS_STR, "smtp");
    curl::easy_setopt(h, CURLOPT_USERNAME, user.c_str());
    curl::easy_setopt(h, CURLOPT_PASSWORD, password.c_str());
    curl::easy_setopt(h, CURLOPT_LOGIN_OPTIONS, "AUTH=PLAIN;AUTH=LOGIN");
    // With CURLUSESSL_ALL, the transfer fails when STARTTLS is not possible instead of logging in
    // over plain text; only a loopback server, when the settings allow it, skips TLS.
    const long useTls = requireTls ? CURLUSESSL_ALL : CURLUSESSL_NONE;
    curl::easy_setopt(h, CURLOPT_USE_SSL, useTls);
    // Checks both the certificate chain and that the certificate names the host.
    curl::easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl::easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl::easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs);
    curl::easy_setopt(h, CURLOPT_TIMEOUT_MS, settings.totalTimeoutMs);
    // No signals, as libcurl needs when it runs on a thread other than the main one.
    curl::easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    return curl::easy_setopt(h, CURLOPT_ERRORBUFFER, errors);
}
} // namespace

bool SmtpSession::SmtpConnect(const std::string& server, int port, const std::string& user,
                              const std::string& password) {
    // Cleared first, so any failure below leaves the session not connected, with a fresh error
    // text.
    connected_ = false;
    error_.clear();
    std::optional<std::string> host = urlHost(server);
    if (!host || port < 1 || port > 65535) {
        error_ = "the server address is not valid";
        return false;
    }
    url_ = "smtp://" + *host + ":" + std::to_string(port);
    // Judged on the text as given, so "[::1]" and "LOCALHOST" both count as loopback.
    loopback_ = isLoopbackHost(server);
    user_ = user;
    // The old password is zeroed before it is replaced.
    std::fill(password_.begin(), password_.end(), '\0');
    password_ = password;

    curl::Load();
    RunWhilePainting([&] {
        // The handle is cleaned up on every way out of the lambda; for this connect-only transfer,
        // that cleanup sends QUIT.
        CurlHandle curl(curl::easy_init(), &curl::easy_cleanup);
        if (!curl) {
            error_ = "the mail could not be sent";
            return;
        }
        char errors[CURL_ERROR_SIZE] = {};
        setCommonOptions(curl.get(), url_, !(loopback_ && settings_.allowLoopbackWithoutTls), user_,
                         password_, settings_, errors);
        // Greeting, STARTTLS and log-in only; cleaning the handle up says QUIT.
        curl::easy_setopt(curl.get(), CURLOPT_CONNECT_ONLY, 1L);
        CURLcode code = curl::easy_perform(curl.get());
        if (code != CURLE_OK) error_ = errorText(code, errors, false, 0);
    });
    // The lambda has run to its end by now, so error_ holds its verdict; connected_ is true only
    // when no error text was set.
    connected_ = error_.empty();
    return connected_;
}

std::string SmtpSession::SmtpSendMail(const std::string& subject, const std::string& body,
                                      const std::string& recipient, const std::string& sender) {
    // Without a successful SmtpConnect there is no URL or log-in to use.
    if (!connected_) {
        error_ = "not connected to the server";
        return error_;
    }
    error_.clear();
    // Both addresses are checked before anything is composed or any connection is opened, so a
    // refused address never reaches the server.
    if (!SmtpAddressIsPlain(sender)) {
        error_ = "the sender address is not valid";
        return error_;
    }
    if (!SmtpAddressIsPlain(recipient)) {
        error_ = "the recipient address is not valid";
        return error_;
    }
    const std::string& to = recipient;
    const std::string& from = sender;
    // Line breaks are removed from the subject before it becomes a header.
    const std::string message = composeMessage(withoutLineBreaks(subject), body, to, from);

    curl::Load();
    RunWhilePainting([&] {
        CurlHandle curl(curl::easy_init(), &curl::easy_cleanup);
        if (!curl) {
            error_ = "the mail could not be sent";
            return;
        }
        char errors[CURL_ERROR_SIZE] = {};
        CURL* h = curl.get();
        setCommonOptions(h, url_, !(loopback_ && settings_.allowLoopbackWithoutTls), user_, password_,
                         settings_, errors);
        // The recipient list has one entry. libcurl reads it during easy_perform, so it is freed
        // only when the lambda ends.
        std::unique_ptr<curl_slist, decltype(&curl::slist_free_all)> rcpt(
            curl::slist_append(nullptr, to.c_str()), &curl::slist_free_all);
        Upload upload{&message, 0};
        curl::easy_setopt(h, CURLOPT_MAIL_FROM, from.c_str());
        curl::easy_setopt(h, CURLOPT_MAIL_RCPT, rcpt.get());
        curl::easy_setopt(h, CURLOPT_UPLOAD, 1L);
        curl::easy_setopt(h, CURLOPT_READFUNCTION, &readMessage);
        curl::easy_setopt(h, CURLOPT_READDATA, &upload);
        // Giving the exact size lets libcurl know how much the read callback will supply.
        curl::easy_setopt(h, CURLOPT_INFILESIZE_LARGE, static_cast<curl_off_t>(message.size()));
        CURLcode code = curl::easy_perform(h);
        if (code != CURLE_OK) {
            long lastReply = 0;
            // The last SMTP reply code; errorText uses it to tell a refusal that comes after the
            // whole mail has gone out.
            curl::easy_getinfo(h, CURLINFO_RESPONSE_CODE, &lastReply);
            error_ = errorText(code, errors, upload.offset == message.size(), lastReply);
        }
    });
    return error_;
}

} // namespace platform
