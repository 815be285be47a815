// The language switch: re-captions the main window (and the start window when
// it is loaded), destroys the other secondary windows, stores the language and
// applies the fonts in the new face.
#include "appearance/language.h"

#include "appearance/fonts.h"
#include "appearance/interface_texts.h"
#include "appearance/themes.h"
#include "core/frame.h"
#include "core/globals.h"
#include "core/height_layout.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/recompute.h"
#include "platform/chart.h"
#include "platform/dialogs.h"
#include "platform/file_box.h"
#include "platform/group_box.h"
#include "platform/number.h"
#include "platform/super_button.h"
#include "platform/text.h"
#include "resources/about_window.h"
#include "resources/all_correlations_window.h"
#include "resources/compare_window.h"
#include "resources/feedback_window.h"
#include "resources/main_window.h"
#include "resources/memo_window.h"
#include "resources/quick_start_window.h"
#include "resources/start_window.h"
#include "resources/theme_window.h"

namespace cmpw = resources::compare_window;
namespace corrw = resources::correlations_window;
namespace memow = resources::memo_window;
namespace mw = resources::main_window;
namespace sw = resources::start_window;
namespace tw = resources::theme_window;

namespace appearance {

namespace {

using platform::Window;

// The smallest size a caption steps down to so that it is drawn whole: the
// smallest font preset.
constexpr int kSmallestCaptionSize = 7;

// Secondary windows that a switch closes; their openers caption them anew.
constexpr const char* kClosedWindows[] = {resources::about_window::kWindow,
                                          resources::quick_start_window::kWindow,
                                          memow::kWindow,
                                          resources::feedback_window::kWindow,
                                          corrw::kWindow,
                                          tw::kWindow,
                                          cmpw::kWindow};

void setMenuMarks(Window& w, bool english) {
    platform::MenuItem& mine = w.menuItem(english ? mw::menu::kEnglish : mw::menu::kChinese);
    platform::MenuItem& other = w.menuItem(english ? mw::menu::kChinese : mw::menu::kEnglish);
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
    auto& bar = w.statusBar(mw::kStatusBar);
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
        if (std::string(name) == tw::kWindow) SetThemeMarksFromSetting();
    }
}

void setCaptionOf(platform::Control* c, const std::string& text) {
    if (auto* l = dynamic_cast<platform::Label*>(c))
        l->setCaption(text);
    else if (auto* b = dynamic_cast<platform::CheckBox*>(c))
        b->setCaption(text);
    else if (auto* p = dynamic_cast<platform::Button*>(c))
        p->setCaption(text);
    else if (auto* g = dynamic_cast<platform::GroupBox*>(c))
        g->setCaption(text);
}

} // namespace

void FaceStartWindow(Window& s, bool english) {
    const char* face = FaceOf(english);
    for (const auto& c : s.controls()) {
        if (auto* l = dynamic_cast<platform::Label*>(c.get()))
            l->setFontFace(face);
        else if (auto* b = dynamic_cast<platform::CheckBox*>(c.get()))
            b->setFontFace(face);
        else if (auto* gb = dynamic_cast<platform::GroupBox*>(c.get()))
            gb->setFontFace(face);
        else if (auto* f = dynamic_cast<platform::FileBox*>(c.get()))
            f->setFontFace(face);
        else if (auto* e = dynamic_cast<platform::EditBox*>(c.get()))
            e->setFontFace(face);
        else if (auto* sb = dynamic_cast<platform::SuperButton*>(c.get()))
            sb->setFontFace(face);
        else if (auto* p = dynamic_cast<platform::Button*>(c.get()))
            p->setFontFace(face);
    }
}

void FitStartWindowGroupCaptions(Window& s) {
    // A group's caption names it: drawn whole above the controls right under
    // it (the file list starts 15 pixels down, within the Song face's line),
    // and a step smaller where its box cannot hold it.
    for (const char* name : sw::kGroups)
        s.get<platform::GroupBox>(name).shrinkFontToFit(kSmallestCaptionSize);
}

