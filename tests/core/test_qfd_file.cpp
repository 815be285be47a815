// The document file: keys and their order, escaping, the reader's defaults and
// rules, round trips through Save as and Open, saving over a larger house,
// files that are no house, and the marking-mode pointers.
#include "core/document_commands.h"
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/qfd_file.h"
#include "core/roof_cursors.h"
#include "platform/encoding.h"
#include "platform/events.h"
#include "platform/ini_file.h"
#include "platform/runtime.h"
#include "tests/support/files.h"
#include "tests/support/grid_driver.h"
#include "tests/support/program.h"
#include "tests/support/test_env.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColor>
#include <QCursor>
#include <QImage>
#include <QMouseEvent>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QWidget>
#include <gtest/gtest.h>

#include "resources/main_window.h"
#include "resources/memo_window.h"
#include <filesystem>
#include <functional>

namespace mw = resources::main_window;
namespace memow = resources::memo_window;

namespace {

using core::g;
namespace fs = std::filesystem;

// Joins a file name to the program's directory, so every file a test writes or opens has a full
// path under it; the dialogs and the refusal messages then quote that same full path.
std::string inDir(const std::string& name) {
    return qfdtest::programDir() + "/" + name;
}

// Starts the program afresh, then sets the counts and heights in the globals before BuildHouse
// reads them. For example, build(3, 3, 1) gives three customer rows, three technical columns and
// one competitor. The ASSERT only leaves this helper when it fails; the calling test then goes on
// running.
void build(int c, int t, int o, int rowHeight = 19, int roofHeight = 150) {
    qfdtest::StartProgram();
    g.customerCount = c;
    g.technicalCount = t;
    g.singleCompetitor = o;
    g.rowHeight = rowHeight;
    g.roofHeight = roofHeight;
    ASSERT_TRUE(core::BuildHouse());
}

// An alias for the menu driver; each File command below goes through it as a user's click would.
constexpr auto choose = &qfdtest::ChooseMenuItem;

// Opens a file through File > Open as a user would (the house is not modified).
void openViaMenu(const std::string& path) {
    // The path must be queued before the command runs, because the open dialog takes its answer
    // from the queue while the command is running.
    qfdtest::dialogs().queueText(path);
    choose(mw::menu::kOpen);
}

// Saves under a new name through File > Save as; the success message is answered.
void saveAsViaMenu(const std::string& path) {
    // Two answers in the order the command asks for them: first the path for the save dialog, then
    // OK for the message that confirms the save.
    qfdtest::dialogs().queueText(path);
    qfdtest::dialogs().queueButton(platform::kIdOk);
    choose(mw::menu::kSaveAs);
}

// m counts from 1 up to RoofSlotCount(technical count). The reference in g.roofLabels is turned
// into the label control it names.
platform::Label& roofLabel(int m) {
    return *dynamic_cast<platform::Label*>(platform::ControlFromRef(g.roofLabels(m)));
}

// The input cells of the house, from the layout table: directions, headings,
// customer rows, names and ratings of the technical evaluation.
std::vector<std::pair<int, int>> inputCells() {
    // Builds every cell a user can type into from the counts alone. For 3 customers, 3 technical
    // requirements and 1 competitor, it gives directions in (0,7..9), headings in (1,7..11),
    // customer rows 7..9 at columns 0, 6..12 and 14, and evaluation rows 12..14 with names on 12
    // and 13 only.
    const core::HouseLayout L = core::CurrentLayout();
    const int c = L.c, t = L.t, o = L.o;
    std::vector<std::pair<int, int>> cells;
    for (int k = 1; k <= t; ++k) cells.push_back({0, k + 6});
    // The heading row runs past the technical columns into the competitor columns: t + 9 - o is 11
    // when t is 3 and o is 1.
    for (int col = 7; col <= t + 9 - o; ++col) cells.push_back({1, col});
    for (int r = 7; r <= c + 6; ++r) {
        // Column 0 is the name. Columns 1 to 5 are skipped, and the last column of this run is t +
        // 10 - o.
        for (int col = 0; col <= t + 10 - o; ++col)
            if (col == 0 || col >= 6) cells.push_back({r, col});
        // The sales-point column stands apart at t + 12 - o, so column t + 11 - o of each customer
        // row is not an input.
        cells.push_back({r, t + 12 - o});
    }
    // The evaluation rows run from c + 9 to c + 12 - o. The last of them has ratings but no name.
    for (int r = c + 9; r <= c + 12 - o; ++r) {
        if (r < c + 12 - o) cells.push_back({r, 0});
        for (int k = 1; k <= t; ++k) cells.push_back({r, k + 6});
    }
    return cells;
}

// Everything a document holds, as "what=value" lines for readable failures.
std::vector<std::string> houseView() {
    // Turns the whole document into one line per item. EXPECT_EQ on two of these vectors then
    // names the exact item that differs, instead of failing on the house as a whole.
    platform::Window& w = core::MainWin();
    auto& grid = core::Grid();
    std::vector<std::string> v;
    v.push_back("counts=" + std::to_string(g.customerCount) + "," + std::to_string(g.technicalCount) + "," +
                std::to_string(g.singleCompetitor));
    v.push_back("heights=" + std::to_string(g.rowHeight) + "," + std::to_string(g.roofHeight));
    for (auto [r, col] : inputCells())
        v.push_back("cell(" + std::to_string(r) + "," + std::to_string(col) + ")=" + grid.cellText(r, col));
    // Heading labels 2 to 24 are all read, hidden or not. This covers the 20 technical headings
    // and the competitor headings up to label 24.
    for (int n = 2; n <= 24; ++n)
        v.push_back("label" + std::to_string(n) + "=" + core::HeadingLabel(n).caption());
    v.push_back("corner4=" + w.label(mw::kTechnicalCornerCaption).caption());
    v.push_back("corner5=" + w.label(mw::kCustomerCornerCaption).caption());
    for (const char* box : {mw::kPositiveModeBox, mw::kNegativeModeBox, mw::kClearModeBox})
        v.push_back(std::string(box) + "=" + (w.checkBox(box).checked() ? "checked" : "unchecked"));
    // Each roof slot records its colour and which of the three marking pointers it has. Any other
    // pointer is recorded as "default".
    for (int m = 1; m <= core::RoofSlotCount(g.technicalCount); ++m) {
        const std::string& p = roofLabel(m).mousePointer();
        std::string cursor = p == core::PositiveMarkCursor()   ? "positive"
                             : p == core::NegativeMarkCursor() ? "negative"
                             : p == core::ClearMarkCursor()    ? "clear"
                                                               : "default";
        v.push_back("roof" + std::to_string(m) + "=" + std::to_string(roofLabel(m).backColor()) + "/" +
                    cursor);
    }
    v.push_back("description=" + w.editBox(mw::kDescriptionBox).content());
    return v;
}

// Gives every input of the house a valid value of its kind (the recomputation
// after opening puts invalid ones back), the headings, captions, marks, one
// marking mode (with its pointers, as the roof commands set them) and the description.
void fillHouse(bool chinese) {
    // Puts a value of the right kind in every input so that reopening keeps them. Each value comes
    // from its row and column, so values that are swapped or shifted show up in houseView.
    platform::Window& w = core::MainWin();
    auto& grid = core::Grid();
    const core::HouseLayout L = core::CurrentLayout();
    const int c = L.c, t = L.t, o = L.o;
    // Relations cycle through index (j + 2k) % 4. For j = 1 and k = 1, index 3 gives the empty
    // string, so empty cells are covered as well.
    const char* relations[4] = {"9", "3", "1", ""};
    const char* salesPoints[3] = {"1.0", "1.2", "1.5"};
    // Gives ratings from 1 to 5. For example, r = 7 and col = 10 give (49 + 30) % 5 = 4, so the
    // rating is "5".
    auto rating = [](int r, int col) { return std::to_string(1 + (r * 7 + col * 3) % 5); };
    for (int k = 1; k <= t; ++k) {
        std::string name = chinese ? "技术要求" + std::to_string(k) : "tech " + std::to_string(k);
        core::HeadingLabel(k + 1).setCaption(name);
        grid.setCellText(1, k + 6, name);
        // k % 3 picks the direction: 1 gives "+", 2 gives "-" and 0 leaves the cell empty.
        grid.setCellText(0, k + 6, k % 3 == 0 ? "" : k % 3 == 1 ? "+" : "-");
    }
    // With no single competitor there are three companies (heading labels 22 to 24). With one
    // there are two (labels 22 and 23).
    for (int e = 1; e <= 3 - o; ++e) {
        std::string name = chinese ? "公司" + std::to_string(e) : "company " + std::to_string(e);
        core::HeadingLabel(21 + e).setCaption(name);
        grid.setCellText(1, t + 6 + e, name);
        grid.setCellText(L.rowTechA() + e - 1, 0, name); // the row names follow the heading names
    }
    for (int j = 1; j <= c; ++j) {
        const int r = j + 6;
        grid.setCellText(r, 0,
                         chinese ? "客户需求“" + std::to_string(j) + "”号" : "need " + std::to_string(j));
        // The importance is built from the row, such as "2.5" for j = 12, so no two nearby rows
        // share a value.
        grid.setCellText(r, L.colImportance(), std::to_string(j % 10) + "." + std::to_string(j % 7));
        for (int k = 1; k <= t; ++k) grid.setCellText(r, k + 6, relations[(j + 2 * k) % 4]);
        for (int col = L.colRatingA(); col <= L.colTarget(); ++col) grid.setCellText(r, col, rating(r, col));
        grid.setCellText(r, L.colSalesPoint(), salesPoints[j % 3]);
    }
    for (int r = L.rowTechA(); r <= L.rowImprovementTarget(); ++r)
        for (int k = 1; k <= t; ++k) grid.setCellText(r, k + 6, (k + r) % 6 == 0 ? "" : rating(r, k));
    // The corner captions hold CR LF, so the line-break escape is used in the file.
    w.label(mw::kTechnicalCornerCaption).setCaption(chinese ? "技术\r\n要求" : "Tech\r\nside");
    w.label(mw::kCustomerCornerCaption).setCaption(chinese ? "顾客\r\n心声" : "Customer\r\nside");
    w.checkBox(mw::kPositiveModeBox).setChecked(false);
    w.checkBox(mw::kNegativeModeBox).setChecked(true);
    w.checkBox(mw::kClearModeBox).setChecked(false);
    for (int m = 1; m <= core::RoofSlotCount(t); ++m) {
        // m % 3 picks the colour: 1 gives the positive mark, 2 the negative mark and 0 the theme
        // background.
        roofLabel(m).setBackColor(m % 3 == 1   ? core::kPositiveMark
                                  : m % 3 == 2 ? core::kNegativeMark
                                               : g.themeBackColour);
        roofLabel(m).setMousePointer(core::NegativeMarkCursor());
    }
    w.editBox(mw::kDescriptionBox)
        .setContent(chinese ? "项目：房屋\r\n作者：张三\r\n\r\n说明" : "Project\r\nAuthor\r\n\r\nNotes");
}

// A different, empty house in place of the one saved ("closing" it).
void replaceWithOtherHouse() {
    // Every count and height here differs from the ones the tests save with, and the captions,
    // modes and description are odd values. Anything the reader fails to set would therefore show
    // up in the comparison.
    build(4, 5, 0, 23, 170);
    platform::Window& w = core::MainWin();
    for (const char* box : {mw::kPositiveModeBox, mw::kNegativeModeBox, mw::kClearModeBox})
        w.checkBox(box).setChecked(false);
    w.label(mw::kTechnicalCornerCaption).setCaption("x");
    w.label(mw::kCustomerCornerCaption).setCaption("y");
    w.editBox(mw::kDescriptionBox).setContent("other");
}

// ---- values ------------------------------------------------------------------

TEST(QfdValues, LineBreakEscapeInBothDirections) {
    struct Case {
        const char* text;
        const char* escaped;
    };
    // Only a CR followed by LF becomes "#hhf". A lone CR or a lone LF becomes a space. "\n\r" is
    // not a pair because LF comes first, so it gives two spaces.
    const Case cases[] = {
        {"a\r\nb", "a#hhfb"},
        {"\r\n\r\nx\r\n", "#hhf#hhfx#hhf"},
        {"lone\rcr and lone\nlf", "lone cr and lone lf"},
        {"\n\r", "  "},
        {"中文\r\n第二行", "中文#hhf第二行"},
        {"no break", "no break"},
    };
    for (const Case& c : cases) EXPECT_EQ(core::EscapeLineBreaks(c.text), c.escaped) << c.text;
    EXPECT_EQ(core::UnescapeLineBreaks("a#hhfb"), "a\r\nb");
    EXPECT_EQ(core::UnescapeLineBreaks("#hhf#hhf"), "\r\n\r\n");
    // Unescaping is blind to where "#hhf" came from, so a marker a user typed also turns into a
    // line break. The match is case-sensitive, so "#HHF" is kept as it is.
    EXPECT_EQ(core::UnescapeLineBreaks("typed #hhf text"), "typed \r\n text");
    EXPECT_EQ(core::UnescapeLineBreaks("#HHF stays"), "#HHF stays");
    // Flattening turns each CR LF, lone CR and lone LF into a single space.
    EXPECT_EQ(core::FlattenLineBreaks("a\r\nb\rc\nd"), "a b c d");
}

// The number is the slot plus 99 (1 gives 100, 190 gives 289). The letter depends on the exact
// colour: 0x0060BF, one less than 0x0060C0, gives D rather than Y.
TEST(QfdValues, RoofMarkValueByColourOnly) {
    EXPECT_EQ(core::RoofMarkValue(1, 0x800000), "100B");
    EXPECT_EQ(core::RoofMarkValue(7, 0x0060C0), "106Y");
    EXPECT_EQ(core::RoofMarkValue(15, 0xECECEC), "114D");
    EXPECT_EQ(core::RoofMarkValue(190, 0x0060BF), "289D");
}

// ---- writing -----------------------------------------------------------------

TEST(QfdWrite, OneCompetitorHouseWritesEveryKeyInOrder) {
    // The file written must equal the stored fixture byte for byte. The fixture therefore fixes
    // the key order, the section order, the line endings and the encoding.
    build(3, 3, 1, 21, 150);
    platform::Window& w = core::MainWin();
    auto& grid = core::Grid();
    w.checkBox(mw::kNegativeModeBox).setChecked(true);
    w.label(mw::kTechnicalCornerCaption).setCaption("Tech\r\nReq");
    w.label(mw::kCustomerCornerCaption).setCaption("Cust\r\nReq");
    grid.setCellText(0, 7, "+");
    grid.setCellText(0, 8, "-");
    const char* techNames[3] = {"Weight", "Size", "Cost"};
    for (int k = 1; k <= 3; ++k) core::HeadingLabel(k + 1).setCaption(techNames[k - 1]);
    // Customer rows: name, importance, A, own, target, sales point, relations.
    const std::vector<std::vector<std::string>> rows = {
        {"Light", "3.0", "2", "4", "5", "1.2", "9", "", "1"},
        {"Cheap", "5.0", "3", "3", "4", "1.0", "", "3", "9"},
        {"Strong", "1.5", "1", "2", "3", "1.5", "1", "9", ""},
    };
    // For 3 technical requirements and 1 competitor, the customer columns are 6 for importance, 7
    // to 9 for relations, 10 to 12 for the ratings, and 14 for the sales point.
    for (int j = 1; j <= 3; ++j) {
        const auto& v = rows[j - 1];
        int r = j + 6;
        grid.setCellText(r, 0, v[0]);
        grid.setCellText(r, 6, v[1]);
        grid.setCellText(r, 10, v[2]);
        grid.setCellText(r, 11, v[3]);
        grid.setCellText(r, 12, v[4]);
        grid.setCellText(r, 14, v[5]);
        for (int k = 1; k <= 3; ++k) grid.setCellText(r, k + 6, v[6 + k - 1]);
    }
    core::HeadingLabel(22).setCaption("Rival");
    core::HeadingLabel(23).setCaption("Us");
    grid.setCellText(12, 0, "Rival");
    grid.setCellText(13, 0, "Us");
    const char* tech[3][3] = {{"2", "4", "5"}, {"3", "3", "4"}, {"1", "2", "3"}};
    // Row 12 + i takes the i-th rating of each technical requirement, so rows 12, 13 and 14 hold
    // the evaluation. Rows 12 and 13 also carry the company names.
    for (int k = 1; k <= 3; ++k)
        for (int i = 0; i < 3; ++i) grid.setCellText(12 + i, k + 6, tech[k - 1][i]);
    // Slot 2 is left unmarked, so the fixture also holds a slot in the background colour.
    roofLabel(1).setBackColor(core::kPositiveMark);
    roofLabel(3).setBackColor(core::kNegativeMark);
    w.editBox(mw::kDescriptionBox).setContent("Project A\r\nLine 2");

    g.savePath = inDir("written.qfd");
    core::QfdMessage error;
    // On failure the writer fills in error, and its English text is printed with the failed
    // assertion.
    ASSERT_TRUE(core::WriteQfdFile(&error)) << error.english;
    EXPECT_EQ(qfdtest::ReadBytes(g.savePath), qfdtest::ReadBytes(qfdtest::fixture("qfd/house_3x3x1.qfd")));
}

// Cell texts and heading captions are flattened on writing, not escaped. Each break becomes a
// space, so the value stays on its own line. It cannot start a key such as C2 or a section such as
// [QFD6], and Qtyt keeps its real value.
TEST(QfdWrite, ValuesWithLineBreaksCannotAddKeys) {
    build(3, 3, 0);
    auto& grid = core::Grid();
    grid.setCellText(7, 0, "first\r\nC2=injected");
    grid.setCellText(8, 0, "second");
    core::HeadingLabel(2).setCaption("x\n[QFD6]\nQtyt=20");
    g.savePath = inDir("breaks.qfd");
    ASSERT_TRUE(core::WriteQfdFile());
    platform::IniReader ini(g.savePath);
    EXPECT_EQ(ini.read(core::kQfdMainSection, "C1"), "first C2=injected");
    EXPECT_EQ(ini.read(core::kQfdMainSection, "C2"), "second");
    EXPECT_EQ(ini.read(core::kQfdMainSection, "T1"), "x [QFD6] Qtyt=20");
    EXPECT_EQ(ini.read(core::kQfdCountsSection, "Qtyt"), "3");
}

// All 20 T keys are written whatever the count. DI keys stop at the technical count (DI6 is
// present, DI7 is not). CORR keys stop at 15, one for each pair of the six requirements (6 × 5 /
// 2).
TEST(QfdWrite, SixTechnicalRequirementsWriteTwentyHeadingsAndFifteenSlots) {
    build(3, 6, 0);
    roofLabel(1).setBackColor(core::kPositiveMark);
    core::HeadingLabel(2).setCaption("first");
    g.savePath = inDir("six.qfd");
    ASSERT_TRUE(core::WriteQfdFile());
    // The file is decoded from GB first, because the main section's name is Chinese.
    std::string text = platform::FromGb(qfdtest::ReadBytes(g.savePath));
    for (int k = 1; k <= 20; ++k)
        EXPECT_NE(text.find("\r\nT" + std::to_string(k) + "="), std::string::npos) << k;
    EXPECT_NE(text.find("\r\nDI6=\r\n"), std::string::npos);
    EXPECT_EQ(text.find("\r\nDI7="), std::string::npos);
    EXPECT_NE(text.find("\r\nCORR1=100B\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\nCORR15=114D\r\n"), std::string::npos);
    EXPECT_EQ(text.find("CORR16"), std::string::npos);
    // A new file holds the sections in the order main, Table, QFD6, Title.
    std::size_t main = text.find("[质量功能展开(QFD)]"), table = text.find("[Table]"),
                counts = text.find("[QFD6]"), title = text.find("[Title]");
    // The main section starts at byte 0. Each later section must come after the one before it, and
    // a newly written file has no [Memo] section.
    EXPECT_EQ(main, 0u);
    EXPECT_LT(main, table);
    EXPECT_LT(table, counts);
    EXPECT_LT(counts, title);
    EXPECT_EQ(text.find("[Memo]"), std::string::npos);
}

// Saving over an existing file only rewrites the keys the smaller house uses. Keys beyond its
// counts stay in the file, and so does a memo added outside the writer.
TEST(QfdWrite, SmallerHouseSavedOverLargerKeepsStaleKeysAndMemo) {
    build(15, 20, 0);
    fillHouse(false);
    const std::string path = inDir("over.qfd");
    g.savePath = path;
    ASSERT_TRUE(core::WriteQfdFile());
    // The memo is written straight into the file, as the memo window would store it, so the next
    // save must leave it alone.
    ASSERT_TRUE(platform::IniWriteValue(path, core::kQfdMemoSection, "Content", "memo#hhfkept"));

    build(10, 8, 0);
    fillHouse(true);
    const std::vector<std::string> small = houseView();
    g.savePath = path;
    ASSERT_TRUE(core::WriteQfdFile());

    platform::IniReader ini(path);
    EXPECT_EQ(ini.read(core::kQfdCountsSection, "Qtyt"), "8");
    EXPECT_EQ(ini.read(core::kQfdCountsSection, "Qtyc"), "10");
    // C11 and C15 lie beyond 10 customers, C3T9 beyond 8 technical requirements, and CORR29 beyond
    // the 28 slots of 8. CORR190 is the last slot of 20.
    for (const char* stale : {"C11", "C15", "C3T9", "CORR29", "CORR190"})
        EXPECT_FALSE(ini.read(core::kQfdMainSection, stale).empty()) << stale;
    EXPECT_EQ(ini.read(core::kQfdMemoSection, "Content"), "memo#hhfkept");

    // Opening the file must ignore the stale keys. The counts in [QFD6] limit what is read, so the
    // smaller house comes back exactly.
    replaceWithOtherHouse();
    openViaMenu(path);
    EXPECT_EQ(houseView(), small);
}

// ---- round trips ----------------------------------------------------------------

struct RoundTrip {
    int c, t, o;
    bool chinese;
};

// gtest uses this to print the parameter when a test fails, as in "6x5x0 Chinese".
void PrintTo(const RoundTrip& p, std::ostream* os) {
    *os << p.c << "x" << p.t << "x" << p.o << (p.chinese ? " Chinese" : "");
}

class QfdRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// Goes through Save as, closes by building another house, then opens again. After that, the house,
// the window caption and both stored paths must match the saved document.
TEST_P(QfdRoundTrip, SaveCloseOpenGivesTheSameHouseAndTheSameBytes) {
    const RoundTrip p = GetParam();
    build(p.c, p.t, p.o, 21, 140);
    fillHouse(p.chinese);
    // The house is marked modified before Save as is chosen.
    core::MarkModified();
    const std::vector<std::string> before = houseView();
    const std::string path = inDir(p.chinese ? "中文房屋.qfd" : "house.qfd");
    saveAsViaMenu(path);
    ASSERT_TRUE(fs::exists(path));

    replaceWithOtherHouse();
    openViaMenu(path);
    EXPECT_EQ(houseView(), before);
    EXPECT_EQ(core::MainWin().caption(), core::MainWindowCaption(path));
    EXPECT_EQ(g.openedPath, path);
    EXPECT_EQ(g.documentPath, path);

    // Writing the opened house again gives the file it came from.
    g.savePath = inDir("again.qfd");
    // Writing the opened house to a second file must give the same bytes. So reading loses
    // nothing, and writing does not depend on how the values got into the house.
    ASSERT_TRUE(core::WriteQfdFile());
    EXPECT_EQ(qfdtest::ReadBytes(g.savePath), qfdtest::ReadBytes(path));
    if (p.chinese) {
        // Stored in the GBK encoding of the texts.
        EXPECT_NE(qfdtest::ReadBytes(path).find(platform::ToGb("C1=客户需求“1”号")), std::string::npos);
        EXPECT_EQ(qfdtest::ReadBytes(path).find("客户需求"), std::string::npos);
    }
}

// The name generator gives names such as "c15t20o0" and "c4t7o1Chinese". The cases cover the
// largest house, one competitor, and Chinese text in both layouts.
INSTANTIATE_TEST_SUITE_P(Houses, QfdRoundTrip,
                         ::testing::Values(RoundTrip{15, 20, 0, false}, RoundTrip{3, 3, 1, false},
                                           RoundTrip{6, 5, 0, true}, RoundTrip{4, 7, 1, true}),
                         [](const auto& testInfo) {
                             const RoundTrip& p = testInfo.param;
                             return "c" + std::to_string(p.c) + "t" + std::to_string(p.t) + "o" +
                                    std::to_string(p.o) + (p.chinese ? "Chinese" : "");
                         });

// Values are read whole: 6,000 Chinese characters (12,000 bytes in the file,
// beyond the 10,239 bytes of the profile functions) come back unchanged from
// every kind of value a user types.
TEST(QfdRoundTripLong, SixThousandChineseCharactersComeBackWhole) {
    build(3, 3, 0);
    platform::Window& w = core::MainWin();
    auto& grid = core::Grid();
    // Each Chinese character here is 3 bytes in UTF-8, so 18,000 bytes make at least 6,000
    // characters. The two-character head keeps the length a whole number of characters.
    auto text = [](const std::string& head) {
        std::string t = head;
        while (t.size() < 6000 * 3) t += "质量功能展开";
        return t;
    };
    // Each place has a value, a setter and a getter. The test can then fill every place first and
    // check each one only after the reopen.
    struct Place {
        const char* what;
        std::string value;
        std::function<void(const std::string&)> set;
        std::function<std::string()> get;
    };
    const std::vector<Place> places = {
        {"description", text("说明") + "\r\n" + text("第二行"),
         [&](const std::string& v) { w.editBox(mw::kDescriptionBox).setContent(v); },
         [&] { return w.editBox(mw::kDescriptionBox).content(); }},
        {"customer requirement", text("需求"), [&](const std::string& v) { grid.setCellText(7, 0, v); },
         [&] { return grid.cellText(7, 0); }},
        {"technical requirement", text("技术"),
         [&](const std::string& v) {
             // A technical name lives both in its heading label and in heading row 1 of the grid,
             // so both are set. Only the label is read back.
             core::HeadingLabel(2).setCaption(v);
             grid.setCellText(1, 7, v);
         },
         [&] { return core::HeadingLabel(2).caption(); }},
        {"corner caption", text("角") + "\r\n" + text("落"),
         [&](const std::string& v) { w.label(mw::kTechnicalCornerCaption).setCaption(v); },
         [&] { return w.label(mw::kTechnicalCornerCaption).caption(); }},
    };
    for (const Place& p : places) p.set(p.value);
    core::MarkModified();
    const std::string path = inDir("long.qfd");
    saveAsViaMenu(path);

    replaceWithOtherHouse();
    openViaMenu(path);
    for (const Place& p : places) {
        const std::string got = p.get();
        // The sizes are compared first so that a cut-off value reports its length. EXPECT_TRUE on
        // the equality avoids printing both 18 kB strings.
        EXPECT_EQ(got.size(), p.value.size()) << p.what;
        EXPECT_TRUE(got == p.value) << p.what;
    }
}

// A document of a mebibyte in each of a technical requirement (one word with
// nowhere to break a line), a customer requirement and the description opens,
// is drawn, shows its tips, takes an edit and is saved and opened again with
// every byte of the three texts.
TEST(QfdRoundTripLong, MebibyteTextsAreDrawnAndComeBackByteForByte) {
    // Builds a text of at least 1 MiB from whole repetitions of one unit.
    auto repeated = [](const std::string& unit) {
        std::string text;
        while (text.size() < (1u << 20)) text += unit;
        return text;
    };
    const std::string technical = repeated("#hhf");
    const std::string customer = repeated("a customer requirement that goes on ") + "and on";
    const std::string description = repeated("第一段：顾客需要更安静、更省电的产品。#hhf");
    const std::string path = inDir("mebibyte.qfd");
    // The file is written by hand in GB, with the counts section first. This shows the reader does
    // not depend on the order the writer uses.
    qfdtest::WriteBytes(
        path,
        platform::ToGb("[QFD6]\r\nQtyt=5\r\nQtyc=4\r\nQtyo=0\r\n[质量功能展开(QFD)]\r\nT1=" + technical +
                       "\r\nC1=" + customer + "\r\n[Title]\r\nContent=" + description + "\r\n"));
    // The test stays under the reader's size limit, so the open must succeed.
    ASSERT_LT(fs::file_size(path), core::kQfdMaxFileBytes);

    build(3, 3, 0);
    openViaMenu(path);
    platform::Window& w = core::MainWin();
    auto& grid = core::Grid();
    // Qtyt in the file replaces the 3 the house was built with.
    ASSERT_EQ(g.technicalCount, 5);
    ASSERT_TRUE(core::HeadingLabel(2).caption() == technical);

    // Drawn: the whole window, then with the description shown over the charts.
    EXPECT_FALSE(w.qwindow()->grab().isNull());
    choose(mw::menu::kShowDescription);
    EXPECT_FALSE(w.qwindow()->grab().isNull());
    // The heading's tip shows the start of the name, no more than the screen holds.
    QWidget* heading = core::HeadingLabel(2).widget();
    // The tip appears on a mouse move over the heading. settle() lets it show before its text is
    // read.
    const QPoint local(heading->width() / 2, heading->height() / 2);
    QCursor::setPos(heading->mapToGlobal(local));
    QMouseEvent move(QEvent::MouseMove, QPointF(local), QPointF(heading->mapToGlobal(local)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(heading, &move);
    qfdtest::settle();
    const std::string tip = platform::BalloonTip::ShownText();
    EXPECT_FALSE(tip.empty());
    // The tip is a prefix of the name, shorter than the whole name.
    EXPECT_LT(tip.size(), technical.size());
    EXPECT_EQ(technical.compare(0, tip.size(), tip), 0);

    // An edit, File > Save, another house, and the file opened again.
    qfdtest::testTypeIntoCell(grid, 8, 7, "9", qfdtest::FinishBy::Enter);
    ASSERT_EQ(grid.cellText(8, 7), "9");
    // OK answers the message that confirms File > Save. Save writes to the opened path, with no
    // path dialog.
    qfdtest::dialogs().queueButton(platform::kIdOk);
    choose(mw::menu::kSave);
    replaceWithOtherHouse();
    openViaMenu(path);
    EXPECT_EQ(grid.cellText(8, 7), "9");
    EXPECT_TRUE(core::HeadingLabel(2).caption() == technical);
    EXPECT_TRUE(grid.cellText(1, 7) == technical);
    EXPECT_TRUE(grid.cellText(7, 0) == customer);
    EXPECT_TRUE(w.editBox(mw::kDescriptionBox).content() == core::UnescapeLineBreaks(description));
    // The saved file still holds all three texts unchanged. Saving rewrote them whole, in their
    // escaped form, around the one edited cell.
    const std::string saved = platform::FromGb(qfdtest::ReadBytes(path));
    EXPECT_NE(saved.find("\r\nT1=" + technical + "\r\n"), std::string::npos);
    EXPECT_NE(saved.find("\r\nC1=" + customer + "\r\n"), std::string::npos);
    EXPECT_NE(saved.find("\r\nContent=" + description + "\r\n"), std::string::npos);
}

// A description or a memo of 3 MiB in one word, nowhere to break a line, is
// shown in its box in lines of the box's width, and is written back whole.
struct LongParagraph {
    // what names the case in test names; section is the one whose Content key holds the text.
    const char* what;
    const char* section;
    // Shows the box of the open document; its control.
    std::function<platform::EditBox&()> show;
    // Saves the box's text; the file it went to.
    std::function<std::string()> save;
};

void PrintTo(const LongParagraph& p, std::ostream* os) {
    *os << p.what;
}

class QfdLongParagraph : public ::testing::TestWithParam<LongParagraph> {};

// One word of at least 3 MiB in ASCII, so the file needs no GB conversion. It is followed by an
// escaped break and "end".
TEST_P(QfdLongParagraph, IsShownInLinesOfItsBoxAndWrittenBackWhole) {
    const LongParagraph& p = GetParam();
    std::string word;
    while (word.size() < (3u << 20)) word += "abcdefghij";
    const std::string path = inDir("long_paragraph.qfd");
    qfdtest::WriteBytes(path, "[QFD6]\r\nQtyt=3\r\nQtyc=3\r\nQtyo=0\r\n[" + std::string(p.section) +
                                  "]\r\nContent=Notes: " + word + "#hhfend\r\n");
    ASSERT_LT(fs::file_size(path), core::kQfdMaxFileBytes);

    build(4, 5, 0);
    openViaMenu(path);
    ASSERT_EQ(g.documentPath, path);
    // The box is shown through its own menu command, so it is the visible control, not just stored
    // text.
    platform::EditBox& box = p.show();
    auto* edit = dynamic_cast<QPlainTextEdit*>(box.widget());
    ASSERT_NE(edit, nullptr);
    ASSERT_TRUE(edit->isVisible());
    EXPECT_FALSE(edit->window()->grab().isNull());
    // The control keeps CR LF, while the Qt widget holds a plain LF. Both must show the unescaped
    // text.
    EXPECT_TRUE(box.content() == "Notes: " + word + "\r\nend");
    EXPECT_TRUE(edit->toPlainText() == QString::fromStdString("Notes: " + word + "\nend"));
    // The word runs on over many lines of the box, none wider than the box.
    const QTextBlock first = edit->document()->firstBlock();
    ASSERT_NE(first.layout(), nullptr);
    // More than ten lines in the first block, with no horizontal scroll bar, means the word is
    // wrapped at the box's width with no space to break at.
    EXPECT_GT(first.layout()->lineCount(), 10);
    EXPECT_FALSE(edit->horizontalScrollBar()->isVisible());

    // The file the case saved to must hold the text escaped again exactly as it was read.
    const std::string saved = qfdtest::ReadBytes(p.save());
    EXPECT_NE(saved.find("[" + std::string(p.section) + "]\r\nContent=Notes: " + word + "#hhfend\r\n"),
              std::string::npos);
}

// Each case gives its own way to show the box and to save it.
INSTANTIATE_TEST_SUITE_P(
    Boxes, QfdLongParagraph,
    ::testing::Values(
        LongParagraph{"Description", "Title",
                      []() -> platform::EditBox& {
                          // The description is saved to a copy through Save as, so the file that
                          // was read stays as it was.
                          choose(mw::menu::kShowDescription);
                          return core::MainWin().editBox(mw::kDescriptionBox);
                      },
                      [] {
                          const std::string copy = inDir("long_paragraph_copy.qfd");
                          saveAsViaMenu(copy);
                          return copy;
                      }},
        LongParagraph{"Memo", "Memo",
                      []() -> platform::EditBox& {
                          // The memo window is found by its name after the menu opens it. Its Save
                          // button writes into the open document, so the returned path is
                          // documentPath.
                          choose(mw::menu::kMemo);
                          return platform::FindWindow(memow::kWindow)->editBox(memow::kMemoBox);
                      },
                      [] {
                          // OK is queued for the save's message before the click, because the
                          // click runs the save at once. settle() lets the events finish.
                          qfdtest::dialogs().queueButton(platform::kIdOk);
                          platform::Window* memo = platform::FindWindow(memow::kWindow);
                          static_cast<QAbstractButton*>(memo->control(memow::kSaveButton).widget())->click();
                          qfdtest::settle();
                          return g.documentPath;
                      }}),
    [](const auto& testInfo) { return std::string(testInfo.param.what); });

// ---- reading ---------------------------------------------------------------------

TEST(QfdRead, FixtureLandsInTheCellsOfTheLayout) {
    build(5, 5, 0);
    // Opening a 3 × 3 × 1 file into a 5 × 5 house takes its counts and heights from the file. The
    // grid is rebuilt to 15 rows and 17 columns.
    openViaMenu(qfdtest::fixture("qfd/house_3x3x1.qfd"));
    auto& grid = core::Grid();
    platform::Window& w = core::MainWin();
    EXPECT_EQ(g.customerCount, 3);
    EXPECT_EQ(g.technicalCount, 3);
    EXPECT_EQ(g.singleCompetitor, 1);
    EXPECT_EQ(g.rowHeight, 21);
    EXPECT_EQ(g.roofHeight, 150);
    EXPECT_EQ(grid.rowCount(), 15);
    EXPECT_EQ(grid.columnCount(), 17);
    struct Cell {
        int r, col;
        const char* text;
    };
    const Cell cells[] = {
        {0, 7, "+"},      {0, 8, "-"},   {1, 7, "Weight"}, {1, 9, "Cost"},   {1, 10, "Rival"}, {1, 11, "Us"},
        {7, 0, "Light"},  {7, 6, "3.0"}, {7, 10, "2"},     {7, 11, "4"},     {7, 12, "5"},     {7, 14, "1.2"},
        {7, 7, "9"},      {7, 9, "1"},   {8, 14, "1.0"},   {9, 0, "Strong"}, {9, 8, "9"},      {9, 14, "1.5"},
        {12, 0, "Rival"}, {13, 0, "Us"}, {12, 7, "2"},     {13, 7, "4"},     {14, 7, "5"},     {14, 9, "3"},
    };
    for (const Cell& c : cells) EXPECT_EQ(grid.cellText(c.r, c.col), c.text) << c.r << "," << c.col;
    EXPECT_EQ(core::HeadingLabel(2).caption(), "Weight");
    EXPECT_EQ(core::HeadingLabel(22).caption(), "Rival");
    EXPECT_EQ(core::HeadingLabel(23).caption(), "Us");
    EXPECT_EQ(w.label(mw::kTechnicalCornerCaption).caption(), "Tech\r\nReq");
    EXPECT_EQ(w.label(mw::kCustomerCornerCaption).caption(), "Cust\r\nReq");
    // The file has the negative mode on, so all three slots get the negative pointer, not only the
    // marked ones.
    EXPECT_TRUE(w.checkBox(mw::kNegativeModeBox).checked());
    EXPECT_FALSE(w.checkBox(mw::kPositiveModeBox).checked());
    EXPECT_EQ(roofLabel(1).backColor(), core::kPositiveMark);
    // An unmarked slot shows the theme background.
    EXPECT_EQ(roofLabel(2).backColor(), g.themeBackColour);
    EXPECT_EQ(roofLabel(3).backColor(), core::kNegativeMark);
    for (int m = 1; m <= 3; ++m) EXPECT_EQ(roofLabel(m).mousePointer(), core::NegativeMarkCursor());
    EXPECT_EQ(w.editBox(mw::kDescriptionBox).content(), "Project A\r\nLine 2");
}

TEST(QfdRead, SalesPointsMarksClearModeAndTrimmedValues) {
    build(5, 5, 0);
    // Before opening, the house has 5 customers and 5 technical requirements. The file's counts of
    // 4, 3 and 0 must replace them.
    openViaMenu(qfdtest::fixture("qfd/reader_rules.qfd"));
    auto& grid = core::Grid();
    platform::Window& w = core::MainWin();
    ASSERT_EQ(g.technicalCount, 4);
    ASSERT_EQ(g.customerCount, 3);
    ASSERT_EQ(g.singleCompetitor, 0);
    // Heights missing from the file, or given as "0", fall back to the same defaults an empty file
    // gives: 17 and 160.
    EXPECT_EQ(g.rowHeight, 17);   // missing
    EXPECT_EQ(g.roofHeight, 160); // "0"
    // Quotes and padding around values are removed, and a key in lower case is still found.
    EXPECT_EQ(grid.cellText(7, 0), "Quoted text");
    EXPECT_EQ(grid.cellText(8, 0), "padded");
    EXPECT_EQ(grid.cellText(9, 0), "lower key");
    // With 4 technical requirements and no single competitor, the sales point is column 16. A
    // missing or zero sales point is read as "1.0".
    EXPECT_EQ(grid.cellText(7, 16), "1.0"); // no SP1
    EXPECT_EQ(grid.cellText(8, 16), "1.0"); // SP2 = 0
    EXPECT_EQ(grid.cellText(9, 16), "1.5");
    EXPECT_EQ(grid.cellText(9, 12), "4"); // CCB3, two competitors
    EXPECT_EQ(grid.cellText(0, 10), "-");
    EXPECT_EQ(grid.cellText(1, 10), "Noise");
    EXPECT_EQ(grid.cellText(1, 12), "Second");
    EXPECT_EQ(grid.cellText(1, 13), "Ours");
    EXPECT_EQ(grid.cellText(13, 0), "Second");
    EXPECT_EQ(grid.cellText(13, 8), "5");
    EXPECT_EQ(grid.cellText(15, 10), "3");
    // The file has a T5, but only t headings are read. Heading label 6 stays empty and hidden.
    EXPECT_EQ(core::HeadingLabel(6).caption(), ""); // T5 is beyond t
    EXPECT_FALSE(core::HeadingLabel(6).visible());
    // With no technical corner caption in the file, the Chinese default is used.
    EXPECT_EQ(w.label(mw::kTechnicalCornerCaption).caption(), "技术\r\n需求");
    EXPECT_EQ(w.label(mw::kCustomerCornerCaption).caption(), "Cust\r\nOmers");
    EXPECT_EQ(w.editBox(mw::kDescriptionBox).content(), "line one\r\nline two");

    // CORR: only the last letter counts; the clear mode points at the marked pairs.
    const unsigned expected[6] = {core::kPositiveMark, core::kNegativeMark, g.themeBackColour,
                                  g.themeBackColour,   g.themeBackColour,   g.themeBackColour};
    EXPECT_FALSE(w.checkBox(mw::kPositiveModeBox).checked());
    EXPECT_FALSE(w.checkBox(mw::kNegativeModeBox).checked());
    EXPECT_TRUE(w.checkBox(mw::kClearModeBox).checked());
    for (int m = 1; m <= 6; ++m) {
        EXPECT_EQ(roofLabel(m).backColor(), expected[m - 1]) << m;
        EXPECT_EQ(roofLabel(m).mousePointer(), m <= 2 ? core::ClearMarkCursor() : core::DefaultPointer())
            << m;
    }
}

// The parameter "empty" opens a stored empty file. Any other value opens a path that does not
// exist.
class QfdDefaults : public ::testing::TestWithParam<const char*> {};

// An empty file and a file that does not exist both give the default empty house, without a message.
TEST_P(QfdDefaults, EmptyOrMissingFileGivesTheDefaultHouse) {
    // Fills a house with values unlike every default, so each default is seen to be put in place.
    build(4, 5, 1, 25, 120);
    fillHouse(false);
    std::string name = GetParam();
    openViaMenu(name == "empty" ? qfdtest::fixture("qfd/empty.qfd") : inDir("missing.qfd"));
    platform::Window& w = core::MainWin();
    auto& grid = core::Grid();
    EXPECT_EQ(g.customerCount, 15);
    EXPECT_EQ(g.technicalCount, 20);
    EXPECT_EQ(g.singleCompetitor, 0);
    EXPECT_EQ(g.rowHeight, 17);
    EXPECT_EQ(g.roofHeight, 160);
    const core::HouseLayout L = core::CurrentLayout();
    // With 15 customers, only the sales-point column of rows 7 to 21 holds "1.0". Every other
    // input is empty.
    for (auto [r, col] : inputCells()) {
        const std::string expected = col == L.colSalesPoint() && r >= 7 && r <= 21 ? "1.0" : "";
        EXPECT_EQ(grid.cellText(r, col), expected) << r << "," << col;
    }
    for (int n = 2; n <= 24; ++n) EXPECT_EQ(core::HeadingLabel(n).caption(), "") << n;
    EXPECT_EQ(w.label(mw::kTechnicalCornerCaption).caption(), "技术\r\n需求");
    EXPECT_EQ(w.label(mw::kCustomerCornerCaption).caption(), "客户\r\n需求");
    for (const char* box : {mw::kPositiveModeBox, mw::kNegativeModeBox, mw::kClearModeBox})
        EXPECT_FALSE(w.checkBox(box).checked());
    // ASSERT stops at the first wrong slot, not after 190 failures.
    for (int m = 1; m <= 190; ++m) ASSERT_EQ(roofLabel(m).backColor(), g.themeBackColour) << m;
    EXPECT_EQ(w.editBox(mw::kDescriptionBox).content(), "");
    // Only the open dialog was shown, so neither case gives a message.
    EXPECT_EQ(qfdtest::dialogs().shown().size(), 1u); // the open dialog only
}

INSTANTIATE_TEST_SUITE_P(Files, QfdDefaults, ::testing::Values("empty", "missing"));

TEST(QfdRead, EnglishInterfaceGivesEnglishCornerCaptions) {
    // The setting is written before build, so the program starts in English. The default corner
    // captions follow the interface language.
    qfdtest::WriteSettings("Lan=EN");
    build(4, 5, 0);
    ASSERT_FALSE(core::IsChinese());
    openViaMenu(qfdtest::fixture("qfd/empty.qfd"));
    EXPECT_EQ(core::MainWin().label(mw::kTechnicalCornerCaption).caption(), "Technical\r\nRequirements");
    EXPECT_EQ(core::MainWin().label(mw::kCustomerCornerCaption).caption(), "Customer\r\nRequirements");
}

// ---- files that are no house ------------------------------------------------------

struct Hostile {
    // fixture is a file under qfd/, or one of "huge", "folder" and "long name", which the test
    // makes. The counts and heights are checked only when the file is accepted.
    const char* name;
    const char* fixture; // under qfd/, or a file the test makes
    bool refused;
    int c, t, o, rowHeight, roofHeight; // when accepted
    bool longName = false;              // its first technical requirement's name far longer than its heading
};

void PrintTo(const Hostile& p, std::ostream* os) {
    *os << p.name;
}

class QfdHostile : public ::testing::TestWithParam<Hostile> {};

// Opens a file over a filled house with a known previous path. A refused file must change nothing
// and give one message. An accepted one must give its counts, or the defaults where its values are
// unusable.
TEST_P(QfdHostile, RefusedBeforeAnythingChangesOrDefaulted) {
    const Hostile p = GetParam();
    std::string path;
    const std::string made = p.fixture;
    if (made == "huge") {
        path = inDir("huge.qfd");
        std::string bytes = "[QFD6]\r\nQtyt=5\r\nQtyc=5\r\n";
        // 5 MiB of filler after the counts puts the file over the reader's size limit.
        bytes += std::string(5u << 20, ';');
        qfdtest::WriteBytes(path, bytes);
    } else if (made == "folder") {
        path = inDir("folder.qfd");
        // A folder named like a document is refused, not read as an empty file.
        fs::create_directory(path);
    } else if (made == "long name") {
        // What the document fuzzer's time-out came down to: a house whose first
        // technical requirement is one word of 128 KiB, nowhere to break a line.
        path = inDir("long_technical_name.qfd");
        std::string name;
        while (name.size() < (128u << 10)) name += "#hhf";
        qfdtest::WriteBytes(
            path, platform::ToGb("[QFD6]\r\nQtyt=5\r\nQtyc=4\r\nQtyo=0\r\n[质量功能展开(QFD)]\r\nT1=" + name +
                                 "\r\n"));
    } else {
        path = qfdtest::fixture("qfd/" + made);
    }

    // The house, the caption and both paths are set to values that differ from anything the file
    // could give.
    build(5, 6, 1, 22, 130);
    fillHouse(true);
    platform::Window& w = core::MainWin();
    const std::string previous = inDir("previous.qfd");
    g.documentPath = previous;
    g.openedPath = previous;
    w.setCaption(core::MainWindowCaption(previous));
    const std::vector<std::string> before = houseView();
    const std::string caption = w.caption();

    auto& dialogs = qfdtest::dialogs();
    dialogs.queueText(path);
    // A refused file shows a message after the open dialog, so an OK is queued for it.
    if (p.refused) dialogs.queueButton(platform::kIdOk);
    choose(mw::menu::kOpen);

    if (p.refused) {
        ASSERT_EQ(dialogs.shown().size(), 2u);
        const platform::DialogRequest& m = dialogs.shown().back();
        // Style 16 is the message style both refusal tests expect. The text must begin with the
        // Chinese heading and the path, and then CR LF.
        EXPECT_EQ(m.style, 16);
        EXPECT_EQ(m.caption, "信息：");
        // rfind with position 0 matches only at the start, so this tests that the text begins with
        // the given part.
        EXPECT_EQ(m.text.rfind("无法打开文件：" + path + "\r\n", 0), 0u) << m.text;
        EXPECT_EQ(houseView(), before);
        EXPECT_EQ(w.caption(), caption);
        EXPECT_EQ(g.documentPath, previous);
        EXPECT_EQ(g.openedPath, previous);
    } else {
        EXPECT_EQ(dialogs.shown().size(), 1u);
        EXPECT_EQ(g.customerCount, p.c);
        EXPECT_EQ(g.technicalCount, p.t);
        EXPECT_EQ(g.singleCompetitor, p.o);
        EXPECT_EQ(g.rowHeight, p.rowHeight);
        EXPECT_EQ(g.roofHeight, p.roofHeight);
        EXPECT_EQ(g.openedPath, path);
        EXPECT_FALSE(w.qwindow()->grab().isNull()); // and the house is drawn
        if (p.longName) {
            // However little of it the heading shows, the name is the file's, whole.
            const std::string file = platform::FromGb(qfdtest::ReadBytes(path));
            // The name is cut from the decoded file between "T1=" and the next CR LF, and the
            // whole of it must be in both places.
            const std::size_t at = file.find("\r\nT1=") + 5;
            const std::string name = file.substr(at, file.find("\r\n", at) - at);
            EXPECT_GT(name.size(), 50'000u);
            EXPECT_TRUE(core::HeadingLabel(2).caption() == name);
            EXPECT_TRUE(core::Grid().cellText(core::HouseLayout::headingRow(),
                                              core::CurrentLayout().technicalColumn(1)) == name);
        }
    }
    // After a refusal or an open, the window is enabled again.
    EXPECT_FALSE(w.disabled());
}

// FuzzedTechnicalName: the document fuzzer's longest name, #hhf runs with Chinese and other bytes between.
INSTANTIATE_TEST_SUITE_P(
    Files, QfdHostile,
    ::testing::Values(Hostile{"CountsZero", "counts_zero.qfd", false, 15, 20, 0, 17, 160},
                      Hostile{"HeightsHuge", "heights_huge.qfd", false, 5, 5, 1, 17, 160},
                      Hostile{"Technical21", "technical_21.qfd", true, 0, 0, 0, 0, 0},
                      Hostile{"CustomersMinus3", "customers_minus3.qfd", true, 0, 0, 0, 0, 0},
                      Hostile{"Technical1e30", "technical_1e30.qfd", true, 0, 0, 0, 0, 0},
                      Hostile{"Mode2", "mode_2.qfd", true, 0, 0, 0, 0, 0},
                      Hostile{"Binary", "binary.qfd", true, 0, 0, 0, 0, 0},
                      Hostile{"Huge", "huge", true, 0, 0, 0, 0, 0},
                      Hostile{"Folder", "folder", true, 0, 0, 0, 0, 0},
                      Hostile{"LongTechnicalName", "long name", false, 4, 5, 0, 17, 160, true},
                      Hostile{"FuzzedTechnicalName", "house_4x5_technical_name_125k.qfd", false, 4, 5, 0, 17,
                              160, true}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// The reader's size limit at its edge: a document of exactly 4 MiB opens with
// its longest value whole; one byte more is refused with the message.
TEST(QfdRead, ExactlyFourMiBOpensAndOneByteMoreIsRefused) {
    // The value is made of 97-byte units, 93 'd' and a "#hhf", then cut so that head, value and
    // tail come to the limit, or to one byte more.
    const std::string head = "[QFD6]\r\nQtyt=3\r\nQtyc=3\r\n[Title]\r\nContent=", tail = "\r\n";
    for (std::size_t extra : {0u, 1u}) {
        SCOPED_TRACE(extra ? "one byte more" : "exactly 4 MiB");
        std::string value;
        while (value.size() < core::kQfdMaxFileBytes) value += std::string(93, 'd') + "#hhf";
        value.resize(core::kQfdMaxFileBytes + extra - head.size() - tail.size());
        const std::string path = inDir(extra ? "over.qfd" : "limit.qfd");
        qfdtest::WriteBytes(path, head + value + tail);
        ASSERT_EQ(fs::file_size(path), core::kQfdMaxFileBytes + extra);

        build(5, 6, 0);
        platform::EditBox& box = core::MainWin().editBox(mw::kDescriptionBox);
        box.setContent("before");
        auto& dialogs = qfdtest::dialogs();
        // The dialog record is cleared so that the counts below cover only this open.
        dialogs.clearShown();
        dialogs.queueText(path);
        if (extra) dialogs.queueButton(platform::kIdOk);
        choose(mw::menu::kOpen);
        if (extra) {
            ASSERT_EQ(dialogs.shown().size(), 2u);
            EXPECT_EQ(dialogs.shown()[1].style, 16);
            // One byte over the limit gives the size message. The house keeps its description and
            // its 6 technical requirements.
            EXPECT_EQ(dialogs.shown()[1].text, "无法打开文件：" + path + "\r\n文件大于4 MiB，不是QFD文件。");
            EXPECT_EQ(box.content(), "before");
            EXPECT_EQ(g.technicalCount, 6);
        } else {
            EXPECT_EQ(dialogs.shown().size(), 1u);
            EXPECT_EQ(g.technicalCount, 3);
            // Exactly at the limit, the document opens and the longest value comes back whole,
            // unescaped.
            EXPECT_TRUE(box.content() == core::UnescapeLineBreaks(value));
        }
    }
}

TEST(QfdRead, RefusalMessageInEnglish) {
    // With the English interface, the refusal has an English caption and text. A competitor mode
    // of 2 is named in the reason.
    qfdtest::WriteSettings("Lan=EN");
    build(5, 6, 0);
    auto& dialogs = qfdtest::dialogs();
    const std::string path = qfdtest::fixture("qfd/mode_2.qfd");
    dialogs.queueText(path);
    dialogs.queueButton(platform::kIdOk);
    choose(mw::menu::kOpen);
    ASSERT_EQ(dialogs.shown().size(), 2u);
    EXPECT_EQ(dialogs.shown()[1].caption, "Message:");
    EXPECT_EQ(dialogs.shown()[1].text,
              "The file cannot be opened: " + path + "\r\nThe competitor mode (2) is neither 0 nor 1.");
}

// A count message quotes the value of the file: whole up to 40 characters,
// else its first 40 characters and "…", never half a character.
TEST(QfdRead, CountMessagesQuoteAtMostFortyCharacters) {
    // 38 characters, so that "-3" and these 38 make exactly 40 characters.
    std::string repeated;
    for (int i = 0; i < 38; ++i) repeated += "需";
    struct Case {
        const char* name;
        bool english;
        std::string qtyt, qtyc, qtyo;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {"three MiB after a number", true, "21" + std::string(3u << 20, 'A'), "5", "0",
         "The number of technical requirements (21" + std::string(38, 'A') + "…) is not from 3 to 20."},
        {"Chinese characters", false, "5", "-3" + repeated + "需需需", "0",
         "客户需求的数量（-3" + repeated + "…）不在3到15之间。"},
        {"exactly forty characters", false, "5", "5", "2" + std::string(39, 'x'),
         "竞争对手模式（2" + std::string(39, 'x') + "）不是0或1。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        build(5, 6, 0);
        // The language is switched through the menu only when it differs from the one the case
        // needs.
        if (core::IsEnglish() != c.english) choose(c.english ? mw::menu::kEnglish : mw::menu::kChinese);
        const std::string path = inDir("long_count.qfd");
        // The file is removed first; otherwise the three writes would only change keys in the last
        // case's file.
        fs::remove(path);
        ASSERT_TRUE(platform::IniWriteValue(path, core::kQfdCountsSection, "Qtyt", c.qtyt));
        ASSERT_TRUE(platform::IniWriteValue(path, core::kQfdCountsSection, "Qtyc", c.qtyc));
        ASSERT_TRUE(platform::IniWriteValue(path, core::kQfdCountsSection, "Qtyo", c.qtyo));

        auto& dialogs = qfdtest::dialogs();
        dialogs.clearShown();
        dialogs.queueText(path);
        dialogs.queueButton(platform::kIdOk);
        choose(mw::menu::kOpen);

        ASSERT_EQ(dialogs.shown().size(), 2u);
        EXPECT_EQ(dialogs.shown()[1].style, 16);
        const std::string head = c.english ? "The file cannot be opened: " : "无法打开文件：";
        EXPECT_EQ(dialogs.shown()[1].text, head + path + "\r\n" + c.reason);
        // A refused open leaves the technical count of the house at 6.
        EXPECT_EQ(g.technicalCount, 6);
    }
}

// ---- marking-mode pointers -----------------------------------------------------------

TEST(RoofCursors, ThirteenPixelCursorsWithTheHotSpotTopLeft) {
    // Each cursor must have the standard cursor-file header. The type is at offset 2 and the image
    // count at 4. The width and height are single bytes at 6 and 7, and the hot spot is at 10 and
    // 12.
    struct Case {
        const std::string* bytes;
        int bitsPerPixel;
    };
    const Case cases[] = {
        {&core::PositiveMarkCursor(), 24}, {&core::NegativeMarkCursor(), 24}, {&core::ClearMarkCursor(), 32}};
    for (const Case& c : cases) {
        const std::string& b = *c.bytes;
        auto u16 = [&b](std::size_t at) {
            return static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8;
        };
        // The header is checked only when more than 62 bytes are present, so every offset read
        // below exists.
        ASSERT_GT(b.size(), 62u);
        EXPECT_EQ(u16(2), 2); // a cursor
        EXPECT_EQ(u16(4), 1); // one image
        EXPECT_EQ(static_cast<unsigned char>(b[6]), 13);
        EXPECT_EQ(static_cast<unsigned char>(b[7]), 13);
        EXPECT_EQ(u16(10), 0); // hot spot x
        EXPECT_EQ(u16(12), 0); // hot spot y
        // The bitmap header starts at 22, after the 6-byte file header and one 16-byte image
        // entry. Its bit count is at 14 within it.
        EXPECT_EQ(u16(22 + 14), c.bitsPerPixel);
    }
    EXPECT_EQ(core::DefaultPointer(), std::string(4, '\0'));

    // Qt decodes the bytes as a cursor file, so the pixel checks test the image as it would be
    // shown.
    auto image = [](const std::string& b) {
        return QImage::fromData(reinterpret_cast<const uchar*>(b.data()), static_cast<int>(b.size()), "CUR");
    };
    QImage positive = image(core::PositiveMarkCursor());
    QImage negative = image(core::NegativeMarkCursor());
    QImage clear = image(core::ClearMarkCursor());
    ASSERT_EQ(positive.size(), QSize(13, 13));
    ASSERT_EQ(clear.size(), QSize(13, 13));
    // 0x00BBGGRR colours: 0x800000 is dark blue, 0x0060BF orange.
    EXPECT_EQ(positive.pixelColor(0, 0), QColor(0, 0, 0x80));
    EXPECT_EQ(positive.pixelColor(12, 12), QColor(0, 0, 0x80));
    EXPECT_EQ(negative.pixelColor(6, 3), QColor(0xBF, 0x60, 0));
    EXPECT_EQ(clear.pixelColor(0, 0), QColor(0xFF, 0, 0));
    EXPECT_EQ(clear.pixelColor(6, 6), QColor(0xFF, 0, 0));
    EXPECT_EQ(clear.pixelColor(12, 0), QColor(0xFF, 0, 0));
    // The pixel beside the top-left corner is also red, while pixels 3 and 6 of the top row are
    // transparent.
    EXPECT_EQ(clear.pixelColor(1, 0), QColor(0xFF, 0, 0)); // three pixels wide
    EXPECT_EQ(qAlpha(clear.pixel(3, 0)), 0);
    EXPECT_EQ(qAlpha(clear.pixel(6, 0)), 0);
}

} // namespace
