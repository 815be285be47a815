#include "appearance/theme_window.h"

#include "appearance/interface_texts.h"
#include "appearance/themes.h"
#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "platform/color_picker.h"
#include "platform/combo_box.h"
#include "platform/controls.h"
#include "platform/events.h"
#include "platform/group_box.h"
#include "platform/number.h"

#include "resources/main_window.h"
#include "resources/start_window.h"
#include "resources/theme_window.h"
#include <optional>
#include <string>

namespace mw = resources::main_window;
namespace sw = resources::start_window;
namespace tw = resources::theme_window;

namespace appearance {

namespace {

using core::g;
using platform::Colour;
using platform::Window;
using tw::ColourGroup;

// The line-type items, solid, dash and dot, with their item data.
constexpr const char* kLineTypes[] = {"----------", "—————", "……………"};
// The marker style Apply takes when no line type is selected.
constexpr int kDefaultMarkerStyle = 3;
constexpr double kTolerance = 1e-7;
// The smallest size a caption steps down to so that it is drawn whole: the
// smallest font preset.
constexpr int kSmallestCaptionSize = 7;

// While above 0, the program writes colour boxes itself: their ContentChanged
// is not handled, and the writer composes the group's colour once the boxes
// hold all their new texts. One box at a time would compose mixed colours on
// the way (such as 0, 0, 128 between black and navy) that may be refused.
int g_writingBoxes = 0;

struct WritingBoxes {
    WritingBoxes() { ++g_writingBoxes; }
    ~WritingBoxes() { --g_writingBoxes; }
    WritingBoxes(const WritingBoxes&) = delete;
    WritingBoxes& operator=(const WritingBoxes&) = delete;
};

Window* themeWindow() {
    return platform::FindWindow(tw::kWindow);
}

platform::ColorPicker& picker(Window& w, const char* name) {
    return w.get<platform::ColorPicker>(name);
}

platform::ComboBox& lineTypeList(Window& w) {
    return w.get<platform::ComboBox>(tw::kLineTypeList);
}

bool isRoofMark(Colour c) {
    return c == core::kPositiveMark || c == core::kNegativeMark;
}

// ---- colouring and captions ---------------------------------------------------

// The window, its groups and labels in the current theme (the preview text
// too unless it keeps the preview's colours).
void colourWindow(Window& w, bool previewText) {
    const Colour back = g.themeBackColour, text = g.themeTextColour;
    w.setBackColor(back);
    for (const char* name : tw::kGroups) {
        auto& group = w.get<platform::GroupBox>(name);
        group.setBackColor(back);
        group.setTextColor(text);
    }
    for (const char* name : tw::kLabels) {
        if (!previewText && std::string(name) == tw::kPreviewText) continue;
        auto& label = w.label(name);
        label.setBackColor(back);
        label.setTextColor(text);
    }
}

void setCaptionOf(platform::Control& c, const std::string& text) {
    if (auto* l = dynamic_cast<platform::Label*>(&c))
        l->setCaption(text);
    else if (auto* b = dynamic_cast<platform::Button*>(&c))
        b->setCaption(text);
    else if (auto* gb = dynamic_cast<platform::GroupBox*>(&c))
        gb->setCaption(text);
}

void captionWindow(Window& w, bool english) {
    w.setCaption(kThemeWindowCaption.in(english));
    for (const NamedText& t : ThemeWindowCaptionTexts()) setCaptionOf(w.control(t.name), t.text.in(english));
    // A group's caption names it: it is drawn whole, above the controls right
    // under it, and a step smaller where its box cannot hold it at the
    // window's size (the Song face's letters take more room than the boxes
    // were made for). The preview text does the same by its definition.
    for (const char* name : tw::kGroups)
        w.get<platform::GroupBox>(name).shrinkFontToFit(kSmallestCaptionSize);
}

// ---- preview and groups -----------------------------------------------------------

void refreshPreview(Window& w) {
    const Colour back = picker(w, tw::kBackGroup.picker).color();
    const Colour line = picker(w, tw::kLineGroup.picker).color();
    const Colour text = picker(w, tw::kTextGroup.picker).color();
    w.shape(tw::kPreviewBox).setBackColor(back);
    for (const char* name :
         {tw::kPreviewBox, tw::kPreviewTopLine, tw::kPreviewVerticalLine, tw::kPreviewBottomLine})
        w.shape(name).setLineColor(line);
    auto& label = w.label(tw::kPreviewText);
    label.setBackColor(back);
    label.setTextColor(text);
}

const ColourGroup* groupOfBox(const std::string& box) {
    for (const ColourGroup* group : tw::kColourGroups)
        for (const char* name : group->boxes)
            if (box == name) return group;
    return nullptr;
}

void composeGroup(Window& w, const ColourGroup& group);

// The correlation colours may not be the background: the window no longer
// stays on top (so that the message shows above it) and the background
// becomes black.
void refuseBackground(Window& w) {
    w.setAlwaysOnTop(false);
    core::ShowStopMessage("This color conflicts with an existing color. Please reselect!",
                          "此色与现有颜色冲突，请重新选择！");
    picker(w, tw::kBackGroup.picker).setColor(0);
}

// The group's boxes get the red, green and blue of colour; then its colour is
// composed from them once.
void writeBoxes(Window& w, const ColourGroup& group, Colour colour) {
    {
        WritingBoxes writing;
        const int channels[3] = {platform::ColorRed(colour), platform::ColorGreen(colour),
                                 platform::ColorBlue(colour)};
        for (int i = 0; i < 3; ++i) w.editBox(group.boxes[i]).setContent(platform::ValueToText(channels[i]));
    }
    composeGroup(w, group);
}

// The group's colour from its three boxes (a fraction cut off), written to its
// picker; a refused background shows black in the boxes.
void composeGroup(Window& w, const ColourGroup& group) {
    int channels[3];
    for (int i = 0; i < 3; ++i) channels[i] = platform::ValueToInteger(w.editBox(group.boxes[i]).content());
    const Colour colour = platform::ColorMakeRgb(channels[0], channels[1], channels[2]);
    auto& groupPicker = picker(w, group.picker);
    groupPicker.setColor(colour);
    if (&group == &tw::kBackGroup && isRoofMark(colour)) {
        refuseBackground(w);
        writeBoxes(w, group, groupPicker.color());
        return;
    }
    refreshPreview(w);
}

// A box corrected in place; its own ContentChanged is the program's write.
void correctBox(platform::EditBox& box, const char* text) {
    WritingBoxes writing;
    box.setContent(text);
}

// ---- the stored custom theme ------------------------------------------------------

struct StoredTheme {
    CustomColours colours;
    int lineTypeIndex; // -1 none
};

// The stored custom theme when all five keys hold something usable; a marker
// style outside 1 to 3 selects no line type.
std::optional<StoredTheme> storedTheme() {
    std::optional<CustomColours> colours = StoredCustomColours();
    const std::string style = core::ReadSetting("ThemeT");
    if (!colours || style.empty()) return std::nullopt;
    const int n = platform::ValueToInteger(style);
    return StoredTheme{*colours, n >= 1 && n <= 3 ? n - 1 : -1};
}

} // namespace

void OpenThemeWindow() {
    MarkCustomTheme();
    if (Window* open = themeWindow()) {
        open->bringToFront();
        return;
    }
    Window* parent = platform::FindWindow(sw::kWindow);
    if (!parent) parent = &core::MainWin();
    Window& w = *platform::WindowLoad(tw::kWindow, parent);

    colourWindow(w, true);
    captionWindow(w, !core::IsChinese());
    auto& list = lineTypeList(w);
    for (int i = 0; i < 3; ++i) list.addItem(kLineTypes[i], i);

    // Without a complete stored custom theme the pickers start from the current theme.
    CustomColours start{g.themeBackColour, g.themeLineColour, g.themeTextColour, g.themeMarkerColour};
    if (std::optional<StoredTheme> stored = storedTheme()) {
        core::MainWin().get<platform::StyledMenu>(mw::kStyledMenu).setColorScheme(0);
        start = stored->colours;
        list.setCurrentIndex(stored->lineTypeIndex);
    }
    picker(w, tw::kBackGroup.picker).setColor(start.back);
    picker(w, tw::kLineGroup.picker).setColor(start.line);
    picker(w, tw::kTextGroup.picker).setColor(start.text);
    picker(w, tw::kMarkerPicker).setColor(start.marker);

    for (const ColourGroup* group : tw::kColourGroups)
        writeBoxes(w, *group, picker(w, group->picker).color());
    refreshPreview(w);
    list.setTextColor(picker(w, tw::kMarkerPicker).color());
    w.setVisible(true);
}

void BackgroundColourChosen() {
    Window* w = themeWindow();
    if (!w) return;
    auto& back = picker(*w, tw::kBackGroup.picker);
    if (isRoofMark(back.color())) refuseBackground(*w);
    writeBoxes(*w, tw::kBackGroup, back.color());
}

void LineColourChosen() {
    if (Window* w = themeWindow()) writeBoxes(*w, tw::kLineGroup, picker(*w, tw::kLineGroup.picker).color());
}

void TextColourChosen() {
    if (Window* w = themeWindow()) writeBoxes(*w, tw::kTextGroup, picker(*w, tw::kTextGroup.picker).color());
}

void MarkerColourChosen() {
    if (Window* w = themeWindow()) lineTypeList(*w).setTextColor(picker(*w, tw::kMarkerPicker).color());
}

void ColourBoxChanged(const char* name) {
    if (g_writingBoxes > 0) return;
    Window* w = themeWindow();
    const ColourGroup* group = groupOfBox(name);
    if (!w || !group) return;
    platform::EditBox& box = w->editBox(name);
    // Zero, negative, empty or no number reads 0; above 255 reads 255.
    if (platform::ValueToNumber(box.content()) <= kTolerance) correctBox(box, "0");
    if (platform::ValueToNumber(box.content()) - 255 > kTolerance) correctBox(box, "255");
    composeGroup(*w, *group);
}

void ApplyCustomTheme() {
    Window* w = themeWindow();
    if (!w) return;
    g.themeBackColour = picker(*w, tw::kBackGroup.picker).color();
    g.themeLineColour = picker(*w, tw::kLineGroup.picker).color();
    g.themeTextColour = picker(*w, tw::kTextGroup.picker).color();
    g.themeMarkerColour = picker(*w, tw::kMarkerPicker).color();
    const int index = lineTypeList(*w).currentIndex();
    g.themeMarkerStyle = index >= 0 && index <= 2 ? index + 1 : kDefaultMarkerStyle;
    w->setAlwaysOnTop(true);

    auto text = [](Colour c) { return platform::ValueToText(static_cast<int>(c)); };
    core::WriteSetting("Theme", "6");
    core::WriteSetting("ThemeB", text(g.themeBackColour));
    core::WriteSetting("ThemeL", text(g.themeLineColour));
    core::WriteSetting("ThemeF", text(g.themeTextColour));
    core::WriteSetting("ThemeM", text(g.themeMarkerColour));
    core::WriteSetting("ThemeT", platform::ValueToText(g.themeMarkerStyle));

    // The preview text keeps the preview's colours.
    colourWindow(*w, false);
    ApplyTheme();
}

void CancelCustomTheme() {
    Window* w = themeWindow();
    if (!w) return;
    w->setAlwaysOnTop(false);
    SetThemeMarksFromSetting();
    platform::WindowDestroy(w);
}

void ThemeWindowCanClose() {
    if (Window* w = themeWindow()) w->setAlwaysOnTop(false);
    SetThemeMarksFromSetting();
}

void RegisterThemeWindowBindings() {
    using platform::Bind;
    using platform::Event;
    using platform::EventArgs;
    platform::BindSelected(mw::kWindow, mw::menu::kThemeCustom, OpenThemeWindow);
    Bind(tw::kWindow, tw::kBackGroup.picker, Event::ColorChosen,
         [](EventArgs&) { BackgroundColourChosen(); });
    Bind(tw::kWindow, tw::kLineGroup.picker, Event::ColorChosen, [](EventArgs&) { LineColourChosen(); });
    Bind(tw::kWindow, tw::kTextGroup.picker, Event::ColorChosen, [](EventArgs&) { TextColourChosen(); });
    Bind(tw::kWindow, tw::kMarkerPicker, Event::ColorChosen, [](EventArgs&) { MarkerColourChosen(); });
    for (const ColourGroup* group : tw::kColourGroups)
        for (const char* box : group->boxes)
            Bind(tw::kWindow, box, Event::ContentChanged, [box](EventArgs&) { ColourBoxChanged(box); });
    Bind(tw::kWindow, tw::kApplyButton, Event::Clicked, [](EventArgs&) { ApplyCustomTheme(); });
    Bind(tw::kWindow, tw::kCancelButton, Event::Clicked, [](EventArgs&) { CancelCustomTheme(); });
    Bind(tw::kWindow, "", Event::CanClose, [](EventArgs&) { ThemeWindowCanClose(); });
}

} // namespace appearance
