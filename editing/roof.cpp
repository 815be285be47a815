/*
 * Handles the roof's correlation labels. Three check boxes choose a marking mode (positive,
 * negative or clear) that sets the pointer over every roof label, and a left press on a label
 * applies the checked mode. With the inspection menu item checked, a right press on a marked label
 * highlights the two requirement headings of its pair and attaches a balloon tip naming them; a
 * right release resets the headings' look. A label's slot is found by matching its tag, and its
 * pair comes from that slot and g.roofTechnicalCount. Marking and clearing mark the document
 * modified and close the all-correlations window.
 */
#include "editing/roof.h"

#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/markers.h"
#include "core/roof_cursors.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/number.h"
#include "platform/runtime.h"
#include "platform/text.h"

#include "resources/all_correlations_window.h"
#include "resources/main_window.h"
#include <string>

namespace corrw = resources::correlations_window;
namespace mw = resources::main_window;

namespace editing {

using core::g;
using core::MainWin;

namespace {

// Both arrays share one index: mode n (1 positive, 2 negative, 3 clear) uses element n - 1 of
// each.
constexpr const char* kModeBoxes[3] = {mw::kPositiveModeBox, mw::kNegativeModeBox, mw::kClearModeBox};
constexpr const char* kModeCaptions[3] = {mw::kPositiveModeCaption, mw::kNegativeModeCaption,
                                          mw::kClearModeCaption};
constexpr const char* kInspectionItem = mw::menu::kInspectRoof;

constexpr platform::Colour kHighlightEdge = 0xECECEC;
constexpr platform::Colour kPlainBack = 0xFFFFFF;
constexpr platform::Colour kPlainText = 0x000000;
constexpr platform::Colour kHighlightText = 0xFFFFFF;

// The slots whose labels exist.
int roofSlots() {
    // The smaller of the slot count for g.roofTechnicalCount and the number of labels, so a slot
    // loop never asks for a label beyond those built.
    int n = core::RoofSlotCount(g.roofTechnicalCount);
    return n < g.roofLabels.size() ? n : g.roofLabels.size();
}

platform::Label* roofLabel(int m) {
    // Slot 0 and slots past the end give nullptr, so a stored slot that no longer exists is simply
    // skipped.
    if (m < 1 || m > roofSlots()) return nullptr;
    return dynamic_cast<platform::Label*>(platform::ControlFromRef(g.roofLabels(m)));
}

bool isMarked(const platform::Label& l) {
    return l.backColor() == core::kPositiveMark || l.backColor() == core::kNegativeMark;
}

// The slot of the roof label that raised the running event, found by its tag; 0 for none.
int sourceSlot(platform::Label** label) {
    // A source that is not a label gives 0; otherwise slots are tried from 1 up, and the first
    // whose tag matches wins.
    auto* l = dynamic_cast<platform::Label*>(platform::ControlFromRef(platform::EventGetSource()));
    if (!l) return 0;
    const int slots = roofSlots();
    for (int m = 1; m <= slots; ++m) {
        if (l->tag() == core::RoofLabelTag(m)) {
            if (label) *label = l;
            return m;
        }
    }
    return 0;
}

platform::BalloonTip* balloon() {
    return dynamic_cast<platform::BalloonTip*>(MainWin().find(mw::kBalloonTip));
}

void attachTip(platform::Control& target, const std::string& text) {
    // Without the balloon control nothing is attached; callers pass an empty text where no hint
    // should show for the label.
    if (platform::BalloonTip* tip = balloon()) tip->attach(target, text, -1);
}

// Hidden and shown again so the new size is painted at once.
void repaintCaption(platform::Label& caption) {
    caption.setVisible(false);
    platform::AppProcessEvents();
    caption.setVisible(true);
}

void closeAllCorrelationsWindow() {
    if (platform::Window* w = platform::FindWindow(corrw::kWindow)) platform::WindowDestroy(w);
}

bool inspectionOn() {
    return MainWin().menuItem(kInspectionItem).checked();
}

// The look of a heading label of an inspected pair.
void highlight(platform::Label& label, platform::Colour mark, bool writeBack) {
    label.setGradientMode(1);
    label.setGradientColor(1, kHighlightEdge);
    label.setGradientColor(2, mark);
    label.setGradientColor(3, kHighlightEdge);
    if (writeBack) label.setBackColor(mark);
    label.setTextColor(kHighlightText);
}

} // namespace

// A click on box n arrives with the box's new state. When the box is checked, the other two are
// unchecked, its caption grows one point over g.fontSize, and each roof label takes that mode's
// pointer. When it is unchecked, only its caption shrinks back, and every label returns to the
// default pointer. For example, n = 2 gives i = 1, so boxes 0 and 2 are unchecked.
void SelectMarkingMode(int n) {
    if (n < 1 || n > 3) return;
    platform::Window& w = MainWin();
    const int i = n - 1;
    const int slots = roofSlots();
    if (w.checkBox(kModeBoxes[i]).checked()) {
        for (int k = 0; k < 3; ++k)
            if (k != i) w.checkBox(kModeBoxes[k]).setChecked(false);
        for (int k = 0; k < 3; ++k)
            w.label(kModeCaptions[k]).setFontSize(k == i ? g.fontSize + 1 : g.fontSize);
        // All three captions are hidden and shown again, as in repaintCaption, so the new sizes
        // paint at once.
        for (int k = 0; k < 3; ++k) w.label(kModeCaptions[k]).setVisible(false);
        platform::AppProcessEvents();
        for (int k = 0; k < 3; ++k) w.label(kModeCaptions[k]).setVisible(true);
        for (int m = 1; m <= slots; ++m) {
            platform::Label* l = roofLabel(m);
            if (!l) continue;
            if (n == 1)
                l->setMousePointer(core::PositiveMarkCursor());
            else if (n == 2)
                l->setMousePointer(core::NegativeMarkCursor());
            else
                l->setMousePointer(isMarked(*l) ? core::ClearMarkCursor() : core::DefaultPointer());
        }
        return;
    }
    platform::Label& caption = w.label(kModeCaptions[i]);
    caption.setFontSize(g.fontSize);
    repaintCaption(caption);
    for (int m = 1; m <= slots; ++m)
        if (platform::Label* l = roofLabel(m)) l->setMousePointer(core::DefaultPointer());
}

void MarkRoofPair() {
    core::HideSelectionMarkers();
    platform::Window& w = MainWin();
    const bool positive = w.checkBox(kModeBoxes[0]).checked();
    const bool negative = w.checkBox(kModeBoxes[1]).checked();
    const bool clear = w.checkBox(kModeBoxes[2]).checked();
    // With no mode checked, the press is refused before the document is marked modified.
    if (!positive && !negative && !clear) {
        core::ShowStopMessage("Please select the left checkbox first!", "请首先选择左侧选择框！");
        return;
    }
    // The document is marked modified even when the press cannot be traced to a roof label.
    core::MarkModified();
    core::SetSaveEnabled(true);
    platform::Label* label = nullptr;
    if (sourceSlot(&label) != 0 && label) {
        // Each checked mode is applied in turn, so the last checked one decides.
        if (positive) label->setBackColor(core::kPositiveMark);
        if (negative) label->setBackColor(core::kNegativeMark);
        if (clear) {
            // A cleared label is no longer marked, so it loses the clear pointer and its hint, as
            // it would in SelectMarkingMode's clear branch.
            label->setBackColor(g.themeBackColour);
            label->setMousePointer(core::DefaultPointer());
            attachTip(*label, "");
        }
    }
    // This runs after every press made with a mode checked, whether or not a label was found.
    closeAllCorrelationsWindow();
}

void ShowRoofPairHint() {
    core::HideSelectionMarkers();
    platform::Label* label = nullptr;
    // Only marked labels get a hint. With inspection off, the hint is cleared, so a tip left from
    // an earlier inspection does not stay.
    if (sourceSlot(&label) == 0 || !label || !isMarked(*label)) return;
    if (!inspectionOn()) {
        attachTip(*label, "");
        return;
    }
    attachTip(*label, core::IsChinese() ? "右键可查看相关性" : "Right click to view the correlation");
}

void InspectRoofPair() {
    core::HideSelectionMarkers();
    if (!inspectionOn()) return;
    platform::Label* label = nullptr;
    const int m = sourceSlot(&label);
    int a = 0, d = 0;
    // The slot must map to a pair (requirement a and requirement a + d), and the label must carry
    // one of the two marks; anything else leaves the headings untouched.
    if (m == 0 || !label || !core::RoofPairOfSlot(m, g.roofTechnicalCount, &a, &d)) return;
    const platform::Colour back = label->backColor();
    const bool positive = back == core::kPositiveMark;
    if (!positive && back != core::kNegativeMark) return;

    platform::Window& w = MainWin();
    platform::Label& labelA = core::HeadingLabel(core::HouseLayout::technicalHeading(a));
    platform::Label& labelB = core::HeadingLabel(core::HouseLayout::technicalHeading(a + d));
    // A positive pair colours only the right requirement's background.
    highlight(labelA, back, !positive);
    highlight(labelB, back, true);
    const std::string mode =
        platform::TextTrimLeading(w.label(positive ? kModeCaptions[0] : kModeCaptions[1]).caption());
    // For example, the tip reads the trimmed mode caption in brackets, then the caption of
    // requirement a, then that of a + d, each on its own line.
    const std::string tip = "[" + mode + "]\r\n" + labelA.caption() + "\r\n" + labelB.caption();
    // Moving the pointer makes the tip show at once instead of after the next rest.
    platform::SetCursorPos(platform::MouseGetX() + 1, platform::MouseGetY());
    attachTip(*label, tip);
    // The slot is kept so that EndRoofPairInspection can move the pointer back and clear this
    // label's tip.
    g.shownRoofSlot = m;
}

void ResetPairHighlight(bool keepBackground) {
    // Heading labels 2 through g.technicalCount + 1 are reset, e.g. 2 to 6 for five requirements.
    // With keepBackground, the backgrounds stay as they are and only the gradient and text colour
    // go.
    for (int n = 2; n <= g.technicalCount + 1; ++n) {
        platform::Label& l = core::HeadingLabel(n);
        l.setGradientMode(0);
        if (!keepBackground) l.setBackColor(kPlainBack);
        l.setTextColor(kPlainText);
    }
}

void EndRoofPairInspection() {
    ResetPairHighlight(false);
    if (g.shownRoofSlot == 0) return;
    // This undoes InspectRoofPair's one-pixel nudge of the pointer.
    platform::SetCursorPos(platform::MouseGetX() - 1, platform::MouseGetY());
    // The slot may be gone since (a column deleted, a smaller house built).
    if (platform::Label* l = roofLabel(g.shownRoofSlot)) attachTip(*l, "");
}

void ClearAllCorrelations() {
    core::HideSelectionMarkers();
    const bool english = core::IsEnglish();
    int answer = platform::MessageBoxShow(english ? "Do you want to clear all correlations (roof) ?"
                                                  : "确认清空全部相关性吗（屋顶部分）？",
                                          platform::MessageStyle::YesNo | platform::MessageStyle::Warning,
                                          english ? "Warning:" : "警告：", core::MessageOwner());
    // Only an explicit Yes clears; any other answer leaves every mark.
    if (answer != platform::kIdYes) return;
    const int slots = roofSlots();
    // Each existing label takes the theme background. Pointers stay as they are, and so does every
    // check box.
    for (int m = 1; m <= slots; ++m)
        if (platform::Label* l = roofLabel(m)) l->setBackColor(g.themeBackColour);
    core::MarkModified();
    closeAllCorrelationsWindow();
}

void ToggleRoofInspection() {
    platform::MenuItem& item = MainWin().menuItem(kInspectionItem);
    // Unchecking only turns the item off; headings that are already highlighted stay until the
    // next right release.
    if (item.checked()) {
        item.setChecked(false);
        return;
    }
    item.setChecked(true);
    const bool english = core::IsEnglish();
    platform::MessageBoxShow(english ? "Right click to display the correlation." : "右键查看相关性。",
                             platform::MessageStyle::Information, english ? "Message:" : "信息：",
                             core::MessageOwner());
}

void RegisterRoofBindings() {
    using platform::Bind;
    using platform::Event;
    using platform::EventArgs;
    for (int n = 1; n <= 3; ++n)
        Bind(mw::kWindow, kModeBoxes[n - 1], Event::Clicked, [n](EventArgs&) { SelectMarkingMode(n); });
    // The roof events are bound through the template label's name; each handler finds the actual
    // label from the event source.
    Bind(mw::kWindow, mw::kRoofLabelTemplate, Event::LeftButtonDown, [](EventArgs&) { MarkRoofPair(); });
    Bind(mw::kWindow, mw::kRoofLabelTemplate, Event::MouseMoved, [](EventArgs&) { ShowRoofPairHint(); });
    Bind(mw::kWindow, mw::kRoofLabelTemplate, Event::RightButtonDown, [](EventArgs&) { InspectRoofPair(); });
    Bind(mw::kWindow, mw::kRoofLabelTemplate, Event::RightButtonUp,
         [](EventArgs&) { EndRoofPairInspection(); });
    // A right release on the canvas, on the empty-named target or on either chart resets the
    // headings fully. A release on the grid keeps the backgrounds.
    for (const char* target : {mw::kRoofCanvas, "", mw::kSatisfactionChart, mw::kEvaluationChart})
        Bind(mw::kWindow, target, Event::RightButtonUp, [](EventArgs&) { ResetPairHighlight(false); });
    Bind(mw::kWindow, mw::kGrid, Event::RightButtonUp, [](EventArgs&) { ResetPairHighlight(true); });
    platform::BindSelected(mw::kWindow, mw::menu::kClearCorrelations, ClearAllCorrelations);
    platform::BindSelected(mw::kWindow, kInspectionItem, ToggleRoofInspection);
}

} // namespace editing
