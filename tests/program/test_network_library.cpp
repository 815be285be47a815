// The network library is loaded by the first transfer, not with the program:
// its libraries (TLS, Kerberos, LDAP, SSH) would slow every start.
#include "platform/curl_library.h"
#include "tests/support/program.h"

#include <gtest/gtest.h>
#include <link.h>

#include <cstring>

namespace {

bool libcurlMapped() {
    bool found = false;
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            if (info->dlpi_name && std::strstr(info->dlpi_name, "libcurl")) *static_cast<bool*>(data) = true;
            return 0;
        },
        &found);
    return found;
}

TEST(NetworkLibrary, LoadsWithTheFirstTransferNotAtStart) {
    // A library stays mapped for the rest of the process: only the first run
    // of this case in a process sees a start without it.
    static bool loadedByThisCase = false;
    if (loadedByThisCase) GTEST_SKIP() << "an earlier run of this case in this process loaded it";
    qfdtest::StartProgram();
    EXPECT_FALSE(libcurlMapped()) << "loaded with the program";
    EXPECT_FALSE(platform::curl::Loaded());
    EXPECT_TRUE(platform::curl::Load());
    loadedByThisCase = true;
    EXPECT_TRUE(platform::curl::Loaded());
    EXPECT_TRUE(libcurlMapped());
    CURL* h = platform::curl::easy_init();
    EXPECT_NE(h, nullptr);
    platform::curl::easy_cleanup(h);
}

} // namespace
