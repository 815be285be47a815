// Loading libcurl by its library name on first use.
#include "platform/curl_library.h"

#include <dlfcn.h>

#include <mutex>

namespace platform::curl {

namespace {
Api g_api;

template <class F> bool resolve(void* library, const char* name, F& target) {
    target = reinterpret_cast<F>(dlsym(library, name));
    return target != nullptr;
}

// Fills the table only when every function is there and libcurl initialises.
void loadLibrary() {
    void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
    if (!library) return;
    Api a;
    const bool complete = resolve(library, "curl_global_init", a.global_init) &&
                          resolve(library, "curl_easy_init", a.easy_init) &&
                          resolve(library, "curl_easy_cleanup", a.easy_cleanup) &&
                          resolve(library, "curl_easy_perform", a.easy_perform) &&
                          resolve(library, "curl_easy_setopt", a.easy_setopt) &&
                          resolve(library, "curl_easy_getinfo", a.easy_getinfo) &&
                          resolve(library, "curl_slist_append", a.slist_append) &&
                          resolve(library, "curl_slist_free_all", a.slist_free_all);
    if (!complete || a.global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) {
        dlclose(library);
        return;
    }
    g_api = a; // the library stays loaded for the rest of the process
}
} // namespace

bool Load() {
    static std::once_flag once;
    std::call_once(once, loadLibrary);
    return Loaded();
}

bool Loaded() {
    return g_api.easy_init != nullptr;
}

const Api& api() {
    return g_api;
}

} // namespace platform::curl
