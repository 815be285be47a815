// Colour themes: five presets and the stored custom theme, each a set of theme
// colours plus the look of the standard controls and of the styled menu bar;
// ApplyTheme paints the main window and every loaded secondary window.
#include "appearance/themes.h"

#include "core/globals.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "platform/chart.h"
#include "platform/group_box.h"
#include "platform/number.h"
#include "platform/runtime.h"
#include "platform/style.h"
#include "platform/super_button.h"

#include "resources/about_window.h"
#include "resources/all_correlations_window.h"
#include "resources/compare_window.h"
#include "resources/feedback_window.h"
#include "resources/main_window.h"
#include "resources/memo_window.h"
#include "resources/quick_start_window.h"
#include "resources/start_window.h"
#include "resources/theme_window.h"
#include <optional>
#include <span>

namespace aboutw = resources::about_window;
namespace cmpw = resources::compare_window;
namespace corrw = resources::correlations_window;
namespace fw = resources::feedback_window;
namespace memow = resources::memo_window;
namespace mw = resources::main_window;
namespace qsw = resources::quick_start_window;
namespace sw = resources::start_window;
namespace tw = resources::theme_window;

namespace appearance {

namespace {

using core::g;
using platform::Colour;
using platform::GridRange;

// One preset theme: setting is the value stored under the "Theme" key, item is the Theme menu item
// that gets the check mark, back, line, text and marker become the theme colours in g, xpScheme
// goes to XpStyleSet and menuScheme to the styled menu's setColorScheme.
struct Theme {
    const char* setting;
    const char* item;
    Colour back, line, text, marker;
    int xpScheme;
    int menuScheme;
};

// Each setting string names exactly one preset, so a stored value matches at most one entry of
// kPresets. That lets SelectStartupTheme and SetThemeMarksFromSetting find a theme by simple
// equality.
constexpr Theme kGrey{"3", mw::menu::kThemeGrey, 0xECECEC, 0x808080, 0, 0, 3, 2};
constexpr Theme kBlue{"1", mw::menu::kThemeBlue, 0xFFE1E1, 0xFF8800, 0, 0x0080FF, 1, 1};
constexpr Theme kGreen{"2", mw::menu::kThemeGreen, 0xE1FFE1, 0x00E080, 0, 0x0000FF, 2, 3};
constexpr Theme kYellow{"4", mw::menu::kThemeYellow, 0xE6FFFF, 0x00B4FF, 0, 0xFF0000, 3, 0};
constexpr Theme kRed{"5", mw::menu::kThemeRed, 0xDCDCFF, 0x0000FF, 0, 0x00FF00, 3, 0};
// The five presets searched by setting and by menu item; the custom theme is kept apart because
// its colours come from the stored keys and not from a constant.
constexpr const Theme* kPresets[] = {&kGrey, &kBlue, &kGreen, &kYellow, &kRed};
constexpr const char* kCustomItem = mw::menu::kThemeCustom;
// The same value that ApplyCustomTheme writes under "Theme", so the next start and
// SetThemeMarksFromSetting recognise the custom theme.
constexpr const char* kCustomSetting = "6";
// Only a preset start takes this style; a custom start reads its style from "ThemeT" instead.
constexpr int kStartupMarkerStyle = 3;

// Exactly one Theme item ends up checked when checkedItem names a preset or the custom item: each
// item is set to true or false, so no stale mark survives.
void setMarks(const char* checkedItem) {
    platform::Window& w = core::MainWin();
    for (const Theme* t : kPresets) w.menuItem(t->item).setChecked(std::string(t->item) == checkedItem);
    w.menuItem(kCustomItem).setChecked(std::string(kCustomItem) == checkedItem);
}

// The look of the standard controls and the styled menu's scheme are set together so that both
// follow the same theme.
void setLooks(int xpScheme, int menuScheme) {
    platform::XpStyleSet(xpScheme);
    core::MainWin().get<platform::StyledMenu>(mw::kStyledMenu).setColorScheme(menuScheme);
}

// Only the four colours are written; the marker style in g is left to the callers.
void setColours(const Theme& t) {
    g.themeBackColour = t.back;
    g.themeLineColour = t.line;
    g.themeTextColour = t.text;
    g.themeMarkerColour = t.marker;
}

// The order matters. The marks go first. An open theme window is destroyed so its unapplied
// choices cannot be applied over the preset. The colours land in g before ApplyTheme, which paints
// from g.
void choosePreset(const Theme& t) {
    setMarks(t.item);
    if (platform::Window* themeWindow = platform::FindWindow(tw::kWindow))
        platform::WindowDestroy(themeWindow);
    setLooks(t.xpScheme, t.menuScheme);
    // The marker style stays as it is: a custom theme's style lasts until the next start.
    setColours(t);
    // Stored right away, so the next start and SetThemeMarksFromSetting pick this preset.
    core::WriteSetting("Theme", t.setting);
    ApplyTheme();
}

// A stored custom colour: the decimal text of a 24-bit colour (a fraction is
// truncated). Anything else counts as missing.
std::optional<Colour> storedColour(const std::string& key) {
    // The key is missing or blank: the colour counts as missing, and so does the whole custom
    // theme.
    const std::string text = core::ReadSetting(key);
    if (text.empty()) return std::nullopt;
    // Only digits with at most one '.' pass. "12.5" reads 12, while "-5", "1.2.3", "1e3" and a
    // lone "." are rejected.
    bool digits = false, point = false;
    for (char ch : text) {
        if (ch >= '0' && ch <= '9')
            digits = true;
        else if (ch == '.' && !point)
            point = true;
        else
            return std::nullopt;
    }
    // A text of points alone, such as ".", holds no number.
    if (!digits) return std::nullopt;
    double v = platform::ValueToNumber(text);
    // Anything above the 24-bit range is refused rather than wrapped.
    if (v > 0xFFFFFF) return std::nullopt;
    return static_cast<Colour>(platform::TruncateToInt(v));
}

// ---- painting ----------------------------------------------------------------

enum class Prop { Back, Text, Fill, Line, Border, Title, Axis, Legend };

// Writes one colour property of a control of a secondary window, by its kind.
void paint(platform::Control* c, Prop p, Colour v) {
    // A control the window does not hold comes through as null and is skipped.
    if (!c) return;
    // Each kind takes only the properties listed in its branch. For example, Prop::Line on a label
    // or Prop::Text on a chart writes nothing.
    if (auto* l = dynamic_cast<platform::Label*>(c)) {
        if (p == Prop::Back)
            l->setBackColor(v);
        else if (p == Prop::Text)
            l->setTextColor(v);
    } else if (auto* sb = dynamic_cast<platform::SuperButton*>(c)) {
        // Super buttons take their colours through their "Out" setters, the state shown while the
        // pointer is away.
        if (p == Prop::Back)
            sb->setBkColorOut(v);
        else if (p == Prop::Text)
            sb->setFgColorOut(v);
    } else if (auto* b = dynamic_cast<platform::CheckBox*>(c)) {
        if (p == Prop::Back)
            b->setBackColor(v);
        else if (p == Prop::Text)
            b->setTextColor(v);
    } else if (auto* e = dynamic_cast<platform::EditBox*>(c)) {
        if (p == Prop::Back)
            e->setBackColor(v);
        else if (p == Prop::Text)
            e->setTextColor(v);
    } else if (auto* gb = dynamic_cast<platform::GroupBox*>(c)) {
        if (p == Prop::Back)
            gb->setBackColor(v);
        else if (p == Prop::Text)
            gb->setTextColor(v);
    } else if (auto* s = dynamic_cast<platform::ShapeBox*>(c)) {
        // A shape has no separate background, so Back writes its fill as Fill does.
        if (p == Prop::Fill || p == Prop::Back)
            s->setFillColor(v);
        else if (p == Prop::Line)
            s->setLineColor(v);
    } else if (auto* ch = dynamic_cast<platform::ChartControl*>(c)) {
        // A chart ignores Text, Fill and Line.
        switch (p) {
        case Prop::Back:
            ch->setBackColor(v);
            break;
        case Prop::Border:
            ch->setBorderColor(v);
            break;
        case Prop::Title:
            ch->setTitleColor(v);
            break;
        case Prop::Axis:
            ch->setAxisColor(v);
            break;
        case Prop::Legend:
            ch->setLegendColor(v);
            break;
        default:
            break;
        }
    }
}

// White and Black are fixed colours; Back, Line and Text follow whatever theme g holds at painting
// time.
enum class Source { Back, Line, Text, White, Black };
struct Paint {
    // For the window itself only its background is written, whatever prop says.
    const char* control; // empty: the window itself
    Prop prop;
    Source colour;
};
// The paint list of one secondary window, looked up by its name each time a theme is applied.
struct WindowPaint {
    const char* window;
    std::span<const Paint> paints;
};

// Read from g on each call, so tables painted after setColours pick up the new theme.
Colour colourOf(Source s) {
    switch (s) {
    case Source::Back:
        return g.themeBackColour;
    case Source::Line:
        return g.themeLineColour;
    case Source::Text:
        return g.themeTextColour;
    case Source::White:
        return 0xFFFFFF;
    case Source::Black:
        return 0x000000;
    }
    // Reached only by a value outside the enum; it yields 0.
    return 0;
}

// The start window's captions, radios and option box sit on a white panel, so they stay white
// whatever the theme. The frame takes the theme's fill and line.
constexpr Paint kStartWindowPaints[] = {
    {"", Prop::Back, Source::Back},
    {sw::kTechnicalCountCaption, Prop::Back, Source::White},
    {sw::kCustomerCountCaption, Prop::Back, Source::White},
    {sw::kCompetitorsCaption, Prop::Back, Source::White},
    {sw::kRoofHeightCaption, Prop::Back, Source::White},
    {sw::kRowRangeCaption, Prop::Back, Source::White},
    {sw::kTemplateGroup, Prop::Back, Source::White},
    {sw::kOneCompetitorRadio, Prop::Back, Source::White},
    {sw::kTwoCompetitorsRadio, Prop::Back, Source::White},
    {sw::kStartOptionBox, Prop::Back, Source::White},
    {sw::kOuterFrame, Prop::Fill, Source::Back},
    {sw::kOuterFrame, Prop::Line, Source::Line},
    {sw::kInnerPanel, Prop::Fill, Source::White},
    {sw::kInnerPanel, Prop::Line, Source::Line},
};
// Backgrounds come first, the window's own among them, then the texts and chart texts.
constexpr Paint kCompareWindowPaints[] = {
    {cmpw::kFileLabel, Prop::Back, Source::Back},
    {cmpw::kSatisfactionChart, Prop::Back, Source::Back},
    {cmpw::kEvaluationChart, Prop::Back, Source::Back},
    {cmpw::kThreeDBox, Prop::Back, Source::Back},
    {cmpw::kDataLabelsBox, Prop::Back, Source::Back},
    {cmpw::kLegendBox, Prop::Back, Source::Back},
    {cmpw::kDivisionsBox, Prop::Back, Source::Back},
    {cmpw::kCompetitorABox, Prop::Back, Source::Back},
    {cmpw::kCompetitorBBox, Prop::Back, Source::Back},
    {"", Prop::Back, Source::Back},
    {cmpw::kFileLabel, Prop::Text, Source::Text},
    {cmpw::kThreeDBox, Prop::Text, Source::Text},
    {cmpw::kDataLabelsBox, Prop::Text, Source::Text},
    {cmpw::kLegendBox, Prop::Text, Source::Text},
    {cmpw::kDivisionsBox, Prop::Text, Source::Text},
    {cmpw::kCompetitorABox, Prop::Text, Source::Text},
    {cmpw::kCompetitorBBox, Prop::Text, Source::Text},
    {cmpw::kSatisfactionChart, Prop::Title, Source::Text},
    {cmpw::kSatisfactionChart, Prop::Axis, Source::Text},
    {cmpw::kSatisfactionChart, Prop::Legend, Source::Text},
    {cmpw::kEvaluationChart, Prop::Title, Source::Text},
    {cmpw::kEvaluationChart, Prop::Axis, Source::Text},
    {cmpw::kEvaluationChart, Prop::Legend, Source::Text},
};
// Every control here takes the theme's back and text.
constexpr Paint kAboutWindowPaints[] = {
    {"", Prop::Back, Source::Back},
    {aboutw::kTitle, Prop::Back, Source::Back},
    {aboutw::kTitle, Prop::Text, Source::Text},
    {aboutw::kVersion, Prop::Back, Source::Back},
    {aboutw::kVersion, Prop::Text, Source::Text},
    {aboutw::kContact, Prop::Back, Source::Back},
    {aboutw::kContact, Prop::Text, Source::Text},
    {aboutw::kCertificateButton, Prop::Back, Source::Back},
    {aboutw::kCertificateButton, Prop::Text, Source::Text},
};
// Only the captions are themed; the entry boxes keep their own colours.
constexpr Paint kFeedbackWindowPaints[] = {
    {"", Prop::Back, Source::Back},
    {fw::kSubjectCaption, Prop::Back, Source::Back},
    {fw::kSubjectCaption, Prop::Text, Source::Text},
    {fw::kDescriptionCaption, Prop::Back, Source::Back},
    {fw::kDescriptionCaption, Prop::Text, Source::Text},
    {fw::kEmailCaption, Prop::Back, Source::Back},
    {fw::kEmailCaption, Prop::Text, Source::Text},
};
// The memo box takes only the text colour; its background is left as it is.
constexpr Paint kMemoWindowPaints[] = {
    {"", Prop::Back, Source::Back},
    {memow::kFileLine, Prop::Back, Source::Back},
    {memow::kFileLine, Prop::Text, Source::Text},
    {memow::kMemoBox, Prop::Text, Source::Text},
};
// The headings keep black text on their own gradient, white in the middle.
constexpr Paint kAllCorrelationsWindowPaints[] = {
    {"", Prop::Back, Source::Back},
    {corrw::kPositiveHeading, Prop::Text, Source::Black},
    {corrw::kNegativeHeading, Prop::Text, Source::Black},
    {corrw::kNote, Prop::Back, Source::Back},
    {corrw::kNote, Prop::Text, Source::Text},
};
// The window and its steps label follow the theme.
constexpr Paint kQuickStartWindowPaints[] = {
    {"", Prop::Back, Source::Back},
    {qsw::kSteps, Prop::Back, Source::Back},
    {qsw::kSteps, Prop::Text, Source::Text},
};

// The loaded secondary windows, in the order they are painted. The theme
// window colours itself.
constexpr WindowPaint kSecondaryWindows[] = {
    {sw::kWindow, kStartWindowPaints},       {cmpw::kWindow, kCompareWindowPaints},
    {aboutw::kWindow, kAboutWindowPaints},   {fw::kWindow, kFeedbackWindowPaints},
    {memow::kWindow, kMemoWindowPaints},     {corrw::kWindow, kAllCorrelationsWindowPaints},
    {qsw::kWindow, kQuickStartWindowPaints},
};

// Windows not loaded are skipped, so painting reaches only the windows open at the time; a window
// opened later must be coloured by its opener.
void paintSecondaryWindows() {
    for (const WindowPaint& wp : kSecondaryWindows) {
        platform::Window* win = platform::FindWindow(wp.window);
        if (!win) continue;
        for (const Paint& p : wp.paints) {
            // An empty control name stands for the window itself.
            if (*p.control == '\0')
                win->setBackColor(colourOf(p.colour));
            else
                paint(win->find(p.control), p.prop, colourOf(p.colour));
        }
    }
}

// The cell ranges come from the current house layout, so they move with the counts of the house.
void paintGridBackgrounds(platform::AdvancedGrid& grid, const core::HouseLayout& L, Colour back) {
    // Later writes win where ranges overlap, so the themed ranges come first and the fixed colours
    // follow.
    const GridRange ranges[] = {
        L.directionCaption(),
        L.cell(0, 0),
        L.cell(L.headingRow(), L.colImportance()),
        L.directionLegend(),
        L.cell(L.headingRow(), L.nameColumn()),
        {L.headingRow(), L.colTarget(), L.headingRow(),
         L.lastColumn()}, // target, ratio, sales point, weights
        L.ratios(),
        L.weights(),
        {L.rowAbsImportance(), L.colRatio(), L.lastRow(),
         L.colRatio()},       // rating-scale and relationship legends
        L.evaluationCorner(), // beside or under labels 30 and 31
        L.importanceRowsToTechnical(),
        L.cell(L.rowImprovementTarget(), L.nameColumn()),
        L.lastRowRight(),
    };
    // Every themed range gets the background first.
    for (const GridRange& r : ranges) grid.setBackColor(r, back);
    // Column 0 of each competitor's evaluation row stays white. With 2 competitors, rows
    // evaluationRow(1) and evaluationRow(2) are written.
    for (int e = 1; e <= L.competitorCount(); ++e) grid.setBackColor(L.cell(L.evaluationRow(e), 0), 0xFFFFFF);
    // The three legend swatches keep the fixed relationship colours even if a themed range covered
    // them.
    grid.setBackColor(L.cell(L.rowLegendStrong(), L.colLegendSwatch()), core::kStrongColour);
    grid.setBackColor(L.cell(L.rowLegendModerate(), L.colLegendSwatch()), core::kModerateColour);
    grid.setBackColor(L.cell(L.rowLegendWeak(), L.colLegendSwatch()), core::kWeakColour);
    // Written last, so this range ends up in the background colour even where an earlier fixed
    // colour reached it.
    grid.setBackColor(L.lastRowRightOfTarget(), back);
}

// The same rule as the backgrounds: themed text ranges first, fixed block colours after, so the
// blocks win where they overlap.
void paintGridTexts(platform::AdvancedGrid& grid, const core::HouseLayout& L, Colour text) {
    const GridRange ranges[] = {
        L.directionCaption(),
        L.cell(0, 0),
        L.cell(L.headingRow(), L.colImportance()),
        L.cell(0, L.colPositiveText()),
        L.cell(0, L.colNegativeText()),
        L.cell(L.headingRow(), L.nameColumn()),
        L.ratios(),
        L.weights(),
        L.cell(L.rowAbsImportance(), L.colRatio()),
        L.evaluationImportanceColumn(),
        L.legendTextsThemed(),
        L.importanceRowsThemed(),
        L.cell(L.rowImprovementTarget(), L.nameColumn()),
        L.cell(L.rowImprovementTarget(), L.colRatio()),
        L.evaluationCorner(),
        L.lastRowRightOfTarget(),
    };
    // Every themed range takes the theme's text colour before the index blocks are restored.
    for (const GridRange& r : ranges) grid.setTextColor(r, text);
    // The index blocks keep their own colours: a light theme text would not read on them.
    grid.setTextColor(L.satisfactionBlock(), core::kFixedBlockText);
    // The evaluation values sit on an index block too, so they keep the fixed text colour.
    grid.setTextColor(L.evaluationValues(), core::kFixedBlockText);
}

} // namespace

// The five public setters differ only in the preset they hand to choosePreset.
void SetThemeGrey() {
    choosePreset(kGrey);
}
void SetThemeBlue() {
    choosePreset(kBlue);
}
void SetThemeGreen() {
    choosePreset(kGreen);
}
void SetThemeYellow() {
    choosePreset(kYellow);
}
void SetThemeRed() {
    choosePreset(kRed);
}

// Runs at start: picks a theme from the stored "Theme" value and sets marks, looks, colours and
// the marker style in g, without painting.
void SelectStartupTheme() {
    // Read once here; the custom branch below reads the remaining keys only when this value is the
    // custom setting.
    const std::string stored = core::ReadSetting("Theme");
    const Theme* preset = &kGrey; // the empty value and any value naming no theme
    for (const Theme* t : kPresets)
        if (stored == t->setting) preset = t;
    // A custom setting needs all four colours stored and usable. Otherwise the start falls through
    // to the preset found above, which for "6" is kGrey, since no preset holds "6".
    if (stored == kCustomSetting) {
        if (std::optional<CustomColours> custom = StoredCustomColours()) {
            setMarks(kCustomItem);
            // The custom theme uses look 3 and the styled menu's scheme 0, the scheme that shows
            // the colours paintMenu writes.
            setLooks(3, 0);
            setColours(Theme{kCustomSetting, kCustomItem, custom->back, custom->line, custom->text,
                             custom->marker, 3, 0});
            // The stored style is taken as it stands; a missing or non-numeric "ThemeT" reads as
            // whatever ValueToInteger makes of it.
            g.themeMarkerStyle = platform::ValueToInteger(core::ReadSetting("ThemeT"));
            return;
        }
    }
    setMarks(preset->item);
    setLooks(preset->xpScheme, preset->menuScheme);
    setColours(*preset);
    // A preset start resets the style, so a custom theme's style lasts only until the next start.
    g.themeMarkerStyle = kStartupMarkerStyle;
}

// All four keys must hold a usable colour, or the whole custom theme counts as missing and no part
// of it is used.
std::optional<CustomColours> StoredCustomColours() {
    auto back = storedColour("ThemeB"), line = storedColour("ThemeL");
    auto text = storedColour("ThemeF"), marker = storedColour("ThemeM");
    if (!back || !line || !text || !marker) return std::nullopt;
    // A background in a mark colour would read as marked roof pairs.
    if (*back == core::kPositiveMark || *back == core::kNegativeMark) return std::nullopt;
    // The four colours are returned only after the background has passed the mark-colour check.
    return CustomColours{*back, *line, *text, *marker};
}

// Used while the theme window opens, before anything is applied; the stored setting stays
// unchanged until Apply.
void MarkCustomTheme() {
    setMarks(kCustomItem);
}

// Puts the menu marks back on the stored theme after the theme window closes without Apply. An
// empty value marks grey, as the start does. A non-empty value naming no theme leaves the marks as
// they are.
void SetThemeMarksFromSetting() {
    const std::string stored = core::ReadSetting("Theme");
    if (stored.empty()) return setMarks(kGrey.item);
    for (const Theme* t : kPresets)
        if (stored == t->setting) return setMarks(t->item);
    if (stored == kCustomSetting) setMarks(kCustomItem);
}

namespace {

// The corner and roof canvases with their lines; the captions on them take the text colour.
void paintCanvases(platform::Window& w, Colour back, Colour line, Colour text) {
    // The pen takes the line colour before the clear and redraw, so the lines are drawn anew in
    // the theme's line colour on the new background.
    auto& corner = w.drawPanel(mw::kCornerCanvas);
    corner.setBackColor(back);
    corner.setPenColor(line);
    corner.clear();
    core::DrawCornerDiagonals();

    // The captions over the canvases are hidden while their colour changes.
    for (const char* name : mw::kRoofSideCaptions) {
        auto& caption = w.label(name);
        caption.setTextColor(text);
        caption.setVisible(false);
    }
    // Pending events are processed while the captions are hidden, so the canvas repaint happens
    // before they are shown again on top.
    platform::AppProcessEvents();
    for (const char* name : mw::kRoofSideCaptions) w.label(name).setVisible(true);

    // The roof canvas gets the same treatment as the corner canvas: new background and pen, a
    // clear, then the lattice redrawn.
    auto& roof = w.drawPanel(mw::kRoofCanvas);
    roof.setBackColor(back);
    roof.setPenColor(line);
    roof.clear();
    core::DrawRoofLattice();
    // The roof is repainted now, before the roof labels change above it.
    platform::AppProcessEvents();
}

// Unmarked roof pairs show the background; marked ones keep their mark.
void paintRoofLabels(int t, Colour back) {
    // t sets the number of roof slots. Slots run from 1 to RoofSlotCount(t) inclusive.
    for (int slot = 1; slot <= core::RoofSlotCount(t); ++slot) {
        // A reference that does not resolve to a label is skipped.
        auto* label = dynamic_cast<platform::Label*>(platform::ControlFromRef(g.roofLabels(slot)));
        if (!label) continue;
        // Only unmarked pairs change; a pair in either mark colour keeps it. This is why a
        // background equal to a mark colour is refused.
        if (label->backColor() != core::kPositiveMark && label->backColor() != core::kNegativeMark)
            label->setBackColor(back);
    }
    // Processed so the repainted roof labels show before the rest of the window is painted.
    platform::AppProcessEvents();
}

// The styled menu's own colours (shown with its custom scheme 0).
void paintMenu(platform::Window& w, Colour back, Colour line, Colour text) {
    // The colours are set by name on the styled menu. Line and back alternate in the strips and
    // hot bars.
    auto& menu = w.get<platform::StyledMenu>(mw::kStyledMenu);
    menu.setColour("ItemTextColor", text);
    menu.setColour("PopupBackColor", back);
    menu.setColour("MenuBarBackColor", back);
    menu.setColour("SelectedFillColor", line);
    menu.setColour("StripColor1", line);
    menu.setColour("StripColor2", back);
    menu.setColour("HotBarColor1", line);
    menu.setColour("HotBarColor2", back);
}

// The labels on the window's ground: the right-hand headings, the autosave caption, the footers.
constexpr const char* kGroundLabels[] = {
    mw::HeadingLabelName(1),  mw::HeadingLabelName(25), mw::HeadingLabelName(26), mw::HeadingLabelName(27),
    mw::HeadingLabelName(28), mw::HeadingLabelName(29), mw::kAutosaveCaption,     mw::kWelcomeFooter,
    mw::kTimingFooter,        mw::kLastSaveFooter,      mw::kClockFooter};

// Backgrounds of the window and its frame, the markers and the grid's border lines.
void paintFrame(platform::Window& w, Colour back, Colour line) {
    // The window, status bar, toolbar and the labels standing on them share the background.
    w.setBackColor(back);
    w.statusBar(mw::kStatusBar).setBackColor(back);
    w.toolBar(mw::kToolbar).setBackColor(back);
    for (const char* name : kGroundLabels) w.label(name).setBackColor(back);
    w.label(mw::kClearSwatch).setBackColor(back);
    for (const char* name : {mw::kPositiveModeBox, mw::kNegativeModeBox, mw::kClearModeBox})
        w.checkBox(name).setBackColor(back);
    // The markers take the marker colour and style from g, not from this call's arguments, so
    // setColours and the marker style must be set before painting.
    for (const char* name : mw::kMarkerLines) {
        auto& marker = w.shape(name);
        marker.setLineColor(g.themeMarkerColour);
        marker.setLineStyle(g.themeMarkerStyle);
    }
    // Only the grid's top and left borders are drawn as shapes; they take the line colour.
    w.shape(mw::kGridTopBorder).setLineColor(line);
    w.shape(mw::kGridLeftBorder).setLineColor(line);
}

// The cell backgrounds come first, then the grid-wide colours, then the texts. The fixed block
// texts are set inside paintGridTexts, so they end up last.
void paintGrid(const core::HouseLayout& L, Colour back, Colour line, Colour text) {
    platform::AdvancedGrid& grid = core::Grid();
    paintGridBackgrounds(grid, L, back);
    grid.setGridLineColor(line);
    grid.setGridBackColor(back);
    grid.setSelectedTextColor(line);
    paintGridTexts(grid, L, text);
}

// Evaluation labels, charts, description box, footer and heading texts.
void paintChartsAndTexts(platform::Window& w, Colour back, Colour line, Colour text) {
    // The technical-evaluation caption stands on the yellow index block.
    for (int n : core::HouseLayout::evaluationHeadings())
        w.label(mw::HeadingLabelName(n)).setTextColor(core::kFixedBlockText);
    // Charts take back and border here; their title and axis colours follow after the description
    // and labels.
    for (const char* name : {mw::kSatisfactionChart, mw::kEvaluationChart}) {
        auto& chart = w.get<platform::LineChart>(name);
        chart.setBackColor(back);
        chart.setBorderColor(line);
    }
    // The description box is themed in both background and text.
    auto& description = w.editBox(mw::kDescriptionBox);
    description.setBackColor(back);
    description.setTextColor(text);
    for (const char* name : kGroundLabels) w.label(name).setTextColor(text);
    // The busy text stands on the welcome footer.
    w.label(mw::kBusyText).setTextColor(text);
    // The charts' titles and axes take the text colour.
    for (const char* name : {mw::kSatisfactionChart, mw::kEvaluationChart}) {
        auto& chart = w.get<platform::LineChart>(name);
        chart.setTitleColor(text);
        chart.setAxisColor(text);
    }
}

} // namespace

// Paints everything from the colours in g, so callers set g first. The layout is read once and
// shared by the roof and the grid. Secondary windows come last, and the theme window is not among
// them.
void ApplyTheme() {
    platform::Window& w = core::MainWin();
    const core::HouseLayout L = core::CurrentLayout();
    const Colour back = g.themeBackColour, line = g.themeLineColour, text = g.themeTextColour;
    // The canvases come before the roof labels, because each step processes events and the labels
    // stand over the roof canvas.
    paintCanvases(w, back, line, text);
    paintRoofLabels(L.t, back);
    paintMenu(w, back, line, text);
    paintFrame(w, back, line);
    paintGrid(L, back, line, text);
    paintChartsAndTexts(w, back, line, text);
    paintSecondaryWindows();
}

} // namespace appearance
