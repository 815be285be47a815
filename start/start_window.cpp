/*
 * Runs the start window: its Created handler fills and colours it, edit and spinner handlers keep
 * the template boxes within their ranges, and two commands replace the document with a new empty
 * house. Other handlers shrink the window to the screen edge and back, hide it, and store the
 * start option. RecomputeRowHeightRange writes g.maxRowHeight, which then bounds the row-height
 * spinner, StepRowHeight's wrap and the check Generate runs on the boxes. ShrinkStartWindow stores
 * the window's place in g.startWindowSavedPos and ExpandStartWindow reads it back. None of these
 * functions is reached from the window's events until RegisterStartWindowBindings has bound them.
 */
#include "start/start_window.h"

#include "appearance/interface_texts.h"
#include "appearance/language.h"
#include "core/document_commands.h"
#include "core/frame.h"
#include "core/globals.h"
#include "core/height_layout.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/notifications.h"
#include "core/qfd_file.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/events.h"
#include "platform/file_box.h"
#include "platform/group_box.h"
#include "platform/number.h"
#include "platform/radio_box.h"
#include "platform/runtime.h"
#include "platform/super_button.h"
#include "platform/text.h"
#include "start/folder_list.h"

#include "resources/main_window.h"
#include "resources/start_window.h"
#include <cmath>
#include <optional>
#include <string>

namespace mw = resources::main_window;
namespace sw = resources::start_window;

