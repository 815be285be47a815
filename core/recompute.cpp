#include "core/recompute.h"

#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/markers.h"
#include "core/notifications.h"
#include "platform/runtime.h"
#include "resources/compare_window.h"

namespace cmpw = resources::compare_window;

namespace core {

namespace {

// The run scheduler. Only the interface thread touches it.
struct Schedule {
    bool running = false;
    bool again = false;       // one more run is wanted after the running one
    unsigned queuedToken = 0; // the queued run that is still to start, 0 = none
    unsigned lastToken = 0;
    std::optional<CellPos> edited; // the edited cell of the next run
};
Schedule schedule;

void runSteps(std::optional<CellPos> edited) {
    CloseStaleComparison();
    CopyCompetitorNames();
    ComputeRelationColumnSums();
    platform::AppProcessEvents();
    if (!ValidateInputRegions(edited)) return;
    WriteDerivedValues();
    Notify(Notice::DerivedValuesWritten);
}

void queueRun();

void runNow(std::optional<CellPos> edited) {
    schedule.running = true;
    runSteps(edited);
    schedule.running = false;
    if (schedule.again) {
        schedule.again = false;
        queueRun();
    }
}

void queueRun() {
    // A newer request replaces a queued one that has not started, so the run
    // comes after everything queued with the request (the mark clearing).
    const unsigned token = ++schedule.lastToken;
    schedule.queuedToken = token;
    platform::ThreadStart([token] {
        if (schedule.queuedToken != token) return;
        schedule.queuedToken = 0;
        if (schedule.running) {
            schedule.again = true;
            return;
        }
        std::optional<CellPos> edited = schedule.edited;
        schedule.edited.reset();
        runNow(edited);
    });
}

void request(std::optional<CellPos> edited) {
    schedule.edited = edited;
    if (schedule.running)
        schedule.again = true;
    else
        queueRun();
}

} // namespace

void RecomputeHouse() {
    if (schedule.running) {
        schedule.edited.reset();
        schedule.again = true;
        return;
    }
    runNow(std::nullopt);
}

void RecomputeInBackground() {
    request(std::nullopt);
}

void RecomputeAfterCellEdit(int row, int col) {
    platform::ThreadStart([] { ClearTopBottomMarks(); });
    request(CellPos{row, col});
}

bool RecomputePending() {
    return schedule.running || schedule.again || schedule.queuedToken != 0;
}

void ResetRecomputeForTesting() {
    schedule = Schedule{};
}

void CloseStaleComparison() {
    platform::Window* w = platform::FindWindow(cmpw::kWindow);
    if (!w) return;
    // The window's destruction zeroes compareScores.
    platform::WindowDestroy(w);
}

void CopyCompetitorNames() {
    const HouseLayout L = CurrentLayout();
    platform::AdvancedGrid& grid = Grid();
    // The competitors' heading labels and their rows of the technical evaluation.
    for (int e = 1; e <= L.competitorCount(); ++e) {
        platform::Label& label = HeadingLabel(HouseLayout::competitorHeading(e));
        const int row = L.evaluationRow(e);
        if (g.competitorNamesFromLabels != 0)
            grid.setCellText(row, L.nameColumn(), label.caption());
        else
            label.setCaption(grid.cellText(row, L.nameColumn()));
    }
}

} // namespace core
