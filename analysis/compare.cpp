/*
 * Builds and drives the comparison window, which sets the open document's eight evaluation indexes
 * beside those of a second document in two bar charts. OpenCompareWindow loads and styles the
 * window and writes series 0 from g.currentScores. OpenComparedDocument checks a chosen file, and
 * ReadComparedFile parses it into a ComparedFile without touching any window. keepComparedNumbers
 * then copies a successful result into the g.compare* arrays, from which writeNewSeries fills
 * series 1. The competitor boxes decide which parties become categories, so every refill goes
 * through partiesFromBoxes.
 */
#include "analysis/compare.h"

#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/qfd_file.h"
#include "core/recompute.h"
#include "platform/chart.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/grid.h"
#include "platform/ini_file.h"
#include "platform/number.h"
#include "platform/runtime.h"

#include "resources/compare_window.h"
#include "resources/main_window.h"
#include "resources/start_window.h"
#include <cstdint>
#include <string>
#include <vector>

namespace cmpw = resources::compare_window;
namespace mw = resources::main_window;
namespace sw = resources::start_window;

namespace analysis {

namespace {

using core::g;
using platform::BarChart;
using platform::Window;

constexpr const char* kWindow = cmpw::kWindow;
constexpr const char* kChart1 = cmpw::kSatisfactionChart;
constexpr const char* kChart2 = cmpw::kEvaluationChart;
constexpr platform::Colour kCustomerOld = 0x00FF00;  // green
constexpr platform::Colour kTechnicalOld = 0x00FFFF; // yellow
constexpr platform::Colour kNew = 0x0000FF;          // red

Window* compareWindow() {
    return platform::FindWindow(kWindow);
}
BarChart& chart(Window& w, int n) {
    return w.get<BarChart>(n == 1 ? kChart1 : kChart2);
}
void focusFirstChart(Window& w) {
    w.control(kChart1).setFocus();
}

// The parties a chart shows, in order, each only when present.
enum class Party { A, B, Own, Target };

// Builds the category order. For example, competitor A unchecked and B checked gives B, Own,
// Target, so category 0 is competitor B and there are three bars.
std::vector<Party> partiesFor(bool showA, bool showB) {
    std::vector<Party> p;
    if (showA) p.push_back(Party::A);
    if (showB) p.push_back(Party::B);
    p.push_back(Party::Own);
    p.push_back(Party::Target);
    return p;
}

std::vector<Party> partiesFromBoxes(Window& w) {
    return partiesFor(w.checkBox(cmpw::kCompetitorABox).checked(),
                      w.checkBox(cmpw::kCompetitorBBox).checked());
}

// The ScoreSet entry of a party: 1-4 customer satisfaction (chart 1), 5-8
// technical evaluation (chart 2).
int scoreEntry(Party p, int chartNo) {
    // Adds one to the party's position in the enum, plus four on chart 2: Target on chart 2 gives
    // 3 + 1 + 4 = 8, and competitor B on chart 1 gives 2.
    return static_cast<int>(p) + 1 + (chartNo == 2 ? 4 : 0);
}

std::string partyName(Party p, int chartNo) {
    switch (p) {
    case Party::A:
        return g.compareNames[0];
    case Party::B:
        return g.compareNames[1];
    case Party::Own:
        return g.compareNames[2];
    // Only the target bar is named per chart; the competitor and own names come from compareNames,
    // which OpenCompareWindow fills from the grid.
    case Party::Target:
        return chartNo == 1 ? g.customerTargetBarName : g.designTargetBarName;
    }
    return {};
}

// Series 0: names and the open document's scores of the given parties.
void writeOldSeries(BarChart& ch, int chartNo, const std::vector<Party>& parties) {
    // Category names live on series 0 only. Callers set the category count to parties.size()
    // before this writes categories 0 to size-1.
    ch.setCurrentSeries(0);
    for (std::size_t i = 0; i < parties.size(); ++i) {
        ch.setCurrentCategory(static_cast<int>(i));
        ch.setCategoryName(partyName(parties[i], chartNo));
        ch.setValue(g.currentScores(scoreEntry(parties[i], chartNo)));
    }
}

// Series 1: the compared document's scores (the names are series 0's).
void writeNewSeries(BarChart& ch, int chartNo, const std::vector<Party>& parties) {
    ch.setCurrentSeries(1);
    for (std::size_t i = 0; i < parties.size(); ++i) {
        ch.setCurrentCategory(static_cast<int>(i));
        // Values come from g.compareScores, which in this file only keepComparedNumbers and
        // ResetCompareScores write.
        ch.setValue(g.compareScores(scoreEntry(parties[i], chartNo)));
    }
}

// Applies f to both charts and returns the focus to the first chart; does nothing when the
// comparison window is not loaded.
template <class F> void forBothCharts(F f) {
    Window* w = compareWindow();
    if (!w) return;
    f(chart(*w, 1));
    f(chart(*w, 2));
    focusFirstChart(*w);
}

struct Texts {
    const char* chinese;
    const char* english;
    const char* in(bool en) const { return en ? english : chinese; }
};
// The captions follow the order of checkBoxName's names, so index i of one belongs to index i of
// the other.
constexpr Texts kCheckBoxTexts[] = {
    {"3D效果", "3D effect"},
    {"显示标注", "Show label"},
    {"显示图例", "Show legend"},
    {"Y轴刻度线", "Y-axis tick mark"},
    {"竞争对手A（左）", "CompetitorA (L)"},
    {"竞争对手B（右）", "CompetitorB (R)"},
};
const char* checkBoxName(int i) {
    static const char* const names[] = {cmpw::kThreeDBox,    cmpw::kDataLabelsBox,  cmpw::kLegendBox,
                                        cmpw::kDivisionsBox, cmpw::kCompetitorABox, cmpw::kCompetitorBBox};
    return names[i];
}

// Counts read from a compared file's [QFD6] section; an empty value gives the default.
int countOf(const platform::IniReader& ini, const char* key, int fallback) {
    // Only an empty value takes the fallback; any other text, numeric or not, goes through
    // ValueToInteger.
    const std::string text = ini.read("QFD6", key);
    return text.empty() ? fallback : platform::ValueToInteger(text);
}

std::string competitorsText(int o) {
    // Competitor mode 0 means two competitors; any other mode means one.
    return o == 0 ? "2" : "1";
}
std::string mark(bool agree) {
    return agree ? " [√]" : " [×]";
}

void showMismatch(Window& owner, int c2, int t2, int o2) {
    const bool en = core::IsEnglish();
    const int c = g.customerCount, t = g.technicalCount, o = g.singleCompetitor;
    // Each line reads new/old followed by a tick or a cross; 12 customer requirements in the file
    // against 15 in the house give 12/15 [×].
    const std::string customers = platform::ValueToText(c2) + "/" + platform::ValueToText(c) + mark(c2 == c);
    const std::string technicals = platform::ValueToText(t2) + "/" + platform::ValueToText(t) + mark(t2 == t);
    const std::string competitors = competitorsText(o2) + "/" + competitorsText(o) + mark(o2 == o);
    std::string text;
    if (en)
        text = "Files mismatch, can not be compared!\r\n\r\nNo. of customer requirements (New/Old):   " +
               customers + "\r\nNo. of technical requirements (New/Old):   " + technicals +
               "\r\nNo. of competitors (New/Old):   " + competitors;
    else
        text = "文件不匹配，对比失败！\r\n\r\n客户需求数量（新/旧）：   " + customers +
               "\r\n技术需求数量（新/旧）：   " + technicals + "\r\n竞争对手数量（新/旧）：   " + competitors;
    platform::MessageBoxShow(text, platform::MessageStyle::Stop, core::MessageCaption(), &owner);
}

// The part of a path after its last folder separator.
std::string fileNameOf(const std::string& path) {
    // Both separators count, so C:\docs\a.qfd and docs/a.qfd both give a.qfd; a path with neither
    // separator is returned whole.
    const std::size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? path : path.substr(cut + 1);
}

// sum / 5 / denominator rounded to single precision, then to three decimals, × 100.
float indexScore(float sum, double denominator) {
    // Divides in double, then narrows to float before rounding. Sum 72 over a denominator of 20
    // gives 72 / 5 / 20 = 0.72, which stays 0.72 at three decimals and scales to 72.
    const float q = static_cast<float>(static_cast<double>(sum) / 5.0 / denominator);
    return static_cast<float>(platform::MathRound(q, 3) * 100.0);
}

// Reads the compared file's values and computes the indexes from them. The
// counts have been checked against the house.
void readComparedValues(const platform::IniReader& ini, ComparedFile& f) {
    const int c = f.c, t = f.t;
    // o == 0 marks two competitors. With one competitor, competitor B's ratings and sums are
    // neither read nor computed, and their entries keep their defaults.
    const bool two = f.o == 0;
    const char* M = core::kQfdMainSection;
    auto real = [&](const std::string& key) { return platform::ValueToNumber(ini.read(M, key)); };
    auto whole = [&](const std::string& key) { return platform::ValueToInteger(ini.read(M, key)); };

    // Every array is sized from the file's counts before the loops index it from 1 to c or t.
    f.importance.redim(c);
    f.ratingA.redim(c);
    f.ratingB.redim(c);
    f.ratingOwn.redim(c);
    f.target.redim(c);
    f.relations.redim(c, t);
    f.columnSums.redim(t);
    for (auto* a : {&f.techA, &f.techB, &f.techOwn, &f.techTarget}) a->redim(t);

    // Index 0 is unused, so sums[e] lines up with score entry e from scoreEntry.
    float sums[9] = {0, 0, 0, 0, 0, 0, 0, 0, 0}; // 1-4 customer, 5-8 technical
    std::int64_t relationTotal = 0;
    // Keys are built from the row number. CI, CCA, CCB, CS and CT carry the importance and the
    // four ratings of customer requirement j; C{j}T{k} carries its relationship with technical
    // requirement k.
    for (int j = 1; j <= c; ++j) {
        const std::string n = std::to_string(j);
        const float importance = static_cast<float>(real("CI" + n));
        f.importance(j) = importance;
        f.ratingA(j) = whole("CCA" + n);
        if (two) f.ratingB(j) = whole("CCB" + n);
        f.ratingOwn(j) = whole("CS" + n);
        f.target(j) = whole("CT" + n);
        // Each customer sum weights a rating by the requirement's importance; the results pass
        // through core::AddSingle and are stored back into the float sums.
        sums[1] = core::AddSingle(sums[1], static_cast<double>(importance) * f.ratingA(j));
        if (two) sums[2] = core::AddSingle(sums[2], static_cast<double>(importance) * f.ratingB(j));
        sums[3] = core::AddSingle(sums[3], static_cast<double>(importance) * f.ratingOwn(j));
        sums[4] = core::AddSingle(sums[4], static_cast<double>(importance) * f.target(j));
        for (int k = 1; k <= t; ++k) {
            const int relation = whole("C" + n + "T" + std::to_string(k));
            f.relations(j, k) = relation;
            relationTotal += relation;
        }
    }
    // Values come unchecked from the file: the sums are kept wide and stored saturated.
    std::vector<std::int64_t> columnSums(static_cast<std::size_t>(t) + 1, 0);
    // A column sum adds the relationship values down technical column k; relationTotal is the same
    // values summed over the whole matrix.
    for (int k = 1; k <= t; ++k) {
        for (int j = 1; j <= c; ++j) columnSums[k] += f.relations(j, k);
        f.columnSums(k) = platform::TruncateToInt(static_cast<double>(columnSums[k]));
    }
    for (int k = 1; k <= t; ++k) {
        const std::string n = std::to_string(k);
        const double columnSum = static_cast<double>(columnSums[k]);
        f.techA(k) = whole("TCA" + n);
        if (two) f.techB(k) = whole("TCB" + n);
        f.techOwn(k) = whole("TS" + n);
        f.techTarget(k) = whole("IT" + n);
        // Technical sums weight each evaluation by its column's relationship sum, using the wide
        // sum rather than the truncated stored one.
        sums[5] = core::AddSingle(sums[5], f.techA(k) * columnSum);
        if (two) sums[6] = core::AddSingle(sums[6], f.techB(k) * columnSum);
        sums[7] = core::AddSingle(sums[7], f.techOwn(k) * columnSum);
        sums[8] = core::AddSingle(sums[8], f.techTarget(k) * columnSum);
    }

    float importanceSum = 0;
    for (int j = 1; j <= c; ++j) importanceSum = core::AddSingle(importanceSum, f.importance(j));
    // Customer indexes divide by the total importance. Entry 2 is skipped with one competitor, and
    // a zero total gives 0 instead of dividing.
    for (int e = 1; e <= 4; ++e) {
        if (!two && e == 2) continue;
        f.scores(e) = importanceSum == 0 ? 0.0f : indexScore(sums[e], importanceSum);
    }
    // Technical indexes divide by the relationship total, so an all-zero matrix yields 0 for
    // entries 5 to 8.
    for (int e = 5; e <= 8; ++e) {
        if (!two && e == 6) continue;
        f.scores(e) = relationTotal == 0 ? 0.0f : indexScore(sums[e], static_cast<double>(relationTotal));
    }
}

// Keeps a compared file's numbers in the working arrays. The four technical
// arrays keep their twenty entries from start-up; entries 1 to t are overwritten.
void keepComparedNumbers(const ComparedFile& f) {
    g.compareScores = f.scores;
    g.compareImportance = f.importance;
    g.compareRatingA = f.ratingA;
    g.compareRatingB = f.ratingB;
    g.compareRatingOwn = f.ratingOwn;
    g.compareTarget = f.target;
    g.compareRelations = f.relations;
    g.compareColumnSums = f.columnSums;
    for (int k = 1; k <= f.t; ++k) {
        g.compareTechA(k) = f.techA(k);
        if (f.o == 0) g.compareTechB(k) = f.techB(k);
        g.compareTechOwn(k) = f.techOwn(k);
        g.compareTechTarget(k) = f.techTarget(k);
    }
}

} // namespace

void OpenCompareWindow() {
    // The window's owner is the start window when that one is loaded, and the main window
    // otherwise.
    Window* parent = platform::FindWindow(sw::kWindow);
    if (!parent) parent = &core::MainWin();
    // A second call only shows the loaded window again; nothing is restyled or refilled.
    if (Window* open = compareWindow()) {
        open->setVisible(true);
        focusFirstChart(*open);
        return;
    }
    Window& w = *platform::WindowLoad(kWindow, parent);
    // Initial states in checkBoxName order: 3-D off, labels on, legend on, divisions off, both
    // competitors on.
    const bool checks[] = {false, true, true, false, true, true};
    for (int i = 0; i < 6; ++i) w.checkBox(checkBoxName(i)).setChecked(checks[i]);

    const core::HouseLayout L = core::CurrentLayout();
    platform::AdvancedGrid& grid = core::Grid();
    BarChart& first = chart(w, 1);
    BarChart& second = chart(w, 2);
    w.label(cmpw::kFileLabel).setBackColor(g.themeBackColour);
    first.setBackColor(g.themeBackColour);
    second.setBackColor(g.themeBackColour);
    first.setCurrentSeries(0);
    first.setSeriesColor(kCustomerOld);
    second.setCurrentSeries(0);
    second.setSeriesColor(kTechnicalOld);

    // With one competitor the B box is hidden and unchecked, so partiesFromBoxes never returns B
    // and compareNames[1] is left as it was.
    const bool two = L.o == 0;
    w.control(cmpw::kCompetitorBBox).setVisible(two);
    if (!two) w.checkBox(cmpw::kCompetitorBBox).setChecked(false);
    g.compareNames[0] = grid.cellText(L.rowTechA(), L.nameColumn());
    if (two) g.compareNames[1] = grid.cellText(L.rowTechB(), L.nameColumn());
    g.compareNames[2] = grid.cellText(L.rowTechOwn(), L.nameColumn());
    // This matches partiesFromBoxes below, because A starts checked and B is checked exactly when
    // there are two competitors.
    const int categories = two ? 4 : 3;
    first.setCategoryCount(categories);
    for (BarChart* ch : {&first, &second}) {
        ch->setCurrentSeries(1);
        ch->setSeriesColor(kNew);
    }
    for (int i = 0; i < 6; ++i) w.checkBox(checkBoxName(i)).setBackColor(g.themeBackColour);
    second.setCategoryCount(categories);

    w.setBackColor(g.themeBackColour);
    w.label(cmpw::kFileLabel).setTextColor(g.themeTextColour);
    for (int i = 0; i < 6; ++i) w.checkBox(checkBoxName(i)).setTextColor(g.themeTextColour);
    for (BarChart* ch : {&first, &second}) {
        ch->setTitleColor(g.themeTextColour);
        ch->setAxisColor(g.themeTextColour);
        ch->setLegendColor(g.themeTextColour);
    }

    const bool en = core::IsEnglish();
    w.get<platform::Button>(cmpw::kOpenButton).setCaption(en ? "Open new data" : "打开新数据");
    w.setCaption(en ? "Comparison" : "对比");
    first.setTitle(en ? "Customer Satisfaction Comparison" : "客户满意度对比");
    second.setTitle(en ? "Technical Evaluation Comparison" : "技术评估对比");
    g.customerTargetBarName = en ? "Customer targets" : "客户目标";
    g.designTargetBarName = en ? "Design targets" : "改进目标";
    // Series 0 of both charts is named and filled from currentScores; series 1's values are not
    // written here.
    const std::vector<Party> parties = partiesFromBoxes(w);
    for (int n : {1, 2}) {
        BarChart& ch = chart(w, n);
        ch.setCurrentSeries(0);
        ch.setSeriesName(en ? "Old data" : "旧数据");
        writeOldSeries(ch, n, parties);
    }
    for (int i = 0; i < 6; ++i) w.checkBox(checkBoxName(i)).setCaption(kCheckBoxTexts[i].in(en));
    const char* face = en ? "Arial" : "宋体";
    for (int i = 0; i < 6; ++i) w.checkBox(checkBoxName(i)).setFontFace(face);
    for (BarChart* ch : {&first, &second}) {
        ch->setTitleFontFace(face);
        ch->setAxisFontFace(face);
    }

    // Without any name the legend would name a series of unnamed bars.
    if (g.compareNames[0].empty() && (!two || g.compareNames[1].empty()) && g.compareNames[2].empty())
        for (BarChart* ch : {&first, &second}) ch->setSeriesName("");

    // Laying out before showing sizes the charts for the loaded window and applies the 400 x 510
    // minimum.
    LayOutCompareWindow();
    w.setVisible(true);
    focusFirstChart(w);
}

void FillCompareCharts() {
    Window* w = compareWindow();
    if (!w) return;
    // The category count follows the boxes, for example 4 down to 3 when A is unchecked, and every
    // category after the change shifts. So both series are rewritten, not only the affected bar.
    const std::vector<Party> parties = partiesFromBoxes(*w);
    for (int n : {1, 2}) {
        BarChart& ch = chart(*w, n);
        ch.setCategoryCount(static_cast<int>(parties.size()));
        writeOldSeries(ch, n, parties);
        writeNewSeries(ch, n, parties);
    }
    focusFirstChart(*w);
}

namespace {
bool boxChecked(const char* name) {
    Window* w = compareWindow();
    // A window that is not loaded reads as unchecked.
    return w && w->checkBox(name).checked();
}
} // namespace

void SetCompareThreeD() {
    const bool on = boxChecked(cmpw::kThreeDBox);
    forBothCharts([on](BarChart& ch) { ch.setThreeD(on); });
}

void SetCompareDataLabels() {
    const bool on = boxChecked(cmpw::kDataLabelsBox);
    forBothCharts([on](BarChart& ch) { ch.setShowDataLabels(on); });
}

void SetCompareLegend() {
    const bool on = boxChecked(cmpw::kLegendBox);
    forBothCharts([on](BarChart& ch) { ch.setShowLegend(on); });
}

void SetCompareDivisions() {
    // Five value-axis divisions when checked, one otherwise.
    const int divisions = boxChecked(cmpw::kDivisionsBox) ? 5 : 1;
    forBothCharts([divisions](BarChart& ch) { ch.setDivisions(divisions); });
}

void LayOutCompareWindow() {
    Window* w = compareWindow();
    if (!w) return;
    const int W = w->width(), H = w->height();
    // Layout runs when at least one side reaches its minimum. For W 600 and H 610: the file label
    // is 460 wide, the middle boxes sit at 239 and the right boxes at 468. The charts are 585 wide
    // and 95 / 2 + 200 = 247 high, the second at top 327, with title size 11.
    if (W >= 400 || H >= 510) {
        w->control(cmpw::kFileLabel).setWidth(W - 140);
        const int middle = (W - 400) / 2 + 139;
        w->control(cmpw::kDataLabelsBox).setLeft(middle);
        w->control(cmpw::kCompetitorABox).setLeft(middle);
        w->control(cmpw::kLegendBox).setLeft(W - 132);
        w->control(cmpw::kCompetitorBBox).setLeft(W - 132);
        w->control(cmpw::kRule).setWidth(W - 30);
        BarChart& first = chart(*w, 1);
        BarChart& second = chart(*w, 2);
        const int height = (H - 515) / 2 + 200;
        first.setWidth(W - 15);
        first.setHeight(height);
        second.setTop(first.height() + 80);
        second.setWidth(W - 15);
        second.setHeight(height);
        const int title = W < 500 ? 9 : W < 600 ? 10 : W < 700 ? 11 : 12;
        for (BarChart* ch : {&first, &second}) {
            ch->setTitleFontSize(title);
            ch->setAxisFontSize(title - 1);
            ch->setLegendFontSize(title - 1);
        }
    }
    // Each snap raises the size event again.
    if (W < 400) w->move(w->left(), w->top(), 400, w->height());
    // This reads the width again, so a window too small both ways ends at 400 x 510.
    if (H < 510) w->move(w->left(), w->top(), w->width(), 510);
}

ComparedFile ReadComparedFile(const platform::IniReader& ini, int c, int t, int o) {
    ComparedFile f;
    // Counts are read before the readability check; missing keys give 20 technical, 15 customer
    // and mode 0 (two competitors).
    f.t = countOf(ini, "Qtyt", 20);
    f.c = countOf(ini, "Qtyc", 15);
    f.o = countOf(ini, "Qtyo", 0);
    // An unreadable file or an unknown competitor mode returns the default Refused outcome, with
    // no values read.
    if (!ini.ok() || (f.o != 0 && f.o != 1)) return f;
    // A mismatch keeps the file's counts in f, so the message can show them beside the house's.
    if (f.t != t || f.c != c || f.o != o) {
        f.outcome = ComparedFile::Outcome::Mismatch;
        return f;
    }
    readComparedValues(ini, f);
    f.outcome = ComparedFile::Outcome::Read;
    return f;
}

void ResetCompareScores() {
    // Run from the window's destruction handler: replaces the scores with a default ScoreSet.
    g.compareScores = core::ScoreSet{};
}

void OpenComparedDocument() {
    Window* w = compareWindow();
    if (!w) return;
    auto& dialog = w->get<platform::CommonDlg>(cmpw::kFileDialog);
    dialog.initialDirectory = platform::AppGetCurrentDirectory();
    dialog.dialogType = 0;
    // A cancelled dialog skips straight to refocusing the chart.
    if (dialog.open()) {
        const std::string path = dialog.fileName;
        // The file must be a house by the rules of File > Open, and one the
        // program wrote (it holds its counts): an empty or foreign file is no
        // house of zeros. The checked bytes are the bytes read.
        core::QfdMessage refusal;
        // refusal receives CheckQfdFile's message when the check fails; a file that passes but
        // lacks counts gets its own message here.
        std::optional<core::CheckedQfdFile> checked = core::CheckQfdFile(path, &refusal);
        if (checked && !checked->hasCounts)
            refusal = {"The file cannot be opened: " + path +
                           "\r\nIt holds no QFD house: its counts are missing.",
                       "无法打开文件：" + path + "\r\n它不含QFD数据：缺少数量。"};
        // The reader is always built, but it is only consulted when the file passed the check and
        // holds counts.
        const platform::IniReader ini(platform::IniBytes{checked ? checked->bytes : std::string()});
        const ComparedFile file =
            checked && checked->hasCounts
                ? ReadComparedFile(ini, g.customerCount, g.technicalCount, g.singleCompetitor)
                : ComparedFile{};
        // Refused files, failed checks and missing counts share one message box; a failure that
        // left refusal empty gets the generic one-line text.
        if (!checked || !checked->hasCounts || file.outcome == ComparedFile::Outcome::Refused) {
            if (refusal.english.empty())
                refusal = {"The file cannot be opened: " + path, "无法打开文件：" + path};
            platform::MessageBoxShow(core::IsEnglish() ? refusal.english : refusal.chinese,
                                     platform::MessageStyle::Stop, core::MessageCaption(), w);
        } else if (file.outcome == ComparedFile::Outcome::Mismatch) {
            showMismatch(*w, file.c, file.t, file.o);
        } else {
            // Only a fully read file reaches the globals, so a refused or mismatched file leaves
            // the previous new data in place.
            keepComparedNumbers(file);
            const bool en = core::IsEnglish();
            w->setCaption((en ? "Comparison - " : "对比 - ") + path);
            w->label(cmpw::kFileLabel)
                .setCaption((en ? "[Current file: " : "[当前文件：") + fileNameOf(path) + "]");
            const std::vector<Party> parties = partiesFromBoxes(*w);
            for (int n : {1, 2}) {
                BarChart& ch = chart(*w, n);
                // Only series 1's name and values are written; the category names stay those of
                // series 0.
                ch.setCurrentSeries(1);
                ch.setSeriesName(en ? "New data" : "新数据");
                ch.setCategoryCount(static_cast<int>(parties.size()));
                writeNewSeries(ch, n, parties);
            }
        }
    }
    // The window is looked up again instead of reusing w, so nothing is focused if it has gone in
    // the meantime.
    if (Window* still = compareWindow()) focusFirstChart(*still);
}

void RegisterCompareBindings() {
    using platform::Bind;
    using platform::Event;
    using platform::EventArgs;
    platform::BindSelected(mw::kWindow, mw::menu::kCompare, OpenCompareWindow);
    Bind(kWindow, cmpw::kCompetitorABox, Event::Clicked, [](EventArgs&) { FillCompareCharts(); });
    Bind(kWindow, cmpw::kCompetitorBBox, Event::Clicked, [](EventArgs&) { FillCompareCharts(); });
    Bind(kWindow, cmpw::kThreeDBox, Event::Clicked, [](EventArgs&) { SetCompareThreeD(); });
    Bind(kWindow, cmpw::kDataLabelsBox, Event::Clicked, [](EventArgs&) { SetCompareDataLabels(); });
    Bind(kWindow, cmpw::kLegendBox, Event::Clicked, [](EventArgs&) { SetCompareLegend(); });
    Bind(kWindow, cmpw::kDivisionsBox, Event::Clicked, [](EventArgs&) { SetCompareDivisions(); });
    Bind(kWindow, cmpw::kOpenButton, Event::Clicked, [](EventArgs&) { OpenComparedDocument(); });
    // An empty control name binds the event to the window itself.
    Bind(kWindow, "", Event::SizeChanged, [](EventArgs&) { LayOutCompareWindow(); });
    Bind(kWindow, "", Event::WillBeDestroyed, [](EventArgs&) { ResetCompareScores(); });
}

} // namespace analysis
