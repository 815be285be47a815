// The document reader on any file: LoadQfdFile, and for a file it accepts
// ShowQfdHouse, which builds the house in the real main window (offscreen),
// then one paint of the whole window into an image, so that a file whose
// drawing never ends trips the fuzzer's time-out.
// Checked beyond the sanitizers: a refusal says why; an accepted house has
// counts in range and a value for every key it needs, and the window shows
// those counts and values afterwards.
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/qfd_file.h"
#include "fuzz/fuzz_program.h"
#include "platform/grid.h"
#include "platform/image.h"
#include "platform/runtime.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace {

void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz_qfd_file: %s\n", what);
    std::abort();
}

std::string documentPath() {
    static const std::string path = fuzz::ProgramDirectory() + "/input.qfd";
    return path;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fuzz::StartProgram();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(documentPath(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    core::QfdMessage error;
    const std::optional<core::QfdHouse> house = core::LoadQfdFile(documentPath(), &error);
    if (!house) {
        require(!error.english.empty() && !error.chinese.empty(), "a refusal without its reason");
        return 0;
    }
    const core::QfdHouse& h = *house;
    const auto t = static_cast<std::size_t>(h.t), c = static_cast<std::size_t>(h.c);
    require(h.t >= 3 && h.t <= 20 && h.c >= 3 && h.c <= 15 && (h.o == 0 || h.o == 1), "counts out of range");
    require(h.rowHeight >= 1 && h.rowHeight <= core::kQfdMaxHeight && h.roofHeight >= 1 &&
                h.roofHeight <= core::kQfdMaxHeight,
            "heights out of range");
    require(h.directions.size() == t && h.technicalNames.size() == t && h.columns.size() == t &&
                h.rows.size() == c && h.marks.size() == static_cast<std::size_t>(core::RoofSlotCount(h.t)),
            "a value missing");
    for (const core::QfdHouse::CustomerRow& row : h.rows)
        require(row.relations.size() == t, "a relation missing");

    core::ShowQfdHouse(h);
    fuzz::Settle();
    require(platform::ScreenCapture(core::MainWin(), platform::ScreenGetWidth(), platform::ScreenGetHeight())
                .has_value(),
            "the window could not be painted");

    const core::HouseLayout L = core::CurrentLayout();
    require(core::g.customerCount == h.c && core::g.technicalCount == h.t &&
                core::g.singleCompetitor == h.o && L.c == h.c && L.t == h.t && L.o == h.o,
            "the window shows other counts");
    platform::AdvancedGrid& grid = core::Grid();
    for (int j = 1; j <= h.c; ++j) {
        const core::QfdHouse::CustomerRow& row = h.rows[static_cast<std::size_t>(j - 1)];
        require(grid.cellText(j + 6, 0) == row.name &&
                    grid.cellText(j + 6, L.colImportance()) == row.importance,
                "a customer row shows other values");
        for (int k = 1; k <= h.t; ++k)
            require(grid.cellText(j + 6, k + 6) == row.relations[static_cast<std::size_t>(k - 1)],
                    "a relation shows another value");
    }
    for (int k = 1; k <= h.t; ++k)
        require(grid.cellText(L.rowImprovementTarget(), k + 6) ==
                    h.columns[static_cast<std::size_t>(k - 1)].target,
                "a design target shows another value");
    fuzz::Dialogs()->clearShown();
    return 0;
}
