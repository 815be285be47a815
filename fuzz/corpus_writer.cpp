// Writes the seed corpora of the fuzz targets with the program's own writers:
// documents of both competitor modes, in Chinese and English, up to the
// largest house (15 x 20, two competitors), with marks, marking modes,
// captions, description (one longer than a read gives), a technical
// requirement name far longer than any box shows, and memo; config.ini as the program's commands leave
// it; an install.ini. Run once from the build (the files are committed):
//   corpus_writer <folder>   (writes <folder>/qfd_file, compare and ini)
#include "appearance/fonts.h"
#include "appearance/language.h"
#include "appearance/themes.h"
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/qfd_file.h"
#include "editing/memo.h"
#include "fuzz/fuzz_program.h"
#include "platform/grid.h"
#include "platform/ini_file.h"

#include <cstdio>
#include <filesystem>
#include <string>

namespace {

namespace fs = std::filesystem;
using core::g;

constexpr std::size_t kLongNameBytes = 32 * 1024;

std::string TextRepeatedTo(const std::string& unit, std::size_t bytes) {
    std::string text;
    while (text.size() < bytes) text += unit;
    return text;
}

struct Document {
    const char* name;
    int c, t, o;
    bool chinese;
    int mode; // marking mode box checked: 0 none, 1 positive, 2 negative, 3 clear
    bool memo;
    bool longDescription; // longer than the longest value a read gives
    bool longName;        // the first technical requirement's name: one word far longer than any box
};

// Fills every input of the built house with values of the kinds the editor
// accepts, the headings, corner captions, marks, one marking mode and the description.
void fillHouse(const Document& d) {
    platform::Window& w = core::MainWin();
    platform::AdvancedGrid& grid = core::Grid();
    const core::HouseLayout L = core::CurrentLayout();
    const int c = L.c, t = L.t, o = L.o;
    const char* relations[4] = {"9", "3", "1", ""};
    const char* salesPoints[3] = {"1.0", "1.2", "1.5"};
    auto rating = [](int r, int col) { return std::to_string(1 + (r * 7 + col * 3) % 5); };
    for (int k = 1; k <= t; ++k) {
        std::string name = d.chinese ? "技术要求" + std::to_string(k) : "Technical " + std::to_string(k);
        // The line-break marker over and over: nowhere to break a line.
        if (d.longName && k == 1) name = TextRepeatedTo("#hhf", kLongNameBytes);
        core::HeadingLabel(k + 1).setCaption(name);
        grid.setCellText(1, k + 6, name);
        grid.setCellText(0, k + 6, k % 3 == 0 ? "" : k % 3 == 1 ? "+" : "-");
    }
    for (int e = 1; e <= 3 - o; ++e) {
        const std::string name = d.chinese ? "公司" + std::to_string(e) : "Company " + std::to_string(e);
        core::HeadingLabel(21 + e).setCaption(name);
        grid.setCellText(1, t + 6 + e, name);
        grid.setCellText(L.rowTechA() + e - 1, 0, name);
    }
    for (int j = 1; j <= c; ++j) {
        const int r = j + 6;
        grid.setCellText(r, 0,
                         d.chinese ? "客户需求“" + std::to_string(j) + "”号" : "Need " + std::to_string(j));
        grid.setCellText(r, L.colImportance(), std::to_string(j % 10) + "." + std::to_string(j % 7));
        for (int k = 1; k <= t; ++k) grid.setCellText(r, k + 6, relations[(j + 2 * k) % 4]);
        for (int col = L.colRatingA(); col <= L.colTarget(); ++col) grid.setCellText(r, col, rating(r, col));
        grid.setCellText(r, L.colSalesPoint(), salesPoints[j % 3]);
    }
    for (int r = L.rowTechA(); r <= L.rowImprovementTarget(); ++r)
        for (int k = 1; k <= t; ++k) grid.setCellText(r, k + 6, (k + r) % 6 == 0 ? "" : rating(r, k));
    w.label("透明标签4").setCaption(d.chinese ? "技术\r\n要求" : "Technical\r\nside");
    w.label("透明标签5").setCaption(d.chinese ? "顾客\r\n心声" : "Customer\r\nside");
    const char* boxes[3] = {"选择框1", "选择框2", "选择框3"};
    for (int i = 0; i < 3; ++i) w.checkBox(boxes[i]).setChecked(d.mode == i + 1);
    for (int m = 1; m <= core::RoofSlotCount(t); ++m)
        if (auto* l = dynamic_cast<platform::Label*>(platform::ControlFromRef(g.roofLabels(m))))
            l->setBackColor(m % 3 == 1   ? core::kPositiveMark
                            : m % 3 == 2 ? core::kNegativeMark
                                         : g.themeBackColour);
    std::string description =
        d.chinese ? "项目：房屋\r\n作者：张三\r\n\r\n说明 #hhf" : "Project\r\nAuthor\r\n\r\nNotes";
    for (int i = 0; d.longDescription && description.size() < 16000; ++i)
        description += "\r\n第" + std::to_string(i) + "段：顾客需要更安静、更省电的产品。";
    w.editBox("编辑框3").setContent(description);
}

bool writeDocument(const Document& d, const fs::path& path) {
    g.customerCount = d.c;
    g.technicalCount = d.t;
    g.singleCompetitor = d.o;
    g.rowHeight = d.chinese ? 19 : 17;
    g.roofHeight = d.chinese ? 150 : 160;
    if (!core::BuildHouse()) return false;
    if (d.c != 15 || d.t != 20 || d.o != 0 || d.mode != 0) fillHouse(d); // else the empty default house
    g.savePath = path.string();
    core::QfdMessage error;
    if (!core::WriteQfdFile(&error)) {
        std::fprintf(stderr, "%s\n", error.english.c_str());
        return false;
    }
    if (d.memo) { // the memo window's own Save; the window stays open
        g.documentPath = path.string();
        editing::ShowMemoWindow();
        fuzz::Settle();
        if (platform::Window* memo = platform::FindWindow("MemoWindow")) {
            memo->editBox("编辑框1").setContent(d.chinese ? "备忘：第一行\r\n第二行" : "Memo\r\nsecond line");
            editing::SaveMemo();
        }
        g.documentPath.clear();
    }
    fuzz::Settle();
    return true;
}

bool copyInto(const fs::path& file, const fs::path& folder) {
    std::error_code ec;
    fs::copy_file(file, folder / file.filename(), fs::copy_options::overwrite_existing, ec);
    return !ec;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: corpus_writer <folder>\n");
        return 2;
    }
    const fs::path out = fs::absolute(argv[1]);
    fuzz::StartProgram();
    const fs::path qfd = out / "qfd_file", compare = out / "compare", ini = out / "ini";
    for (const fs::path& p : {qfd, compare, ini}) fs::create_directories(p);

