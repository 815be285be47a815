#include "program/startup.h"

#include "appearance/fonts.h"
#include "appearance/language.h"
#include "appearance/themes.h"
#include "core/frame.h"
#include "core/globals.h"
#include "core/height_layout.h"
#include "core/house_layout.h"
#include "core/install_settings.h"
#include "core/main_window.h"
#include "core/markers.h"
#include "editing/undo_redo.h"
#include "platform/chart.h"
#include "platform/number.h"
#include "platform/runtime.h"
#include "resources/main_window.h"
#include "resources/start_window.h"

#include <memory>

namespace mw = resources::main_window;
namespace sw = resources::start_window;

namespace program {

using namespace core;

namespace {

// Fonts: "1" to "5" are presets, empty the default, a number from 6 to 25 a custom size.
void applyStoredFontSize(const std::string& fonts) {
    if (appearance::ApplyFontPresetSetting(fonts)) return;
    double v = platform::ValueToNumber(fonts);
    if (v - 6 >= -1e-7 && v - 25 <= 1e-7) {
        g.fontSize = platform::TruncateToInt(v);
        appearance::ApplyFonts();
        platform::Window& w = MainWin();
        for (const char* item : {mw::menu::kFontSmaller, mw::menu::kFontDefault, mw::menu::kFontLarger,
                                 mw::menu::kFontMuchLarger, mw::menu::kFontLargest}) {
            w.menuItem(item).setChecked(false);
            w.menuItem(item).setDisabled(false);
        }
        w.menuItem(mw::menu::kFontCustom).setChecked(true);
        return;
    }
    // A value that is no size at all (or above 25) counts as missing.
    appearance::ApplyFontPresetSetting("");
}

// The busy bar's period, the start window when the user asked for it, and the
// counts of the first house: the default house. (The start window's own
// creation leaves the counts alone: loaded later by File > New, it must not
// change the counts of the house that stands.) True when the start window was loaded.
bool chooseInitialCounts(platform::Window& w) {
    g.busyTimerPeriod = 30;
    const bool startWindow = ReadSetting("Start") == "真" && platform::FindWindowDef(sw::kWindow);
    if (startWindow) platform::WindowLoad(sw::kWindow, &w);
    g.technicalCount = 20;
    g.customerCount = 15;
    g.singleCompetitor = 0;
    return startWindow;
}

// Roof height, start time, installation texts; the clipboard starts empty.
void initialiseState() {
    g.roofHeight = 160;
    g.operationStartTick = platform::SystemGetTickCount();
    g.versionText = kVersionText;
    g.certificateUrl = InstallSettings().certificateUrl;
    g.competitorNamesFromLabels = 1;
    platform::ClipboardSetText("");
}

// Undo and redo, hidden markers, the full-screen state and the initial menu marks.
void initialiseUndoAndMenus(platform::Window& w) {
    platform::AdvancedGrid& grid = Grid();
    editing::InitUndoRedo(grid.ref(), g.startStackUndo, g.startStackRedo, w.menuItem(mw::menu::kUndo).ref(),
                          w.menuItem(mw::menu::kRedo).ref(), 0, {}, 0, 0);
    editing::SyncUndoToolbarButtons(); // toolbar Undo and Redo start as greyed as the items
    HideSelectionMarkers();
    grid.setBackColor(HouseLayout::largestGrid(), 0xFFFFFF);
    platform::TaskbarHide();
    w.menuItem(mw::menu::kShowCharts).setChecked(true);
    w.menuItem(mw::menu::kMarkTopThree).setChecked(false);
    w.menuItem(mw::menu::kMarkBottomThree).setChecked(false);
    w.toolBar(mw::kToolbar).addState(mw::kSaveButton, platform::ToolBar::kDisabled);
}

// The window takes the screen; the grid takes what the roof and the status bar
// leave; the row height and the column unit follow from the grid's size.
void fitWindowToScreen(platform::Window& w) {
    platform::AdvancedGrid& grid = Grid();
    const int sw = platform::ScreenGetWidth(), sh = platform::ScreenGetHeight();
    w.move(0, 0, sw, sh);
    grid.setWidth(sw - platform::GetSystemMetrics(platform::SM_CXFRAME) - grid.left());
    PlaceRoofAndGrid();
    w.control(mw::kFrameTopLine).setWidth(sw - 1);

    // The grid's rows share its height (BuildHouse measures maxRowHeight
    // again for the house it builds).
    const int rh = grid.height() / grid.rowCount();
    for (int r = 0; r < grid.rowCount(); ++r) grid.setRowHeight(r, rh);
    platform::AppProcessEvents();
    g.rowHeight = g.maxRowHeight = rh;
    const int cw = grid.width() / grid.columnCount();
    for (int k = 0; k < grid.columnCount(); ++k) grid.setColumnWidth(k, cw);
    platform::AppProcessEvents();
    g.columnUnit = grid.columnWidth(HouseLayout::firstTechnicalColumn());
}

// The line under the toolbar row spans the toolbar, the autosave caption and its box.
void placeToolbarRow(platform::Window& w) {
    auto& tb = w.control(mw::kToolbar);
    auto& line = w.control(mw::kToolbarBottomLine);
    line.setTop(tb.height());
    line.setWidth(tb.width() + w.control(mw::kAutosaveCaption).width() + w.control(mw::kAutosaveBox).width() +
                  3);
}

// The controls around the default house: roof canvas, corner canvas and its
// captions, the charts beside the roof, the roof frame, the marking modes and
// the heading labels over their columns.
void placeHouseControls(platform::Window& w) {
    const HouseGeometry G = CurrentGeometry();
    PlaceRoofCanvas();
    const HouseGeometry::Rect corner = G.cornerCanvas();
    w.control(mw::kCornerCanvas).move(corner.left, corner.top, corner.width, corner.height);
    SizeCornerCaptions();
    PlaceCornerCaptions();

    const platform::Control& roof = w.control(mw::kRoofCanvas);
    for (int which : {1, 2}) {
        auto& chart = w.get<platform::LineChart>(which == 1 ? mw::kSatisfactionChart : mw::kEvaluationChart);
        const HouseGeometry::Rect r = G.chart(which, roof.height(), Grid().columnCount());
        chart.move(r.left, r.top, r.width, r.height);
        chart.setTitleFontSize(8);
        chart.setAxisFontSize(7);
    }
    g.chartHeight = w.control(mw::kSatisfactionChart).height();
    PlaceRoofFrameLines();
    PlaceMarkingModeRows();

    for (int n = 1; n <= 29; ++n) {
        const HouseGeometry::Rect r = G.headingLabel(n);
        auto& l = HeadingLabel(n);
        l.move(r.left, r.top, r.width, r.height);
        l.setCaption("");
    }
    for (int n : HouseLayout::evaluationHeadings()) HeadingLabel(n).setWidth(G.evaluationLabelWidth());
    PlaceEvaluationLabels(4);
}

// Footer labels over the status panes, the busy indicator at their left.
void placeFooters(platform::Window& w) {
    auto& bar = w.statusBar(mw::kStatusBar);
    const char* names[4] = {mw::kWelcomeFooter, mw::kTimingFooter, mw::kLastSaveFooter, mw::kClockFooter};
    // From the grid's left edge, so the clock ends at the screen's right edge.
    const int left0 = Grid().left();
    const int widths[4] = {205, 300, platform::ScreenGetWidth() - 625 - left0, 120};
    int left = left0;
    for (int i = 0; i < 4; ++i) {
        auto& f = w.control(names[i]);
        f.setWidth(widths[i]);
        f.setLeft(left);
        f.setTop(bar.top());
        f.raiseToTop();
        left += widths[i];
    }
    auto& welcome = w.control(mw::kWelcomeFooter);
    for (const char* n : {mw::kBusyBar, mw::kBusyText}) {
        w.control(n).setLeft(welcome.left() + 1);
        w.control(n).setTop(welcome.top() + 2);
        w.control(n).raiseToTop();
    }
    for (const char* n : {mw::kPositiveModeCaption, mw::kNegativeModeCaption, mw::kClearModeCaption})
        w.label(n).setFontSize(8);
}

// Heading labels show vertical text; then the house is built.
void buildFirstHouse() {
    for (int n = 1; n <= 31; ++n) {
        auto& l = HeadingLabel(n);
        l.setVisible(true);
        l.setFontAngle(900);
    }
    BuildHouse();
}

// The stored language; the other language's untitled caption lets the switch
// take its untitled branch.
void applyStartupLanguage(platform::Window& w) {
    if (ReadSetting("Lan") == "EN") {
        w.setCaption("质量功能展开（QFD " + g.versionText + "）- 未命名.qfd");
        appearance::SwitchToEnglish();
    } else {
        w.setCaption("Quality Function Deployment (QFD " + g.versionText + ") - Untitled.qfd");
        appearance::SwitchToChinese();
    }
}

// Status panes, grid border lines, welcome text and boot time.
void writeStatusPanes(platform::Window& w) {
    auto& bar = w.statusBar(mw::kStatusBar);
    bar.setPaneWidth(mw::kClockPane, 120);
    bar.setPaneWidth(mw::kLastSavePane, platform::ScreenGetWidth() - 625);
    bar.setPaneWidth(mw::kTimingPane, 280);
    bar.setPaneWidth(mw::kWelcomePane, 225);
    PlaceGridBorderLines();
    if (IsEnglish()) {
        bar.setText(mw::kWelcomePane, "Welcome to \"QFD\"!");
        bar.setText(mw::kTimingPane, "Time Consumption (Booting): " + ElapsedSecondsText() + " Sec.");
    } else {
        bar.setText(mw::kWelcomePane, "欢迎使用\"QFD\"！");
        bar.setText(mw::kTimingPane, "耗时（启动）：" + ElapsedSecondsText() + "秒");
    }
    CopyPaneToFooter(mw::kWelcomePane);
    CopyPaneToFooter(mw::kTimingPane);
}

// The daily update check; the stamp is written first, so a failing check is
// not repeated the same day.
void armDailyUpdateCheck(platform::Window& w) {
    const std::string today = UpdateStamp(platform::TimeGetNow());
    if (ReadSetting("Update") != today) {
        w.timer(mw::kUpdateCheckTimer).setPeriod(1500);
        WriteSetting("Update", today);
    } else {
        w.timer(mw::kUpdateCheckTimer).setPeriod(0);
    }
}

// The start window appears over the built house, with the row heights that fit.
void showStartWindow() {
    platform::Window* s = platform::FindWindow(sw::kWindow);
    if (!s) return;
    s->setVisible(true);
    WriteStartWindowRowRange();
}

} // namespace

std::string UpdateStamp(const platform::DateTime& t) {
    return std::to_string(t.year) + std::to_string(t.month) + std::to_string(t.day);
}

namespace {
// The settings start-up writes, kept in memory until the first frame is drawn.
std::unique_ptr<SettingsBatch> g_startupSettings;
} // namespace

void CommitStartupSettings() {
    g_startupSettings.reset();
}

void MainWindowCreated() {
    // Start-up writes several settings: one replacement of config.ini, made
    // after the first frame (CommitStartupSettings), so that replacing and
    // flushing the file does not hold the window back.
    g_startupSettings = std::make_unique<SettingsBatch>();
    platform::Window& w = MainWin();
    const bool startWindow = chooseInitialCounts(w);
    initialiseState();
    initialiseUndoAndMenus(w);
    fitWindowToScreen(w);
    SizeMarkersForLargestGrid();
    placeToolbarRow(w);
    placeHouseControls(w);
    placeFooters(w);
    buildFirstHouse();
    applyStartupLanguage(w);
    writeStatusPanes(w);
    appearance::SelectStartupTheme();
    applyStoredFontSize(ReadSetting("Fonts"));
    appearance::ApplyTheme();
    armDailyUpdateCheck(w);
    if (startWindow && ReadSetting("Start") == "真") showStartWindow();
    Grid().setEditable(true);
}

void RegisterStartupBindings() {
    platform::Bind(mw::kWindow, "", platform::Event::Created,
                   [](platform::EventArgs&) { MainWindowCreated(); });
}

} // namespace program
