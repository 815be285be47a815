/*
 * Handles the mouse on the heading labels above the grid and on the two corner captions. A right
 * press opens the Edit menu aimed at a heading's column, hovering attaches a balloon tip, and a
 * double click asks for a new name in an input box. A renamed heading's text goes into its
 * column's cell on the heading row, and for a competitor into its name row too. Corner captions
 * are split at spaces into two lines kept in g's caption parts, and RegisterHeadingBindings binds
 * each handler with the label number or name it serves.
 */
#include "core/headings.h"

#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/markers.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/runtime.h"
#include "platform/text.h"

#include "resources/all_correlations_window.h"
#include "resources/main_window.h"
#include <algorithm>
#include <optional>
#include <vector>

namespace corrw = resources::correlations_window;
namespace mw = resources::main_window;

namespace core {

namespace {

// The background a renamed heading returns to once the input box closes; while the box is open,
// the label shows the theme's background.
constexpr platform::Colour kPlainHeadingBack = 0xFFFFFF;

platform::BalloonTip& Tips() {
    return MainWin().get<platform::BalloonTip>(mw::kBalloonTip);
}

// Any name other than the technical corner caption selects the customer parts.
platform::CheckedArray<std::string>& CaptionParts(const std::string& labelName) {
    return labelName == mw::kTechnicalCornerCaption ? g.technicalCaptionParts : g.customerCaptionParts;
}

} // namespace

void ShowHeadingEditPopup(int n) {
    platform::MenuShowPopup(MainWin(), mw::menu::kEditMenu, platform::MouseGetX(), platform::MouseGetY());
    // The chosen command runs after this handler, so it finds the focus here.
    Grid().setFocusCell(HouseLayout::headingRow(), CurrentLayout().headingColumn(n));
}

void ShowHeadingTip(int n) {
    platform::Label& label = HeadingLabel(n);
    std::string text = label.caption();
    if (text.empty()) text = IsEnglish() ? "double click and type..." : "双击输入...";
    Tips().attach(label, text, -1);
}

void ShowHeadingCaptionTip(int n) {
    platform::Label& label = HeadingLabel(n);
    // Only the importance heading is skipped while its caption is empty; the other headings bound
    // here get a tip even with an empty caption.
    if (n == HouseLayout::headingImportance() && label.caption().empty()) return;
    Tips().attach(label, label.caption(), -1);
}

void ShowEvaluationTitleTip(int n) {
    std::string text = HeadingLabel(HouseLayout::headingEvaluationLeft()).caption();
    // English joins the two halves with a space and Chinese runs them together, the same rule the
    // evaluation chart's title follows.
    if (IsEnglish()) text += " ";
    text += HeadingLabel(HouseLayout::headingEvaluationRight()).caption();
    Tips().attach(HeadingLabel(n), text, -1);
}

void RenameHeadingLabel(int n) {
    platform::Label& label = HeadingLabel(n);
    // Hidden headings (beyond the requirement count, the own company with one
    // competitor) stand over no column of theirs.
    if (!label.visible()) return;
    platform::AdvancedGrid& grid = Grid();
    const HouseLayout L = CurrentLayout();
    const int col = L.headingColumn(n);
    const std::string old = label.caption();

    label.setBackColor(g.themeBackColour);
    CaptureCellBeforeEdit();
    std::optional<std::string> typed =
        platform::InputBoxShow("", "请输入（Please input）：", old, MessageOwner());
    // A cancelled box leaves the label and the cell unchanged, yet the background is still
    // restored and a competitor's name cell is still copied from the heading cell.
    if (typed) {
        label.setCaption(*typed);
        grid.setCellText(L.headingRow(), col, *typed);
        if (n < HouseLayout::headingCompetitorA()) {
            // Its lists hold the old names.
            if (platform::Window* all = platform::FindWindow(corrw::kWindow)) platform::WindowDestroy(all);
        }
        // The document is marked modified, Save enabled and the top/bottom marks cleared only when
        // the caption changed while the document was unmodified; while already modified, none of
        // the three happens again.
        if (label.caption() != old && !IsModified()) {
            MarkModified();
            SetSaveEnabled(true);
            ClearTopBottomMarks();
        }
    }
    label.setBackColor(kPlainHeadingBack);
    // The name row is copied from the grid's heading cell, so it agrees with that cell even after
    // a cancel.
    if (n >= HouseLayout::headingCompetitorA())
        grid.setCellText(L.competitorNameRow(n), L.nameColumn(), grid.cellText(L.headingRow(), col));
}

void RenameCornerCaption(const std::string& labelName) {
    platform::Label& label = MainWin().label(labelName);
    const std::string old = label.caption();
    const bool en = IsEnglish();
    // The current caption is offered with its line break as one space, so accepting it unchanged
    // rebuilds the same two lines.
    std::optional<std::string> typed = platform::InputBoxShow(
        en ? "Tips: one single space for newline, two lines maximum" : "提示：单个空格强制换行，最多支持两行",
        en ? "Please input:" : "请输入：", platform::TextReplace(old, "\r\n", " "), MessageOwner());
    if (typed) {
        // The label stays hidden while its caption changes and is shown again at the end, also
        // after a cancel.
        label.setVisible(false);
        if (platform::TextFind(*typed, " ") == -1) {
            label.setCaption(*typed);
        } else {
            // Two lines at most: further pieces are dropped; a missing second
            // piece (a lone space, or one at the very end) leaves the second line empty.
            std::vector<std::string> pieces = platform::TextSplit(*typed, " ");
            platform::CheckedArray<std::string>& parts = CaptionParts(labelName);
            // "Customer needs" gives two pieces and the caption "Customer\r\nneeds"; "a b c" gives
            // three pieces, the parts grow to three, and only the first two are shown.
            parts.redim(std::max<int>(2, static_cast<int>(pieces.size())));
            for (std::size_t i = 0; i < pieces.size(); ++i) parts(static_cast<int>(i) + 1) = pieces[i];
            label.setCaption(parts(1) + "\r\n" + parts(2));
        }
        // Save is enabled after any accepted input, but the document is marked modified only when
        // the caption changed.
        if (label.caption() != old) MarkModified();
        SetSaveEnabled(true);
    }
    label.setVisible(true);
}

void ShowCornerCaptionTip(const std::string& labelName) {
    Tips().attach(MainWin().label(labelName), IsEnglish() ? "double click to modify..." : "双击可修改...",
                  -1);
}

void RegisterHeadingBindings() {
    using platform::Bind;
    using platform::Event;
    using platform::EventArgs;
    // The technical, competitor and own-company headings can be renamed.
    for (int n = HouseLayout::technicalHeading(1); n <= HouseLayout::competitorHeading(3); ++n) {
        // Each lambda captures its own n by value, so every label's handler works on its own
        // number.
        const char* name = mw::HeadingLabelName(n);
        Bind(mw::kWindow, name, Event::RightButtonDown, [n](EventArgs&) { ShowHeadingEditPopup(n); });
        Bind(mw::kWindow, name, Event::MouseMoved, [n](EventArgs&) { ShowHeadingTip(n); });
        Bind(mw::kWindow, name, Event::DoubleClicked, [n](EventArgs&) { RenameHeadingLabel(n); });
    }
    auto bindCaptionTip = [](int n) {
        Bind(mw::kWindow, mw::HeadingLabelName(n), Event::MouseMoved,
             [n](EventArgs&) { ShowHeadingCaptionTip(n); });
    };
    bindCaptionTip(HouseLayout::headingImportance());
    for (int n = HouseLayout::headingTarget(); n <= HouseLayout::headingRelWeight(); ++n) bindCaptionTip(n);
    for (int n : HouseLayout::evaluationHeadings())
        Bind(mw::kWindow, mw::HeadingLabelName(n), Event::MouseMoved,
             [n](EventArgs&) { ShowEvaluationTitleTip(n); });
    for (const char* name : {mw::kTechnicalCornerCaption, mw::kCustomerCornerCaption}) {
        const std::string label = name;
        Bind(mw::kWindow, label, Event::DoubleClicked, [label](EventArgs&) { RenameCornerCaption(label); });
        Bind(mw::kWindow, label, Event::MouseMoved, [label](EventArgs&) { ShowCornerCaptionTip(label); });
    }
}

} // namespace core
