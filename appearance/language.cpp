// The language switch: re-captions the main window (and the start window when
// it is loaded), destroys the other secondary windows, stores the language and
// applies the fonts in the new face.
#include "appearance/language.h"

#include "appearance/fonts.h"
#include "appearance/interface_texts.h"
#include "appearance/themes.h"
#include "core/frame.h"
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "platform/chart.h"
#include "platform/number.h"
#include "platform/text.h"

namespace appearance {

namespace {

using platform::Window;

// Secondary windows that a switch closes; their openers caption them anew.
constexpr const char* kClosedWindows[] = {"AboutWindow",    "QuickStartWindow",      "MemoWindow",
                                          "FeedbackWindow", "AllCorrelationsWindow", "ThemeWindow",
                                          "CompareWindow"};

void setMenuMarks(Window& w, bool english) {
    platform::MenuItem& mine = w.menuItem(english ? "&E. English" : "&C. 中文");
    platform::MenuItem& other = w.menuItem(english ? "&C. 中文" : "&E. English");
    mine.setChecked(true);
    mine.setDisabled(true);
    other.setChecked(false);
    other.setDisabled(false);
}

// A text that a document brings along (description, corner caption) keeps what
// it holds; only an empty text or the other language's default becomes this
// language's default.
std::string documentTextFor(const std::string& current, const Bilingual& defaults, bool english) {
    if (current.empty() || current == defaults.in(!english)) return defaults.in(english);
    return current;
}

void relabelLastSave(Window& w, bool english) {
    auto& bar = w.statusBar("状态条1");
    const int pane = ManualSavePaneText().index;
    if (bar.text(pane).empty()) return;
    if (platform::TextFind(bar.text(pane), kManualWord.in(!english)) > 0)
        bar.setText(pane, ManualSavePaneText().text.in(english) + platform::TextGetRight(bar.text(pane), 8));
    if (platform::TextFind(bar.text(pane), kAutosaveWord.in(!english)) > 0)
        bar.setText(pane, AutosavePaneText().text.in(english) + platform::TextGetRight(bar.text(pane), 8));
    core::CopyPaneToFooter(pane);
}

void closeSecondaryWindows() {
    for (const char* name : kClosedWindows) {
        Window* win = platform::FindWindow(name);
        if (!win) continue;
        platform::WindowDestroy(win);
        // Closing the theme window unapplied puts the mark back on the stored theme.
        if (std::string(name) == "ThemeWindow") SetThemeMarksFromSetting();
    }
}

void setCaptionOf(platform::Control* c, const std::string& text) {
    if (auto* l = dynamic_cast<platform::Label*>(c))
        l->setCaption(text);
    else if (auto* b = dynamic_cast<platform::CheckBox*>(c))
        b->setCaption(text);
    else if (auto* p = dynamic_cast<platform::Button*>(c))
        p->setCaption(text);
}

void recaptionStartWindow(Window& s, bool english) {
    for (const NamedText& t : StartWindowCaptionTexts()) setCaptionOf(s.find(t.name), t.text.in(english));
    setCaptionOf(s.find("标签6"),
                 std::string(kCurrentHeightsFirst.in(english)) + platform::ValueToText(core::g.roofHeight) +
                     kCurrentHeightsSecond.in(english) + platform::ValueToText(core::g.rowHeight));
    setCaptionOf(s.find("标签7"), std::string(kRowRangeFirst.in(english)) +
                                      platform::ValueToText(core::g.maxRowHeight) +
                                      kRowRangeClose.in(english));
    for (const NamedText& t : StartMenuTexts())
        if (platform::MenuItem* m = s.findMenuItem(t.name)) m->setCaption(t.text.in(english));
    for (const NamedText& t : StartTipTexts())
        if (auto* b = dynamic_cast<platform::Button*>(s.find(t.name))) b->setToolTip(t.text.in(english));
}

void layToolbarRow(Window& w, bool english) {
    auto& caption = w.label("标签38");
    caption.setCaption(MainText("标签38").in(english));
    caption.setWidth(english ? 125 : 108);
    auto& box = w.control("编辑框2");
    box.setLeft(caption.left() + caption.width() + 1);
    w.control("外形框12").setWidth(w.control("工具条1").width() + caption.width() + box.width() + 28);
    w.control("外形框13").setLeft(box.left() + box.width() + 22);
}

void writeGridTexts(std::span<const GridText> table, bool english) {
    platform::AdvancedGrid& grid = core::Grid();
    const core::HouseLayout L = core::CurrentLayout();
    for (const GridText& t : table) {
        GridCell at = t.cell(L);
        grid.setCellText(at.row, at.column, t.text.in(english));
        if (t.wordWrap) grid.setWordWrap({at.row, at.column, at.row, at.column}, true);
    }
}

void writeMenuCaptions(Window& w, bool english) {
    for (const NamedText& t : MainMenuTexts()) w.menuItem(t.name).setCaption(t.text.in(english));
}

void writeCaption(Window& w, const char* name, bool english) {
    w.label(name).setCaption(MainText(name).in(english));
}

void refillCharts(Window& w, bool english) {
    platform::AdvancedGrid& grid = core::Grid();
    const core::HouseLayout L = core::CurrentLayout();
    const int c = L.c, t = L.t, o = L.o;
    const int count = o == 0 ? 4 : 3;
    auto& first = w.get<platform::LineChart>("曲线图控件1");
    auto& second = w.get<platform::LineChart>("曲线图控件2");
    first.setCategoryCount(count);
    second.setCategoryCount(count);

    // Satisfaction indexes: the competitors and the own company by the names of
    // the evaluation rows, the customer target last.
    first.setTitle(grid.cellText(c + 8, t + 7));
    for (int i = 0; i < count; ++i) {
        first.setCurrentCategory(i);
        first.setCategoryName(i < count - 1 ? grid.cellText(c + 9 + i, 0) : core::HeadingLabel(25).caption());
        first.setValue(platform::ValueToNumber(grid.cellText(c + 7, t + 7 + i)));
    }

    const std::string a = core::HeadingLabel(30).caption(), b = core::HeadingLabel(31).caption();
    second.setTitle(english ? a + " " + b : a + b);
    for (int i = 0; i < count; ++i) {
        second.setCurrentCategory(i);
        second.setCategoryName(grid.cellText(c + 9 + i, 0));
        second.setValue(platform::ValueToNumber(grid.cellText(c + 9 + i, t + 7)));
    }
}

void switchTo(bool english) {
    Window& w = core::MainWin();
    const char* face = FaceOf(english);

    // Menu marks, the description box.
    setMenuMarks(w, english);
    auto& description = w.editBox("编辑框3");
    description.setContent(documentTextFor(description.content(), MainText("编辑框3"), english));

    // Toolbar tips, faces of the menu and the description, status panes.
    auto& toolbar = w.toolBar("工具条1");
    for (const IndexedText& t : ToolbarTipTexts()) toolbar.setTipText(t.index, t.text.in(english));
    w.get<platform::StyledMenu>("超级菜单1").setFontFace(face);
    description.setFontFace(face);
    core::WritePane(WelcomePaneText().index, WelcomePaneText().text.in(english));
    core::WritePane(1, "");
    relabelLastSave(w, english);

    // Secondary windows, the start window, toolbar row, busy text.
    closeSecondaryWindows();
    if (Window* start = platform::FindWindow("StartWindow")) recaptionStartWindow(*start, english);
    layToolbarRow(w, english);
    writeCaption(w, "透明标签7", english);

    // Direction row, stored language, caption.
    writeGridTexts(GridDirectionRowTexts(), english);
    core::WriteSetting("Lan", english ? "EN" : "CN");
    w.setCaption(SwitchedCaption(w.caption(), english, core::g.versionText));

    // Heading captions and faces, corner captions.
    for (const char* name : {"标签1", "标签25", "标签26", "标签27", "标签28", "标签29", "标签30", "标签31"})
        writeCaption(w, name, english);
    for (int n = 1; n <= 31; ++n) core::HeadingLabel(n).setFontFace(face);
    for (const char* name : {"透明标签1", "透明标签2", "透明标签3"}) w.label(name).setFontFace(face);
    for (const char* name : {"透明标签4", "透明标签5"}) {
        auto& corner = w.label(name);
        corner.setCaption(documentTextFor(corner.caption(), MainText(name), english));
    }

    // The grid's face and its lower fixed texts.
    platform::AdvancedGrid& grid = core::Grid();
    grid.setFontFace({0, 0, 27, grid.columnCount()}, face);
    writeGridTexts(GridLowerTexts(), english);

    // Menu captions, marking-mode and corner captions, remaining faces.
    writeMenuCaptions(w, english);
    for (const char* name : {"透明标签1", "透明标签2", "透明标签3", "透明标签6"})
        writeCaption(w, name, english);
    for (const char* name : {"标签35", "标签36", "标签37", "标签38", "标签39", "标签40", "标签41", "标签42",
                             "透明标签4", "透明标签5", "透明标签6"})
        w.label(name).setFontFace(face);

    // Charts, their faces, the font sizes.
    refillCharts(w, english);
    for (const char* name : {"曲线图控件1", "曲线图控件2"}) {
        auto& chart = w.get<platform::LineChart>(name);
        chart.setTitleFontFace(face);
        chart.setAxisFontFace(face);
    }
    ApplyFonts();
}

} // namespace

std::string SwitchedCaption(const std::string& caption, bool english, const std::string& versionText) {
    // Untitled: the language's untitled caption, keeping the modified mark.
    if (platform::TextFind(caption, UntitledName(!english)) > 0) {
        std::string next = CaptionPrefix(english, versionText) + "- " + UntitledName(english);
        if (!caption.empty() && caption.back() == '*') next += "*";
        return next;
    }
    // Otherwise the tail after the other language's prefix ("- ", the path and
    // the mark) stays; lengths count bytes as the files do, so a path with
    // Chinese characters keeps its tail intact.
    int n = platform::TextGetLength(caption) - platform::TextGetLength(CaptionPrefix(!english, versionText));
    return CaptionPrefix(english, versionText) + (n > 0 ? platform::TextGetRight(caption, n) : std::string());
}

void SwitchToChinese() {
    switchTo(false);
}
void SwitchToEnglish() {
    switchTo(true);
}

const char* InterfaceFace() {
    return FaceOf(core::IsEnglish());
}

} // namespace appearance
