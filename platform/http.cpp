// HTTP GET through libcurl, limited to http and https and to a small body.
#include "platform/http.h"

#include "platform/curl_library.h"
#include "platform/net_worker.h"

#include <memory>

namespace platform {

namespace {
// When set, HttpReadFile(url) uses these settings instead of the defaults.
std::optional<HttpClientSettings> g_testSettings;

struct Download {
    std::string body;
    std::size_t limit = 0;
};

// The libcurl write callback receives size * count bytes per call. This limit also stops a body
// whose length was never announced, which CURLOPT_MAXFILESIZE_LARGE cannot catch. A limit of 0
// refuses any non-empty body.
size_t collectBody(char* data, size_t size, size_t count, void* user) {
    auto* download = static_cast<Download*>(user);
    const size_t bytes = size * count;
    // Returning less than was given makes libcurl stop with a write error.
    if (download->body.size() + bytes > download->limit) return 0;
    download->body.append(data, bytes);
    return bytes;
}

// The unique_ptr cleans up the handle on every return. A failed init, a failed transfer or a final
// status outside 2xx each gives nullopt.
std::optional<std::string> transfer(const std::string& url, const HttpClientSettings& settings) {
    std::unique_ptr<CURL, decltype(&curl::easy_cleanup)> curl(curl::easy_init(), &curl::easy_cleanup);
    if (!curl) return std::nullopt;
    CURL* h = curl.get();
    Download download;
    download.limit = settings.maxBodyBytes;

    curl::easy_setopt(h, CURLOPT_URL, url.c_str());
    // The protocol limits cover both the first URL and every redirect, so a redirect to another
    // scheme fails the transfer.
    curl::easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
    curl::easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl::easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
    curl::easy_setopt(h, CURLOPT_MAXREDIRS, settings.maxRedirects);
    curl::easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
    curl::easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
    curl::easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, settings.connectTimeoutMs);
    curl::easy_setopt(h, CURLOPT_TIMEOUT_MS, settings.totalTimeoutMs);
    // A body announced as too large fails before it is read.
    curl::easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(settings.maxBodyBytes));
    // No signals: the transfer runs on a worker thread.
    curl::easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
    curl::easy_setopt(h, CURLOPT_WRITEFUNCTION, &collectBody);
    curl::easy_setopt(h, CURLOPT_WRITEDATA, &download);

    if (curl::easy_perform(h) != CURLE_OK) return std::nullopt;
    long status = 0;
    // This is the code of the last response, after redirects have been followed.
    curl::easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
    if (status < 200 || status > 299) return std::nullopt;
    return std::move(download.body);
}
} // namespace

HttpClientSettings CurrentHttpClientSettings() {
    return g_testSettings ? *g_testSettings : HttpClientSettings{};
}

void SetHttpClientSettingsForTesting(std::optional<HttpClientSettings> settings) {
    g_testSettings = settings;
}

std::optional<std::string> HttpReadFile(const std::string& url) {
    return HttpReadFile(url, CurrentHttpClientSettings());
}

std::optional<std::string> HttpReadFile(const std::string& url, const HttpClientSettings& settings) {
    curl::Load();
    std::optional<std::string> result;
    // The lambda fills result through a reference on the worker thread; the value returned is what
    // result holds once RunWhilePainting has returned.
    RunWhilePainting([&] { result = transfer(url, settings); });
    return result;
}

} // namespace platform