namespace start {

using core::g;
using platform::Window;

namespace {

// White background for the captions, group boxes and check boxes, the same white the inner panel
// is filled with.
constexpr platform::Colour kWhite = 0xFFFFFF;
// Size of the expanded window; ExpandStartWindow also keeps this much of the window inside the
// screen.
constexpr int kExpandedWidth = 400, kExpandedHeight = 250;
// Width and height of the shrunk, square window.
constexpr int kShrunkSize = 29;
// Left and top of the shrink button inside the expanded window.
constexpr int kShrinkButtonPlace = 11;

// Looks the window up by name on every call; a missing window ends in FatalError, so callers use
// the reference with no null check.
Window& startWin() {
    Window* s = platform::FindWindow(sw::kWindow);
    if (!s) platform::FatalError("找不到窗口: " + std::string(sw::kWindow));
    return *s;
}

platform::EditBox& box(const char* name) {
    return startWin().editBox(name);
}

// Sets the heights caption from the two texts as given, in the language core::IsChinese reports.
void writeHeightsCaption(const std::string& roof, const std::string& row) {
    startWin()
        .label(sw::kHeightsCaption)
        .setCaption(core::StartWindowHeightsText(roof, row, core::IsChinese()));
}

// The box's text as a whole number: ASCII or full-width digits only, blanks
// around them allowed; nullopt for anything else (empty, a sign, a fraction).
std::optional<int> wholeNumberIn(const std::string& text) {
    const std::string t = platform::TextTrim(text);
    long long v = 0;
    int digits = 0;
    for (std::size_t i = 0; i < t.size(); ++i) {
        int d;
        // Unsigned, so the lead byte of a UTF-8 sequence compares with 0xEF instead of as a
        // negative char.
        const auto b = static_cast<unsigned char>(t[i]);
        if (b >= '0' && b <= '9') {
            d = b - '0';
        } else if (b == 0xEF && i + 2 < t.size() && static_cast<unsigned char>(t[i + 1]) == 0xBC &&
                   static_cast<unsigned char>(t[i + 2]) >= 0x90 &&
                   static_cast<unsigned char>(t[i + 2]) <= 0x99) {
            // A full-width digit is the three UTF-8 bytes EF BC 90 to EF BC 99; the last byte less
            // 0x90 is its value, so "１２" gives 12.
            d = static_cast<unsigned char>(t[i + 2]) - 0x90; // ０ to ９
            // Skips the two continuation bytes; the loop's own increment then passes the third.
            i += 2;
        } else {
            return std::nullopt;
        }
        // Nine digits at most, so v stays below 1,000,000,000 and fits an int; leading zeros count
        // too, so "0000000001" gives nullopt.
        if (++digits > 9) return std::nullopt;
        v = v * 10 + d;
    }
    // Empty or blank-only text reaches here with no digit.
    if (digits == 0) return std::nullopt;
    return static_cast<int>(v);
}

// Values that passed checkedTemplateSettings, in the order of its checks.
struct TemplateSettings {
    int customers, technicals, roof, row;
};

// The four boxes as Generate takes them, or nullopt after a message that names
// the first box out of its range; nothing else changes.
std::optional<TemplateSettings> checkedTemplateSettings() {
    // One box with its inclusive range and its name for the message in each language.
    struct Check {
        const char* box;
        int low, high;
        const char* english;
        const char* chinese;
    };
    // The order decides which bad box is reported and the index each value takes in values; the
    // row height's top is g.maxRowHeight as RecomputeRowHeightRange last set it.
    const Check checks[] = {
        {sw::kCustomerCountBox, 3, 15, "customer requirements", "客户需求数量"},
        {sw::kTechnicalCountBox, 3, 20, "technical requirements", "技术需求数量"},
        {sw::kRoofHeightBox, 100, 250, "roof height", "屋顶高度"},
        {sw::kRowHeightBox, 15, g.maxRowHeight, "row height", "表格行高"},
    };
    // Every slot is written before the return below, since any failed box leaves the function.
    int values[4];
    for (int i = 0; i < 4; ++i) {
        const Check& c = checks[i];
        const std::optional<int> v = wholeNumberIn(box(c.box).content());
        if (v && *v >= c.low && *v <= c.high) {
            values[i] = *v;
            continue;
        }
        // For the roof height this gives "100-250", so the English message reads: Please input an
        // integer for the roof height: '[100-250]'.
        const std::string range = std::to_string(c.low) + "-" + std::to_string(c.high);
        core::ShowStopMessage(std::string("Please input an integer for the ") + c.english + ": '[" + range +
                                  "]'",
                              std::string(c.chinese) + "请输入一个整数：‘[" + range + "]’");
        // Boxes after the first bad one are not looked at.
        return std::nullopt;
    }
    return TemplateSettings{values[0], values[1], values[2], values[3]};
}

// Shows or hides both corner captions of the main window together.
void setCornerCaptionsVisible(bool visible) {
    Window& w = core::MainWin();
    w.label(mw::kTechnicalCornerCaption).setVisible(visible);
    w.label(mw::kCustomerCornerCaption).setVisible(visible);
}

// The save prompt of the templates, with the main window disabled. False when
// the command stops: Cancel, or a Yes whose save did not happen (Save as
// cancelled, a failed write), which would otherwise lose the unsaved house.
bool savedOrDiscarded() {
    // An unmodified document asks nothing and lets the command go on.
    if (!core::IsModified()) return true;
    const int answer = core::SavePrompt();
    if (answer == platform::kIdCancel) return false;
    if (answer == platform::kIdYes) {
        if (!core::SaveDocument()) return false;
        platform::AppProcessEvents();
    }
    return true;
}

// A new house replaces the document: untitled, without "*".
void becomeUntitled() {
    g.documentPath.clear();
    core::MainWin().setCaption(core::MainWindowCaption(""));
}

// The outer frame and the inner panel of the expanded or the shrunk window.
void sizeFrames(bool expanded) {
    Window& s = startWin();
    // Outer sizes are 398 x 248 expanded and 28 x 28 shrunk, one or two pixels under the window's
    // 400 x 250 or 29 x 29; the inner panel is 10 pixels under the outer frame both ways.
    const int outer[2] = {expanded ? 398 : 28, expanded ? 248 : 28};
    const int inner[2] = {expanded ? 388 : 18, expanded ? 238 : 18};
    s.control(sw::kOuterFrame).setWidth(outer[0]);
    s.control(sw::kOuterFrame).setHeight(outer[1]);
    s.control(sw::kInnerPanel).setWidth(inner[0]);
    s.control(sw::kInnerPanel).setHeight(inner[1]);
}

// Theme back colour for the window and the outer frame's fill, theme line colour for both frames'
// outlines, and kWhite for the inner panel and the controls named here.
void colourWindow(Window& s) {
    s.setBackColor(g.themeBackColour);
    for (const char* name : {sw::kTechnicalCountCaption, sw::kCustomerCountCaption, sw::kCompetitorsCaption,
                             sw::kTitle, sw::kRoofHeightCaption, sw::kHeightsCaption, sw::kRowRangeCaption})
        s.label(name).setBackColor(kWhite);
    for (const char* name : {sw::kTemplateGroup, sw::kFilesGroup})
        s.get<platform::GroupBox>(name).setBackColor(kWhite);
    for (const char* name : {sw::kOneCompetitorRadio, sw::kTwoCompetitorsRadio, sw::kStartOptionBox})
        s.checkBox(name).setBackColor(kWhite);
    s.shape(sw::kOuterFrame).setFillColor(g.themeBackColour);
    s.shape(sw::kOuterFrame).setLineColor(g.themeLineColour);
    s.shape(sw::kInnerPanel).setFillColor(kWhite);
    s.shape(sw::kInnerPanel).setLineColor(g.themeLineColour);
}

void captionWindow(Window& s, bool english) {
    // Each named text goes to its control through the first of the four casts that matches; a
    // control of none of those types keeps its caption.
    for (const appearance::NamedText& t : appearance::StartWindowCaptionTexts()) {
        platform::Control& c = s.control(t.name);
        if (auto* l = dynamic_cast<platform::Label*>(&c))
            l->setCaption(t.text.in(english));
        else if (auto* b = dynamic_cast<platform::CheckBox*>(&c))
            b->setCaption(t.text.in(english));
        else if (auto* gb = dynamic_cast<platform::GroupBox*>(&c))
            gb->setCaption(t.text.in(english));
        else if (auto* p = dynamic_cast<platform::Button*>(&c))
            p->setCaption(t.text.in(english));
    }
    appearance::FitStartWindowGroupCaptions(s);
    // The range caption is built from g.maxRowHeight rather than from the named texts, e.g. "Row
    // height (15-40)" when it is 40.
    const std::string n = platform::ValueToText(g.maxRowHeight);
    s.label(sw::kRowRangeCaption)
        .setCaption(english ? "Row height (15-" + n + ")" : "表格行高（15-" + n + "）");
    for (const appearance::NamedText& t : appearance::StartMenuTexts())
        s.menuItem(t.name).setCaption(t.text.in(english));
    for (const appearance::NamedText& t : appearance::StartTipTexts())
        s.get<platform::Button>(t.name).setToolTip(t.text.in(english));
}

} // namespace

void StartWindowCreated() {
    Window& s = startWin();
    // The file list shows the folder ListFolderSetting returns.
    s.get<platform::FileBox>(sw::kFileList).setDirectory(ListFolderSetting());
    // The first and third writes run the range's handlers; the last value stands.
    box(sw::kCustomerCountBox).setContent("6");
    box(sw::kTechnicalCountBox).setContent("6");
    box(sw::kRoofHeightBox).setContent("160");
    box(sw::kRowHeightBox).setContent("17");
    colourWindow(s);
    // Checked only when the stored Start value is exactly "真", the text ToggleStartWithMainWindow
    // stores for a checked box.
    s.checkBox(sw::kStartOptionBox).setChecked(core::ReadSetting("Start") == "真");
    // Any Lan value other than "CN", an empty one included, lays out and captions the window in
    // English.
    const std::string language = core::ReadSetting("Lan");
    appearance::FaceStartWindow(s, language != "CN");
    captionWindow(s, language != "CN");
    // This call takes the opposite flag, true for Chinese.
    core::WriteStartWindowHeights(language == "CN");
    // The window opens expanded: shrink button shown, expand button hidden, at the expanded size
    // in its current place.
    s.control(sw::kShrinkButton).setVisible(true);
    s.control(sw::kExpandButton).setVisible(false);
    s.move(s.left(), s.top(), kExpandedWidth, kExpandedHeight);
}

void RecomputeRowHeightRange() {
    Window& s = startWin();
    // 12 when the one-competitor radio is checked, 13 otherwise.
    const int besideCustomers = s.checkBox(sw::kOneCompetitorRadio).checked() ? 12 : 13;
    // A count that leaves no rows gives no range: the caption and the box stay.
    const std::optional<int> n = core::StartWindowRowRange(besideCustomers);
    if (!n) return;
    s.label(sw::kRowRangeCaption).setCaption(core::RowHeightRangeCaption(*n));
    // From here on the row-height check, the spinner's top and StepRowHeight's wrap use this n.
    g.maxRowHeight = *n;
    platform::EditBox& row = box(sw::kRowHeightBox);
    // The row box goes to the middle of 15..n rounded down: n = 40 gives floor(55 / 2.0) = 27. The
    // row box has no ContentChanged handler bound, so this write sets off nothing more.
    row.setContent(platform::ValueToText(static_cast<int>(std::floor((*n + 15) / 2.0))));
    row.setSpinnerMax(*n);
}

void WrapRoofHeight() {
    platform::EditBox& roof = box(sw::kRoofHeightBox);
    // Each value written lies within 100..250, so when the write raises ContentChanged again the
    // nested call changes nothing. The 1e-7 margin keeps 250 itself from wrapping; 260 becomes
    // 100.
    if (platform::ValueToNumber(roof.content()) - 250 > 1e-7) roof.setContent("100");
    // Tested after the first check, so a value that just became 100 stays; 90 becomes 250.
    if (platform::ValueToNumber(roof.content()) - 100 < -1e-7) roof.setContent("250");
    RecomputeRowHeightRange();
}

void StepRoofHeight(int direction) {
    platform::EditBox& roof = box(sw::kRoofHeightBox);
    // Any direction above zero steps up, anything else down; the write raises ContentChanged, so
    // 250 + 10 = 260 wraps to 100 in WrapRoofHeight.
    roof.setContent(
        platform::DoubleToText(platform::ValueToNumber(roof.content()) + (direction > 0 ? 10 : -10)));
}

void StepRowHeight(int direction) {
    platform::EditBox& row = box(sw::kRowHeightBox);
    // The row box has no ContentChanged handler, so the wrap is done here: with g.maxRowHeight 40,
    // 40 + 1 = 41 becomes 15 and 15 - 1 = 14 becomes 40.
    row.setContent(platform::DoubleToText(platform::ValueToNumber(row.content()) + (direction > 0 ? 1 : -1)));
    if (platform::ValueToNumber(row.content()) - g.maxRowHeight > 1e-7) row.setContent("15");
    if (platform::ValueToNumber(row.content()) - 15 < -1e-7)
        row.setContent(platform::ValueToText(g.maxRowHeight));
}

void GenerateTemplate() {
    // Does nothing while a document read or write or another busy operation runs.
    if (core::DocumentIoRunning() || core::IsBusy()) return;
    // Checked before the main window is disabled, so a bad box leaves everything as it was.
    const std::optional<TemplateSettings> settings = checkedTemplateSettings();
    if (!settings) return;
    Window& w = core::MainWin();
    Window& s = startWin();
    // The main window stays disabled until every path below enables it again.
    w.setDisabled(true);
    platform::AppProcessEvents();
    if (!savedOrDiscarded()) {
        setCornerCaptionsVisible(true);
        w.setDisabled(false);
        return;
    }

    // Held until the function returns.
    core::DocumentIoGuard building;
    // Start of the span WriteTimingPane reports at the end.
    g.operationStartTick = platform::SystemGetTickCount();
    core::BusyStart();
    // The checked values go into g before BuildHouse is called.
    g.customerCount = settings->customers;
    g.technicalCount = settings->technicals;
    g.rowHeight = settings->row;
    g.roofHeight = settings->roof;
    // The caption takes the boxes' text as typed, not the parsed numbers, so full-width digits or
    // surrounding blanks appear in it.
    writeHeightsCaption(box(sw::kRoofHeightBox).content(), box(sw::kRowHeightBox).content());
    // With neither radio checked g.singleCompetitor keeps its value.
    if (s.checkBox(sw::kOneCompetitorRadio).checked())
        g.singleCompetitor = 1;
    else if (s.checkBox(sw::kTwoCompetitorsRadio).checked())
        g.singleCompetitor = 0;
    core::BuildHouse();
    core::Notify(core::Notice::DocumentReplaced);
    // The range caption is written again after the build, from g.maxRowHeight.
    const std::string n = platform::ValueToText(g.maxRowHeight);
    s.label(sw::kRowRangeCaption)
        .setCaption(core::IsChinese() ? "表格行高（15-" + n + "）" : "Row height（15-" + n + ")");
    platform::AppProcessEvents();

    becomeUntitled();
    const bool english = core::IsEnglish();
    // The description box starts from a blank form in the current language.
    w.editBox(mw::kDescriptionBox)
        .setContent(english ? "Project name:\r\n\r\nDescription:\r\n\r\nOperator:\r\n\r\nDate:\r\n\r\nRemark:"
                            : "项目名称：\r\n\r\n项目描述：\r\n\r\n制作人：\r\n\r\n日期：\r\n\r\n备注：");
    w.label(mw::kTechnicalCornerCaption).setCaption(english ? "Technical\r\nRequirements" : "技术\r\n需求");
    w.label(mw::kCustomerCornerCaption).setCaption(english ? "Customer\r\nRequirements" : "客户\r\n需求");
    setCornerCaptionsVisible(false);
    core::BusyStop();
    core::WriteTimingPane(core::Operation::GenerateTemplate);
    core::WritePane(mw::kLastSavePane, "");
    setCornerCaptionsVisible(true);
    w.setDisabled(false);
}

void ApplyDefaultTemplate() {
    if (core::DocumentIoRunning() || core::IsBusy()) return;
    Window& w = core::MainWin();
    w.setDisabled(true);
    // On cancel only the main window is enabled again; the corner captions are left alone.
    if (!savedOrDiscarded()) {
        w.setDisabled(false);
        return;
    }
    core::DocumentIoGuard building;
    // Fixed values: roof 160, row 17, 15 customer and 20 technical requirements,
    // g.singleCompetitor 0; the start window's boxes and g.maxRowHeight are not touched.
    g.roofHeight = 160;
    g.rowHeight = 17;
    g.operationStartTick = platform::SystemGetTickCount();
    core::BusyStart();
    g.customerCount = 15;
    g.technicalCount = 20;
    g.singleCompetitor = 0;
    core::BuildHouse();
    core::Notify(core::Notice::DocumentReplaced);
    platform::AppProcessEvents();
    becomeUntitled();
    core::BusyStop();
    core::WriteTimingPane(core::Operation::DefaultTemplate);
    // Written after the build from g, here "160" and "17".
    writeHeightsCaption(platform::ValueToText(g.roofHeight), platform::ValueToText(g.rowHeight));
    w.setDisabled(false);
}

void ShrinkStartWindow() {
    Window& s = startWin();
    g.startWindowSavedPos[0] = s.left();
    g.startWindowSavedPos[1] = s.top();
    // The press gave the shrink button the focus. Hidden, it would leave the
    // focus to the expand button, drawn in its focus colour instead of the
    // theme's: the focus waits on the window itself.
    s.parkFocus();
    s.control(sw::kShrinkButton).setVisible(false);
    auto& expand = s.get<platform::SuperButton>(sw::kExpandButton);
    expand.setVisible(true);
    // Normal and hover backgrounds both take the theme back colour.
    expand.setBkColorOut(g.themeBackColour);
    expand.setBkColorHot(g.themeBackColour);
    // Resized to 29 x 29 before centring, so the centre uses the shrunk size: (29 - button width)
    // / 2.
    s.move(s.left(), s.top(), kShrunkSize, kShrunkSize);
    sizeFrames(false);
    expand.setLeft((s.width() - expand.width()) / 2);
    expand.setTop((s.height() - expand.height()) / 2);
    // Then pushed to the right edge with one pixel spare: on a 1920-pixel screen left becomes 1920
    // - 29 - 1 = 1890, top unchanged.
    s.move(platform::ScreenGetWidth() - s.width() - 1, s.top(), s.width(), s.height());
}

void ExpandStartWindow() {
    Window& s = startWin();
    s.control(sw::kShrinkButton).setVisible(true);
    s.control(sw::kExpandButton).setVisible(false);
    sizeFrames(true);
    s.control(sw::kShrinkButton).setLeft(kShrinkButtonPlace);
    s.control(sw::kShrinkButton).setTop(kShrinkButtonPlace);
    // Never partly off the right or the bottom edge of the screen.
    int left = g.startWindowSavedPos[0], top = g.startWindowSavedPos[1];
    // On a 1920-pixel screen a saved left of 1700 is beyond 1520 and becomes 1519; top is held the
    // same way against the screen height less 250.
    if (left > platform::ScreenGetWidth() - kExpandedWidth)
        left = platform::ScreenGetWidth() - kExpandedWidth - 1;
    if (top > platform::ScreenGetHeight() - kExpandedHeight)
        top = platform::ScreenGetHeight() - kExpandedHeight - 1;
    s.move(left, top, kExpandedWidth, kExpandedHeight);
}

void HideStartWindow() {
    startWin().setVisible(false);
}

void ToggleStartWithMainWindow() {
    // Written on each click, from the box's state after the click.
    core::WriteSetting("Start", platform::BoolToText(startWin().checkBox(sw::kStartOptionBox).checked()));
}

void RegisterStartWindowBindings() {
    using platform::Bind;
    using platform::Event;
    using platform::EventArgs;
    // Only the customer-count and roof-height boxes react to typing; the technical-count and
    // row-height boxes are read only when Generate runs.
    Bind(sw::kWindow, "", Event::Created, [](EventArgs&) { StartWindowCreated(); });
    Bind(sw::kWindow, sw::kCustomerCountBox, Event::ContentChanged,
         [](EventArgs&) { RecomputeRowHeightRange(); });
    Bind(sw::kWindow, sw::kRoofHeightBox, Event::ContentChanged, [](EventArgs&) { WrapRoofHeight(); });
    // The event's index is the direction the step functions take.
    Bind(sw::kWindow, sw::kRoofHeightBox, Event::SpinnerPressed,
         [](EventArgs& a) { StepRoofHeight(a.index); });
    Bind(sw::kWindow, sw::kRowHeightBox, Event::SpinnerPressed, [](EventArgs& a) { StepRowHeight(a.index); });
    Bind(sw::kWindow, sw::kGenerateButton, Event::Clicked, [](EventArgs&) { GenerateTemplate(); });
    Bind(sw::kWindow, sw::kDefaultTemplateButton, Event::Clicked, [](EventArgs&) { ApplyDefaultTemplate(); });
    Bind(sw::kWindow, sw::kShrinkButton, Event::Clicked, [](EventArgs&) { ShrinkStartWindow(); });
    Bind(sw::kWindow, sw::kExpandButton, Event::Clicked, [](EventArgs&) { ExpandStartWindow(); });
    Bind(sw::kWindow, sw::kHideButton, Event::Clicked, [](EventArgs&) { HideStartWindow(); });
    Bind(sw::kWindow, sw::kStartOptionBox, Event::Clicked, [](EventArgs&) { ToggleStartWithMainWindow(); });
    Bind(sw::kWindow, sw::kOpenButton, Event::Clicked, [](EventArgs&) { core::OpenFromStartWindow(); });
}

} // namespace start
