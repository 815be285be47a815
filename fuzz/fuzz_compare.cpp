// The reader of a compared document on any file content: ReadComparedFile
// against the default open house, and, when the file's counts are those of
// some other house, against that one. Checked beyond the sanitizers: the
// numbers have the file's counts, the column sums are those of the relations
// (saturated), and competitor B's indexes stay 0 with one competitor.
#include "analysis/compare.h"
#include "platform/ini_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace {

void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz_compare: %s\n", what);
    std::abort();
}

bool isHouse(int c, int t, int o) {
    return c >= 3 && c <= 15 && t >= 3 && t <= 20 && (o == 0 || o == 1);
}

void check(const analysis::ComparedFile& f) {
    if (f.outcome != analysis::ComparedFile::Outcome::Read) return;
    const int c = f.c, t = f.t;
    require(f.importance.size() == c && f.ratingA.size() == c && f.ratingB.size() == c &&
                f.ratingOwn.size() == c && f.target.size() == c && f.relations.rows() == c &&
                f.relations.columns() == t && f.columnSums.size() == t && f.techA.size() == t &&
                f.techB.size() == t && f.techOwn.size() == t && f.techTarget.size() == t,
            "arrays of other counts");
    for (int k = 1; k <= t; ++k) {
        long long sum = 0;
        for (int j = 1; j <= c; ++j) sum += f.relations(j, k);
        const long long lo = std::numeric_limits<int>::min(), hi = std::numeric_limits<int>::max();
        require(f.columnSums(k) == (sum < lo   ? lo
                                    : sum > hi ? hi
                                               : sum),
                "a column sum is not its relations'");
    }
    if (f.o == 1) {
        require(f.scores(2) == 0 && f.scores(6) == 0, "competitor B scored with one competitor");
        for (int j = 1; j <= c; ++j) require(f.ratingB(j) == 0, "competitor B read with one competitor");
        for (int k = 1; k <= t; ++k) require(f.techB(k) == 0, "competitor B read with one competitor");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const platform::IniReader ini(
        platform::IniBytes{std::string_view(reinterpret_cast<const char*>(data), size)});
    const analysis::ComparedFile first = analysis::ReadComparedFile(ini, 15, 20, 0);
    check(first);
    if (first.outcome == analysis::ComparedFile::Outcome::Mismatch && isHouse(first.c, first.t, first.o)) {
        const analysis::ComparedFile second = analysis::ReadComparedFile(ini, first.c, first.t, first.o);
        require(second.outcome == analysis::ComparedFile::Outcome::Read, "equal counts did not read");
        check(second);
    }
    return 0;
}
