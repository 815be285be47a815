// The update check's reading of a version page, on any page: VersionInPage
// and IsWellFormedVersion. Checked beyond the sanitizers:
// - the version is valid UTF-8 of at most four bytes in the file encoding;
// - when the page holds the marker, the version starts with its "v";
// - a well-formed version ends in plain ASCII that prints back as itself;
// - both answers are the same when asked again.
#include "platform/encoding.h"
#include "platform/number.h"
#include "platform/text.h"
#include "start/update_check.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz_version_page: %s\n", what);
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view page(reinterpret_cast<const char*>(data), size);
    const std::string version = start::VersionInPage(page);
    const bool wellFormed = start::IsWellFormedVersion(version);

    require(platform::TextGetLength(version) <= 4, "more than four bytes");
    require(platform::FromGb(platform::ToGb(version)) == version, "not a text of whole characters");
    const std::string text = platform::FromGb(platform::StripNul(page));
    if (platform::TextFind(text, "qfdv") > 0) require(version.rfind('v', 0) == 0, "a marker without its v");
    if (wellFormed) {
        const std::string number = platform::TextGetRight(version, 3);
        require(!number.empty() && platform::IsAscii(number), "a well-formed number that is not ASCII");
        require(platform::FloatToText(platform::ValueToFloat(number)) == number,
                "a number that does not print back");
    }
    require(start::VersionInPage(page) == version, "another version when asked again");
    require(start::IsWellFormedVersion(version) == wellFormed, "another answer when asked again");
    return 0;
}