namespace {

void recaptionStartWindow(Window& s, bool english) {
    FaceStartWindow(s, english);
    for (const NamedText& t : StartWindowCaptionTexts()) setCaptionOf(s.find(t.name), t.text.in(english));
    FitStartWindowGroupCaptions(s);
    core::WriteStartWindowHeights(!english);
    setCaptionOf(s.find(sw::kRowRangeCaption), std::string(kRowRangeFirst.in(english)) +
                                                   platform::ValueToText(core::g.maxRowHeight) +
                                                   kRowRangeClose.in(english));
    for (const NamedText& t : StartMenuTexts())
        if (platform::MenuItem* m = s.findMenuItem(t.name)) m->setCaption(t.text.in(english));
    for (const NamedText& t : StartTipTexts())
        if (auto* b = dynamic_cast<platform::Button*>(s.find(t.name))) b->setToolTip(t.text.in(english));
}

void layToolbarRow(Window& w, bool english) {
    auto& caption = w.label(mw::kAutosaveCaption);
    caption.setCaption(MainText(mw::kAutosaveCaption).in(english));
    caption.setWidth(english ? 125 : 108);
    auto& box = w.control(mw::kAutosaveBox);
    box.setLeft(caption.left() + caption.width() + 1);
    w.control(mw::kToolbarBottomLine)
        .setWidth(w.control(mw::kToolbar).width() + caption.width() + box.width() + 28);
    w.control(mw::kToolbarRightLine).setLeft(box.left() + box.width() + 22);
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

void switchTo(bool english) {
    Window& w = core::MainWin();
    const char* face = FaceOf(english);

    // Qt's own dialogs speak the interface language too.
    platform::DialogsSetLanguage(!english);

    // Menu marks, the description box.
    setMenuMarks(w, english);
    auto& description = w.editBox(mw::kDescriptionBox);
    description.setContent(documentTextFor(description.content(), MainText(mw::kDescriptionBox), english));

    // Toolbar tips, faces of the menu and the description, status panes.
    auto& toolbar = w.toolBar(mw::kToolbar);
    for (const IndexedText& t : ToolbarTipTexts()) toolbar.setTipText(t.index, t.text.in(english));
    w.get<platform::StyledMenu>(mw::kStyledMenu).setFontFace(face);
    description.setFontFace(face);
    core::WritePane(WelcomePaneText().index, WelcomePaneText().text.in(english));
    core::WritePane(mw::kTimingPane, "");
    relabelLastSave(w, english);

    // Secondary windows, the start window, toolbar row, busy text.
    closeSecondaryWindows();
    if (Window* start = platform::FindWindow(sw::kWindow)) recaptionStartWindow(*start, english);
    layToolbarRow(w, english);
    writeCaption(w, mw::kBusyText, english);

    // Direction row, stored language, caption.
    writeGridTexts(GridDirectionRowTexts(), english);
    core::WriteSetting("Lan", english ? "EN" : "CN");
    w.setCaption(SwitchedCaption(w.caption(), english, core::g.versionText));

    // Heading captions and faces, corner captions.
    for (const char* name : {mw::HeadingLabelName(1), mw::HeadingLabelName(25), mw::HeadingLabelName(26),
                             mw::HeadingLabelName(27), mw::HeadingLabelName(28), mw::HeadingLabelName(29),
                             mw::HeadingLabelName(30), mw::HeadingLabelName(31)})
        writeCaption(w, name, english);
    for (int n = 1; n <= 31; ++n) core::HeadingLabel(n).setFontFace(face);
    for (const char* name : {mw::kPositiveModeCaption, mw::kNegativeModeCaption, mw::kClearModeCaption})
        w.label(name).setFontFace(face);
    for (const char* name : {mw::kTechnicalCornerCaption, mw::kCustomerCornerCaption}) {
        auto& corner = w.label(name);
        corner.setCaption(documentTextFor(corner.caption(), MainText(name), english));
    }

    // The grid's face and its lower fixed texts.
    platform::AdvancedGrid& grid = core::Grid();
    grid.setFontFace({0, 0, 27, grid.columnCount()}, face);
    writeGridTexts(GridLowerTexts(), english);

    // Menu captions, marking-mode and corner captions, remaining faces.
    writeMenuCaptions(w, english);
    for (const char* name : {mw::kPositiveModeCaption, mw::kNegativeModeCaption, mw::kClearModeCaption,
                             mw::kCorrelationCornerCaption})
        writeCaption(w, name, english);
    for (const char* name :
         {mw::kPositiveSwatch, mw::kNegativeSwatch, mw::kClearSwatch, mw::kAutosaveCaption,
          mw::kWelcomeFooter, mw::kTimingFooter, mw::kLastSaveFooter, mw::kClockFooter,
          mw::kTechnicalCornerCaption, mw::kCustomerCornerCaption, mw::kCorrelationCornerCaption})
        w.label(name).setFontFace(face);

    // Charts, their faces, the font sizes.
    core::FillLineCharts();
    for (const char* name : {mw::kSatisfactionChart, mw::kEvaluationChart}) {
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
