#pragma once
// libcurl, loaded when the first transfer is prepared rather than linked:
// linking it loads its two dozen libraries (TLS, Kerberos, LDAP, SSH) and runs
// their set-up at every start of the program, which costs a start-up more
// than a third of what a bare Qt window takes. The types and constants come
// from libcurl's header; the functions go through this table.

#include <curl/curl.h>

namespace platform::curl {

// Loads and initialises libcurl once per process; false when it cannot be
// loaded, after which every handle comes back empty. Called on the interface
// thread before a transfer starts on a worker.
bool Load();
// Whether libcurl is loaded in this process.
bool Loaded();

struct Api {
    CURLcode (*global_init)(long) = nullptr;
    CURL* (*easy_init)() = nullptr;
    void (*easy_cleanup)(CURL*) = nullptr;
    CURLcode (*easy_perform)(CURL*) = nullptr;
    CURLcode (*easy_setopt)(CURL*, CURLoption, ...) = nullptr;
    CURLcode (*easy_getinfo)(CURL*, CURLINFO, ...) = nullptr;
    curl_slist* (*slist_append)(curl_slist*, const char*) = nullptr;
    void (*slist_free_all)(curl_slist*) = nullptr;
};
// The loaded functions; all empty until Load succeeds.
const Api& api();

// An empty handle when libcurl is not loaded.
inline CURL* easy_init() {
    return api().easy_init ? api().easy_init() : nullptr;
}
inline void easy_cleanup(CURL* h) {
    if (h) api().easy_cleanup(h);
}
inline CURLcode easy_perform(CURL* h) {
    return api().easy_perform(h);
}
template <class T> CURLcode easy_setopt(CURL* h, CURLoption option, T value) {
    return api().easy_setopt(h, option, value);
}
template <class T> CURLcode easy_getinfo(CURL* h, CURLINFO info, T value) {
    return api().easy_getinfo(h, info, value);
}
inline curl_slist* slist_append(curl_slist* list, const char* text) {
    return api().slist_append(list, text);
}
inline void slist_free_all(curl_slist* list) {
    if (list) api().slist_free_all(list);
}

} // namespace platform::curl