    const Document documents[] = {
        {"house_15x20_two_competitors_cn.qfd", 15, 20, 0, true, 2, true, false, false},
        {"house_15x20_one_competitor_en.qfd", 15, 20, 1, false, 3, false, false, false},
        {"house_6x8_two_competitors_en.qfd", 6, 8, 0, false, 1, true, false, false},
        {"house_4x5_one_competitor_cn.qfd", 4, 5, 1, true, 3, false, true, false},
        {"house_3x3_two_competitors_cn.qfd", 3, 3, 0, true, 0, false, false, false},
        {"empty_default_house.qfd", 15, 20, 0, true, 0, false, false, false},
        {"house_4x5_long_name_en.qfd", 4, 5, 0, false, 0, false, false, true},
    };
    for (const Document& d : documents) {
        const fs::path path = qfd / d.name;
        if (!writeDocument(d, path) || !copyInto(path, compare) || !copyInto(path, ini)) return 1;
    }

    // config.ini as the language, theme and font commands and the start-up leave it.
    appearance::SwitchToEnglish();
    appearance::SetThemeBlue();
    appearance::SetFontSizeLarger();
    core::WriteSetting("Start", "真");
    fuzz::Settle();
    if (!copyInto(core::SettingsPath(), ini)) return 1;

    // An installation's settings.
    platform::IniBatch install((ini / "install.ini").string());
    install.write("Install", "homePageUrl", "https://qfd.example.org/");
    install.write("Install", "downloadPageUrl", "https://qfd.example.org/download.html");
    install.write("Install", "feedbackSmtpServer", "smtp.example.org");
    install.write("Install", "feedbackSmtpPort", "465");
    install.write("Install", "editionWord", "专业版");
    install.write("Install", "aboutContactText", "联系：support@example.org");
    if (!install.commit()) return 1;
    return 0;
}
