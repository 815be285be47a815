#pragma once
// Reading one web page over HTTP or HTTPS with libcurl. The transfer runs on a
// worker thread while the calling thread keeps timers and painting going.

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

struct HttpClientSettings {
    long connectTimeoutMs = 5000;
    long totalTimeoutMs = 10000; // the whole transfer, redirects included
    long maxRedirects = 3;       // followed only to http and https
    std::size_t maxBodyBytes = 64 * 1024;
};

// The settings HttpReadFile(url) uses: the defaults above unless a test set others.
HttpClientSettings CurrentHttpClientSettings();
// Replaces the settings of HttpReadFile(url); nullopt restores the defaults.
void SetHttpClientSettingsForTesting(std::optional<HttpClientSettings> settings);

// An HTTP GET of url (http or https only; certificates verified). The whole
// body, or nullopt when the page cannot be read: no connection, a time-out, a
// status outside 200-299, too many redirects or one to another scheme, or a
// body larger than maxBodyBytes.
std::optional<std::string> HttpReadFile(const std::string& url);
std::optional<std::string> HttpReadFile(const std::string& url, const HttpClientSettings& settings);

} // namespace platform
