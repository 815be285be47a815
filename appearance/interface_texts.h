#pragma once
// Every text that the language switch writes, in Chinese and in English, as
// data: one table per window, menu bar or bar, keyed by the design name of the
// control or menu item (captions repeat, names do not). Texts are exactly as
// the interface shows them, odd spellings and full-width brackets included.

#include "core/house_layout.h"

#include <span>
#include <string>

namespace appearance {

struct Bilingual {
    const char* chinese;
    const char* english;
    const char* in(bool inEnglish) const { return inEnglish ? english : chinese; }
};

// A caption keyed by the design name of a control or menu item.
struct NamedText {
    const char* name;
    Bilingual text;
};

// A text of a numbered part of a control: a toolbar button or a status pane.
struct IndexedText {
    const char* control;
    int index;
    Bilingual text;
};

// A fixed text of the grid 高级表格1; its cell follows the counts of the house.
struct GridCell {
    int row, column;
};
struct GridText {
    const char* what;
    GridCell (*cell)(const core::HouseLayout&);
    Bilingual text;
    bool wordWrap;
};

// ---- main window -------------------------------------------------------------
// Every item of the menu bar, in menu order.
std::span<const NamedText> MainMenuTexts();
// Tips of the toolbar 工具条1 by button index (the separators 0 and 6 have none).
std::span<const IndexedText> ToolbarTipTexts();
// Captions of labels and transparent labels, in the order the switch writes them.
std::span<const NamedText> MainCaptionTexts();
// Defaults of the texts a document brings along (corner captions, description);
// a control keeps its own text unless it is empty or the other language's default.
std::span<const NamedText> MainDefaultTexts();
// Texts of the status bar 状态条1 by pane: the welcome text (pane 0) and the two
// last-save labels (pane 2), looked up with the words below.
const IndexedText& WelcomePaneText();
const IndexedText& ManualSavePaneText();
const IndexedText& AutosavePaneText();
// The words by which a last-save text is recognised in each language.
extern const Bilingual kManualWord;
extern const Bilingual kAutosaveWord;
// Fixed texts of the grid: the direction row (written first), then the lower rows.
std::span<const GridText> GridDirectionRowTexts();
std::span<const GridText> GridLowerTexts();
// The caption text of one entry, by name; fatal for a name no table holds.
const Bilingual& MainText(const std::string& name);

// ---- start window --------------------------------------------------------------
std::span<const NamedText> StartWindowCaptionTexts();
std::span<const NamedText> StartMenuTexts();
// Tips of the two super buttons.
std::span<const NamedText> StartTipTexts();
// 标签7: first part, maxRowHeight, closing bracket.
extern const Bilingual kRowRangeFirst;
extern const Bilingual kRowRangeClose;

// ---- theme window ------------------------------------------------------------------
// The window's caption.
extern const Bilingual kThemeWindowCaption;
// Captions of its buttons, channel labels, groups and marker captions.
std::span<const NamedText> ThemeWindowCaptionTexts();

// ---- faces and the main window's caption ----------------------------------------
// "宋体" for Chinese, "Arial" for English.
const char* FaceOf(bool english);
// "质量功能展开（QFD  v…）" or "Quality Function Deployment (QFD  v…) ".
std::string CaptionPrefix(bool english, const std::string& versionText);
// "未命名.qfd" or "Untitled.qfd".
const char* UntitledName(bool english);

} // namespace appearance
