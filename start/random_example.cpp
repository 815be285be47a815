/*
 * Fills the open house with a random example in two phases. First a seeded ExampleRandom feeds the
 * draw helpers, which build an ExampleHouse in a fixed order. Then FillRandomExample disables the
 * windows and writes that house region by region into the grid, the heading labels and the roof
 * labels, letting events run between regions. Last it announces the replaced document and queues
 * its recomputation. The same layout value drives both phases, so each vector drawn has as many
 * entries as the cells that receive it. State shared with the rest of the program goes through
 * core::g and the optional test seed.
 */
#include "start/random_example.h"

#include "core/document_commands.h"
#include "core/frame.h"
#include "core/globals.h"
#include "core/main_window.h"
#include "core/markers.h"
#include "core/notifications.h"
#include "core/qfd_file.h"
#include "core/recompute.h"
#include "editing/undo_redo.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/number.h"
#include "platform/runtime.h"

#include "resources/main_window.h"
#include "resources/start_window.h"
#include <chrono>

namespace mw = resources::main_window;
namespace sw = resources::start_window;

namespace start {

namespace {

using core::g;
using core::HouseLayout;

// Set only by SetExampleSeedForTesting; while empty, each example takes a new clock seed.
std::optional<std::uint32_t> g_seed;

std::uint32_t clockSeed() {
    const auto n = std::chrono::system_clock::now().time_since_epoch().count();
    // Folds the high half of the tick count into the low half, so both affect the seed. For
    // example, n = 0x0000000500000003 gives 3 ^ 5 = 6.
    return static_cast<std::uint32_t>(n ^ (n >> 32));
}

// The fixed texts of one interface language. In competitors, index 2 is the own company.
struct Names {
    const char* customer;
    const char* technical;
    const char* competitors[3];
    const char* description;
    const char* technicalCorner;
    const char* customerCorner;
};

constexpr Names kChineseNames{
    "客户需求 ",
    "技术需求 ",
    {"竞争对手 A", "竞争对手 B", "贵公司"},
    "项目名称：\r\n\r\n项目描述：\r\n\r\n制作人：\r\n\r\n日期：\r\n\r\n备注：",
    "技术\r\n需求",
    "客户\r\n需求",
};
constexpr Names kEnglishNames{
    "Customer requirement ",
    "T. requirement ",
    {"Competitor A", "Competitor B", "Your company"},
    "Project name:\r\n\r\nDescription:\r\n\r\nOperator:\r\n\r\nDate:\r\n\r\nRemark:",
    "Technical\r\nRequirements",
    "Customer\r\nRequirements",
};

const Names& namesIn(bool english) {
    return english ? kEnglishNames : kChineseNames;
}

// The rating columns of a customer row, left to right: competitor A, [B,]
// own company, customer target.
std::vector<int> ratingColumns(const HouseLayout& L) {
    // A one-competitor house has no B column. The length of this list sets how many ratings each
    // customer row draws.
    if (L.o == 1) return {L.colRatingA(), L.colOwn(), L.colTarget()};
    return {L.colRatingA(), L.colRatingB(), L.colOwn(), L.colTarget()};
}

// The technical-evaluation rows, top to bottom: competitor A, [B,] own company.
std::vector<int> evaluationRows(const HouseLayout& L) {
    // The last entry is always the own company's row, which drawTechnicals relies on.
    if (L.o == 1) return {L.rowTechA(), L.rowTechOwn()};
    return {L.rowTechA(), L.rowTechB(), L.rowTechOwn()};
}

// The improvement target from the direction and the own company's rating:
// on the side the direction asks for, within 1 to 5.
std::string drawTarget(const std::string& direction, int own, ExampleRandom& r) {
    // Only the own ratings 1 to 3 consume a draw, so the direction and the rating also shape the
    // rest of the sequence. For example, own 2 with a draw of 3 gives target 5, and own 4 or 5
    // gives 5 without drawing.
    if (direction == "+") {
        switch (own) {
        case 1:
            return platform::ValueToText(1 + r.draw(1, 4));
        case 2:
            return platform::ValueToText(2 + r.draw(1, 3));
        case 3:
            return platform::ValueToText(3 + r.draw(1, 2));
        default:
            return "5";
        }
    }
    // The mirror of "+": own 4 with a draw of 2 gives 2, and own 1 or 2 gives 1.
    if (direction == "-") {
        switch (own) {
        case 5:
            return platform::ValueToText(5 - r.draw(1, 4));
        case 4:
            return platform::ValueToText(4 - r.draw(1, 3));
        case 3:
            return platform::ValueToText(3 - r.draw(1, 2));
        default:
            return "1";
        }
    }
    // With no direction, the target repeats the own rating.
    return platform::ValueToText(own);
}

void drawCustomers(ExampleHouse& h, const HouseLayout& L, const Names& names, ExampleRandom& r) {
    static const char* const kSalesPoints[] = {"1.0", "1.2", "1.5"};
    const std::size_t ratings = ratingColumns(L).size();
    for (int j = 1; j <= L.c; ++j) {
        ExampleHouse::Customer row;
        row.name = names.customer + platform::ValueToText(j);
        // The importance runs from 0.1 to 9.9 and is never a whole number: draws of 4 and 7 give
        // 4.7.
        const int whole = r.draw(0, 9);
        const int tenths = r.draw(1, 9);
        row.importance = platform::DoubleToText(whole + tenths / 10.0);
        // One rating for each entry of ratingColumns, including the customer target.
        for (std::size_t i = 0; i < ratings; ++i) row.ratings.push_back(platform::ValueToText(r.draw(1, 5)));
        // The draw from 1 to 3 becomes an index from 0 to 2.
        row.salesPoint = kSalesPoints[r.draw(1, 3) - 1];
        h.customers.push_back(std::move(row));
    }
}

void drawTechnicals(ExampleHouse& h, const HouseLayout& L, const Names& names, ExampleRandom& r) {
    const std::size_t ratings = evaluationRows(L).size();
    for (int k = 1; k <= L.t; ++k) {
        ExampleHouse::Technical column;
        column.name = names.technical + platform::ValueToText(k);
        // The draws 1 and 4 both leave the direction empty. So half of the columns get no
        // direction, a quarter get "+" and a quarter get "-".
        const int d = r.draw(1, 4);
        column.direction = d == 2 ? "+" : d == 3 ? "-" : "";
        int own = 0;
        // After the loop, own holds the last rating, which is the own company's row, and that
        // rating sets the target.
        for (std::size_t i = 0; i < ratings; ++i) {
            own = r.draw(1, 5);
            column.ratings.push_back(platform::ValueToText(own));
        }
        column.target = drawTarget(column.direction, own, r);
        h.technicals.push_back(std::move(column));
    }
}

// Each cell holds a relationship with probability 3 / 2t; a column that drew
// one gets a strong one and a column that drew none a moderate one, in a row
// drawn at random, so that every technical requirement relates to a customer one.
void drawRelations(ExampleHouse& h, const HouseLayout& L, ExampleRandom& r) {
    // Resets every cell to empty, c rows by t columns.
    h.relations.assign(static_cast<std::size_t>(L.c),
                       std::vector<std::string>(static_cast<std::size_t>(L.t)));
    for (int k = 0; k < L.t; ++k) {
        int written = 0;
        for (int j = 0; j < L.c; ++j) {
            // Only the draws 1, 2 and 3 write a relationship. With t = 6 the draw runs from 1 to
            // 12, so a cell is filled a quarter of the time.
            const int m = r.draw(1, 2 * L.t);
            std::string& cell = h.relations[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
            cell = m == 1 ? "1" : m == 2 ? "3" : m == 3 ? "9" : "";
            if (!cell.empty()) ++written;
        }
        // Only a column with 0 or 1 relationships draws a row. With one relationship, the new "9"
        // may land on that same row and overwrite it. For example, with c = 5, written 0 and a
        // draw of 3, row index 2 gets "3".
        if (written > 1) continue;
        const int row = r.draw(1, L.c) - 1;
        h.relations[static_cast<std::size_t>(row)][static_cast<std::size_t>(k)] = written == 1 ? "9" : "3";
    }
}

void drawRoof(ExampleHouse& h, const HouseLayout& L, ExampleRandom& r) {
    // One draw per slot from 1 to t. With t = 5, each slot is positive one time in five, negative
    // one time in five, and empty otherwise.
    for (int slot = 1; slot <= core::RoofSlotCount(L.t); ++slot) {
        const int m = r.draw(1, L.t);
        h.roof.push_back(m == 1 ? RoofMark::Positive : m == 2 ? RoofMark::Negative : RoofMark::None);
    }
}

// ---- writing the house ---------------------------------------------------------

void writeCustomers(const ExampleHouse& h, const HouseLayout& L) {
    // ratingColumns(L) here matches the one used while drawing, so row.ratings[i] goes to
    // columns[i].
    platform::AdvancedGrid& grid = core::Grid();
    const std::vector<int> columns = ratingColumns(L);
    for (int j = 1; j <= L.c; ++j) {
        const ExampleHouse::Customer& row = h.customers[static_cast<std::size_t>(j - 1)];
        const int r = L.customerRow(j);
        grid.setCellText(r, L.nameColumn(), row.name);
        grid.setCellText(r, L.colImportance(), row.importance);
        for (std::size_t i = 0; i < columns.size(); ++i) grid.setCellText(r, columns[i], row.ratings[i]);
        grid.setCellText(r, L.colSalesPoint(), row.salesPoint);
    }
}

void writeTechnicalNames(const ExampleHouse& h, const HouseLayout& L) {
    platform::AdvancedGrid& grid = core::Grid();
    for (int k = 1; k <= L.t; ++k) {
        // Technical k has heading label k + 1. The grid cell copies the label's caption as read
        // back, so the two always agree.
        platform::Label& label = core::HeadingLabel(k + 1);
        label.setCaption(h.technicals[static_cast<std::size_t>(k - 1)].name);
        grid.setCellText(L.headingRow(), L.technicalColumn(k), label.caption());
    }
}

// The competitor labels, the heading cells of their rating columns and the
// names of the technical-evaluation rows.
void writeCompetitorNames(const ExampleHouse& h, const HouseLayout& L) {
    platform::AdvancedGrid& grid = core::Grid();
    // Heading labels are set first, because the grid headings and the evaluation-row names below
    // read their captions back.
    for (std::size_t i = 0; i < h.competitorNames.size(); ++i)
        core::HeadingLabel(HouseLayout::competitorHeading(static_cast<int>(i) + 1))
            .setCaption(h.competitorNames[i]);
    const std::vector<int> columns = ratingColumns(L);
    for (std::size_t i = 0; i < h.competitorNames.size(); ++i)
        grid.setCellText(
            L.headingRow(), columns[i],
            core::HeadingLabel(HouseLayout::competitorHeading(static_cast<int>(i) + 1)).caption());
    // With one competitor the target column keeps no heading text. The other rating columns get
    // the competitor names in order.
    if (L.o == 1) grid.setCellText(L.headingRow(), L.colTarget(), "");
    const std::vector<int> rows = evaluationRows(L);
    // The evaluation rows take the same labels in the same order (A, [B,] own company), so row
    // names match the column headings.
    for (std::size_t i = 0; i < rows.size(); ++i)
        grid.setCellText(
            rows[i], L.nameColumn(),
            core::HeadingLabel(HouseLayout::competitorHeading(static_cast<int>(i) + 1)).caption());
    grid.setCellText(L.rowImprovementTarget(), L.nameColumn(),
                     core::IsChinese() ? "改进目标" : "Design targets");
}

void writeTechnicals(const ExampleHouse& h, const HouseLayout& L) {
    platform::AdvancedGrid& grid = core::Grid();
    const std::vector<int> rows = evaluationRows(L);
    for (int k = 1; k <= L.t; ++k) {
        const ExampleHouse::Technical& column = h.technicals[static_cast<std::size_t>(k - 1)];
        const int c = L.technicalColumn(k);
        grid.setCellText(L.directionRow(), c, column.direction);
        for (std::size_t i = 0; i < rows.size(); ++i) grid.setCellText(rows[i], c, column.ratings[i]);
        grid.setCellText(L.rowImprovementTarget(), c, column.target);
    }
}

void writeRelations(const ExampleHouse& h, const HouseLayout& L) {
    platform::AdvancedGrid& grid = core::Grid();
    // Every cell is written, empty ones included, which clears relationships left by the previous
    // house.
    for (int k = 1; k <= L.t; ++k)
        for (int j = 1; j <= L.c; ++j)
            grid.setCellText(L.customerRow(j), L.technicalColumn(k),
                             h.relations[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(k - 1)]);
}

// Slot by slot, letting the window repaint after each.
void writeRoof(const ExampleHouse& h) {
    // Slots beyond the roof labels, and controls that are not labels, are skipped, but events
    // still run for each slot.
    for (std::size_t i = 0; i < h.roof.size(); ++i) {
        const int slot = static_cast<int>(i) + 1;
        if (slot <= g.roofLabels.size())
            if (auto* label = dynamic_cast<platform::Label*>(platform::ControlFromRef(g.roofLabels(slot)))) {
                const RoofMark mark = h.roof[i];
                // An empty mark takes the theme's background, which erases a mark left from the
                // previous house.
                label->setBackColor(mark == RoofMark::Positive   ? core::kPositiveMark
                                    : mark == RoofMark::Negative ? core::kNegativeMark
                                                                 : g.themeBackColour);
            }
        platform::AppProcessEvents();
    }
}

void setCornerCaptionsVisible(bool visible) {
    platform::Window& w = core::MainWin();
    w.label(mw::kTechnicalCornerCaption).setVisible(visible);
    w.label(mw::kCustomerCornerCaption).setVisible(visible);
}

// The end of an example: a second for the window to settle (painting and
// timers run, user input does not), then the start window takes input again.
// The second is counted on the program's tick counter, in slices of at most
// ten milliseconds of real time.
void finishExample() {
    // The loop stops at 100 slices or 1000 ms on the tick counter, whichever comes first. Waits
    // that return early cannot stretch the pause past 100 slices, and long waits are cut off by
    // the tick check.
    constexpr std::uint64_t kWaitMs = 1000;
    const std::uint64_t start = platform::SystemGetTickCount();
    for (std::uint64_t slice = 0; slice < kWaitMs / 10 && platform::SystemGetTickCount() - start < kWaitMs;
         ++slice)
        platform::AppWaitProcessingEvents(10);
    // The start window is looked up again, because it may have closed during the pause.
    if (platform::Window* s = platform::FindWindow(sw::kWindow)) s->setDisabled(false);
}

} // namespace

// Requires lo <= hi. The range is computed in 64 bits, so hi - lo + 1 cannot overflow. The engine
// yields values below 2^32. For range 5, 2^32 % 5 = 1, so limit = 4294967295 and only that one
// value is drawn again.
int ExampleRandom::draw(int lo, int hi) {
    // Rejection keeps the draw uniform and the sequence independent of the
    // standard library's distributions.
    const std::uint64_t range = static_cast<std::uint64_t>(hi - lo) + 1;
    const std::uint64_t span = std::uint64_t{1} << 32;
    const std::uint64_t limit = span - span % range;
    std::uint64_t x;
    do x = engine_();
    while (x >= limit);
    return lo + static_cast<int>(x % range);
}

// The order of the calls fixes which draws each region gets: reordering them changes the house
// that a seed produces. The competitor names take no draws.
ExampleHouse DrawExampleHouse(const HouseLayout& L, bool english, ExampleRandom& random) {
    const Names& names = namesIn(english);
    ExampleHouse h;
    drawCustomers(h, L, names, random);
    for (int i = 0; i < L.competitorCount(); ++i)
        h.competitorNames.push_back(names.competitors[L.o == 1 && i == 1 ? 2 : i]);
    drawTechnicals(h, L, names, random);
    drawRelations(h, L, random);
    drawRoof(h, L, random);
    return h;
}

void SetExampleSeedForTesting(std::optional<std::uint32_t> seed) {
    g_seed = seed;
}

void ShowRandomExample() {
    // While a document operation or another busy task runs, the menu item does nothing, not even
    // the save prompt.
    if (core::DocumentIoRunning() || core::IsBusy()) return;
    if (core::IsModified()) {
        const int answer = core::SavePrompt();
        if (answer == platform::kIdCancel) return;
        // A save that does not happen (Save as cancelled, a failed write)
        // keeps the unsaved house.
        if (answer == platform::kIdYes) {
            if (!core::SaveDocument()) return;
            platform::AppProcessEvents();
        }
    }
    FillRandomExample();
}

// Asks nothing. ShowRandomExample settles an unsaved document before calling it.
void FillRandomExample() {
    platform::Window& w = core::MainWin();
    // The layout is read once, so the drawing and every write use the same shape.
    const HouseLayout L = core::CurrentLayout();
    const bool english = core::IsEnglish();
    const Names& names = namesIn(english);

    // Busy: the start window and the main window take no input, no update
    // check falls meanwhile.
    g.operationStartTick = platform::SystemGetTickCount();
    platform::Window* startWindow = platform::FindWindow(sw::kWindow);
    if (startWindow) startWindow->setDisabled(true);
    w.timer(mw::kUpdateCheckTimer).setPeriod(0);
    core::BusyStart();

    // Save off, autosave off, no highlight marks, corner captions hidden.
    core::SetSaveEnabled(false);
    core::ClearAutosaveInterval();
    core::ClearTopBottomMarks();
    setCornerCaptionsVisible(false);
    w.setDisabled(true);
    // Lets the disabled state and the hidden captions take effect before the long write begins.
    platform::AppProcessEvents();

    // An untitled, unmodified document with the example's description.
    g.documentPath.clear();
    w.setCaption(core::MainWindowCaption(""));
    w.editBox(mw::kDescriptionBox).setContent(names.description);
    w.label(mw::kTechnicalCornerCaption).setCaption(names.technicalCorner);
    w.label(mw::kCustomerCornerCaption).setCaption(names.customerCorner);

    // A test seed, when set, makes every example the same, since the drawing takes all its numbers
    // from this one generator.
    ExampleRandom random(g_seed ? *g_seed : clockSeed());
    const ExampleHouse h = DrawExampleHouse(L, english, random);
    // Events run between regions, so the house appears piece by piece.
    writeCustomers(h, L);
    platform::AppProcessEvents();
    writeTechnicalNames(h, L);
    platform::AppProcessEvents();
    writeCompetitorNames(h, L);
    writeTechnicals(h, L);
    platform::AppProcessEvents();
    writeRelations(h, L);
    platform::AppProcessEvents();
    writeRoof(h);

    // The undo records and the memo window belong to the house that was there before.
    core::Notify(core::Notice::DocumentReplaced);
    // The recomputation is only queued here, which is why finishExample is deferred until after
    // it.
    core::RecomputeInBackground();
    platform::AppProcessEvents();

    core::BusyStop();
    core::WriteTimingPane(core::Operation::Example);
    core::WritePane(mw::kLastSavePane, "");
    // The main window takes input again here, but the start window stays disabled until
    // finishExample runs.
    w.setDisabled(false);
    setCornerCaptionsVisible(true);
    // After the queued recomputation.
    platform::Defer(finishExample);
}

} // namespace start
