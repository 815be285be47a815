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

namespace mw = resources::main_window;
namespace sw = resources::start_window;

namespace program {

using namespace core;

namespace {
int trunc(double v) {
    return static_cast<int>(v);
}

void placeChartsForStartup() {
    platform::Window& w = MainWin();
    auto& roof = w.control(mw::kRoofCanvas);
    auto& grid = Grid();
    for (const char* name : {mw::kSatisfactionChart, mw::kEvaluationChart}) {
        auto& ch = w.get<platform::LineChart>(name);
        ch.setLeft(roof.left() + roof.width());
        ch.setTop(name[std::char_traits<char>::length(name) - 1] == '1' ? 0 : roof.height() / 2);
        ch.setWidth(g.columnUnit * grid.columnCount() - roof.left() - roof.width());
        ch.setHeight(roof.height() / 2);
        ch.setTitleFontSize(8);
        ch.setAxisFontSize(7);
    }
    g.chartHeight = w.control(mw::kSatisfactionChart).height();
}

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
} // namespace

std::string UpdateStamp(const platform::DateTime& t) {
    return std::to_string(t.year) + std::to_string(t.month) + std::to_string(t.day);
}

void MainWindowCreated() {
    platform::Window& w = MainWin();
    platform::AdvancedGrid& grid = Grid();

    // The busy bar's period; the start window sets the counts, or the default house does.
    g.busyTimerPeriod = 30;
    bool startWindow = false;
    if (ReadSetting("Start") == "真" && platform::FindWindowDef(sw::kWindow)) {
        platform::WindowLoad(sw::kWindow, &w);
        startWindow = true;
    } else {
        g.technicalCount = 20;
        g.customerCount = 15;
        g.singleCompetitor = 0;
    }

    // Roof height, start time, installation texts; the clipboard starts empty.
    g.roofHeight = 160;
    g.operationStartTick = platform::SystemGetTickCount();
    g.versionText = kVersionText;
    g.certificateUrl = InstallSettings().certificateUrl;
    g.competitorNamesFromLabels = 1;
    platform::ClipboardSetText("");

    // Undo and redo, hidden markers, the full-screen state and the initial menu marks.
    editing::InitUndoRedo(grid.ref(), g.startStackUndo, g.startStackRedo, w.menuItem(mw::menu::kUndo).ref(),
                          w.menuItem(mw::menu::kRedo).ref(), 0, {}, 0, 0);
    editing::SyncUndoToolbarButtons(); // toolbar Undo and Redo start as greyed as the items
    HideSelectionMarkers();
    grid.setBackColor({0, 0, 28, 35}, 0xFFFFFF);
    platform::TaskbarHide();
    w.menuItem(mw::menu::kShowCharts).setChecked(true);
    w.menuItem(mw::menu::kMarkTopThree).setChecked(false);
    w.menuItem(mw::menu::kMarkBottomThree).setChecked(false);
    w.toolBar(mw::kToolbar).addState(3, 4);

    // The window takes the screen; the grid takes what the roof and the status bar leave.
    auto& roof = w.drawPanel(mw::kRoofCanvas);
    roof.setHeight(g.roofHeight);
    const int sw = platform::ScreenGetWidth(), sh = platform::ScreenGetHeight();
    w.move(0, 0, sw, sh);
    grid.setWidth(sw - platform::GetSystemMetrics(platform::SM_CXFRAME) - grid.left());
    grid.setHeight(GridHeightFor(roof.height()));
    grid.setTop(roof.height());
    w.control(mw::kFrameTopLine).setWidth(sw - 1);

    // Row height and column unit from the grid's size.
    int rh = grid.height() / grid.rowCount();
    for (int r = 0; r < grid.rowCount(); ++r) grid.setRowHeight(r, rh);
    platform::AppProcessEvents();
    g.rowHeight = g.maxRowHeight = rh;
    int cw = grid.width() / grid.columnCount();
    for (int k = 0; k < grid.columnCount(); ++k) grid.setColumnWidth(k, cw);
    platform::AppProcessEvents();
    g.columnUnit = grid.columnWidth(7);
    const int u = g.columnUnit, gl = grid.left(), y0 = grid.top();

    // The row and column marker lines.
    {
        int h27 = grid.rowHeight(27);
        w.control(mw::kRowMarkerTop).setLeft(1);
        w.control(mw::kRowMarkerBottom).setLeft(1);
        w.control(mw::kRowMarkerTop).setWidth(35 * u - 1);
        w.control(mw::kRowMarkerBottom).setWidth(35 * u - 1);
        w.control(mw::kRowMarkerLeft).setLeft(2);
        w.control(mw::kRowMarkerRight).setLeft(35 * u);
        w.control(mw::kRowMarkerLeft).setHeight(h27 + 1);
        w.control(mw::kRowMarkerRight).setHeight(h27 + 1);
        for (const char* n : {mw::kColumnMarkerLeft, mw::kColumnMarkerRight}) {
            w.control(n).setTop(y0 + 1);
            w.control(n).setHeight(28 * h27 - 1);
        }
        w.control(mw::kColumnMarkerTop).setTop(y0 + 1);
        w.control(mw::kColumnMarkerBottom).setTop(y0 + 28 * h27);
        w.control(mw::kColumnMarkerTop).setWidth(u + 1);
        w.control(mw::kColumnMarkerBottom).setWidth(u + 1);
    }

    // The line under the toolbar row; the roof canvas over the technical columns.
    {
        auto& tb = w.control(mw::kToolbar);
        auto& line = w.control(mw::kToolbarBottomLine);
        line.setTop(tb.height());
        line.setWidth(tb.width() + w.control(mw::kAutosaveCaption).width() +
                      w.control(mw::kAutosaveBox).width() + 3);
    }
    roof.setLeft(gl + u);
    roof.setWidth(20 * u);

    // The corner canvas and its captions.
    {
        auto& corner = w.control(mw::kCornerCanvas);
        corner.move(gl + 1, y0 + g.rowHeight + 1, 6 * u - 2, 6 * g.rowHeight - 2);
        double W = corner.width(), H = corner.height();
        auto& l4 = w.control(mw::kTechnicalCornerCaption);
        auto& l5 = w.control(mw::kCustomerCornerCaption);
        auto& l6 = w.control(mw::kCorrelationCornerCaption);
        l4.setTop(1);
        l4.setWidth(trunc(0.45 * W - 1));
        l4.setLeft(trunc(W - l4.width() + 1));
        l5.setLeft(1);
        l5.setWidth(trunc(0.45 * W - 1));
        l4.setHeight(trunc(H / 4 - 1));
        l5.setHeight(trunc(H / 4 - 1));
        l5.setTop(trunc(H - l5.height() - 1));
        l6.setHeight(trunc(H / 5 - 1));
        l6.setTop(trunc(0.6 * H + 1));
        l6.setWidth(trunc(0.35 * W - 1));
        l6.setLeft(trunc(0.6 * W));
    }

    placeChartsForStartup();
    PlaceRoofFrameLines();
    PlaceMarkingModeRows();

    // Heading labels over the default house.
    {
        auto& l1 = HeadingLabel(1);
        l1.move(gl + 6 * u, y0 + g.rowHeight + 1, u - 1, 6 * g.rowHeight - 1);
        for (int n = 1; n <= 29; ++n) {
            auto& l = HeadingLabel(n);
            l.move(l1.left() + (n - 1) * u, l1.top(), l1.width(), l1.height());
            l.setCaption("");
        }
        for (int n : {30, 31}) {
            auto& l = HeadingLabel(n);
            l.setTop(y0 + 24 * g.rowHeight + 2);
            l.setLeft(n == 30 ? gl + 27 * u : trunc(gl + 27.5 * u - 1));
            l.setWidth(u / 2 - 1);
            l.setHeight(4 * g.rowHeight - 5);
        }
    }

    // Footer labels over the status bar, busy indicator at their left.
    {
        auto& bar = w.statusBar(mw::kStatusBar);
        const char* names[4] = {mw::kWelcomeFooter, mw::kTimingFooter, mw::kLastSaveFooter, mw::kClockFooter};
        int widths[4] = {205, 300, sw - 625, 120};
        int left = gl;
        for (int i = 0; i < 4; ++i) {
            auto& f = w.control(names[i]);
            f.setWidth(widths[i]);
            f.setLeft(left);
            f.setTop(bar.top());
            f.raiseToTop();
            left += widths[i];
        }
        auto& f39 = w.control(mw::kWelcomeFooter);
        for (const char* n : {mw::kBusyBar, mw::kBusyText}) {
            w.control(n).setLeft(f39.left() + 1);
            w.control(n).setTop(f39.top() + 2);
            w.control(n).raiseToTop();
        }
        for (const char* n : {mw::kPositiveModeCaption, mw::kNegativeModeCaption, mw::kClearModeCaption})
            w.label(n).setFontSize(8);
    }

    // Heading labels show vertical text; then the house is built.
    for (int n = 1; n <= 31; ++n) {
        auto& l = HeadingLabel(n);
        l.setVisible(true);
        l.setFontAngle(900);
    }
    BuildHouse();

    // Language; the other language's untitled caption lets the switch take its untitled branch.
    if (ReadSetting("Lan") == "EN") {
        w.setCaption("质量功能展开（QFD " + g.versionText + "）- 未命名.qfd");
        appearance::SwitchToEnglish();
    } else {
        w.setCaption("Quality Function Deployment (QFD " + g.versionText + ") - Untitled.qfd");
        appearance::SwitchToChinese();
    }

    // Status panes, grid border lines, welcome text and boot time.
    {
        auto& bar = w.statusBar(mw::kStatusBar);
        bar.setPaneWidth(3, 120);
        bar.setPaneWidth(2, sw - 625);
        bar.setPaneWidth(1, 280);
        bar.setPaneWidth(0, 225);
        PlaceGridBorderLines();
        if (IsEnglish()) {
            bar.setText(0, "Welcome to \"QFD\"!");
            bar.setText(1, "Time Consumption (Booting): " + ElapsedSecondsText() + " Sec.");
        } else {
            bar.setText(0, "欢迎使用\"QFD\"！");
            bar.setText(1, "耗时（启动）：" + ElapsedSecondsText() + "秒");
        }
        CopyPaneToFooter(0);
        CopyPaneToFooter(1);
    }

    // Theme and font size.
    appearance::SelectStartupTheme();
    applyStoredFontSize(ReadSetting("Fonts"));
    appearance::ApplyTheme();

    // The daily update check; the stamp is written first, so a failing check
    // is not repeated the same day.
    {
        std::string today = UpdateStamp(platform::TimeGetNow());
        if (ReadSetting("Update") != today) {
            w.timer(mw::kUpdateCheckTimer).setPeriod(1500);
            WriteSetting("Update", today);
        } else {
            w.timer(mw::kUpdateCheckTimer).setPeriod(0);
        }
    }

    // The start window appears over the built house, with the row heights that fit.
    if (startWindow && ReadSetting("Start") == "真") {
        if (platform::Window* s = platform::FindWindow(sw::kWindow)) {
            s->setVisible(true);
            if (platform::Control* roofBox = s->find(sw::kRoofHeightBox);
                platform::Control* countBox = s->find(sw::kCustomerCountBox)) {
                auto* rb = dynamic_cast<platform::EditBox*>(roofBox);
                auto* cb = dynamic_cast<platform::EditBox*>(countBox);
                if (rb && cb) {
                    double denom = platform::ValueToNumber(cb->content()) + 13;
                    int n =
                        static_cast<int>((w.clientHeight() - platform::ValueToNumber(rb->content())) / denom);
                    if (auto* l7 = dynamic_cast<platform::Label*>(s->find(sw::kRowRangeCaption)))
                        l7->setCaption(RowHeightRangeCaption(n));
                }
            }
        }
    }
    grid.setEditable(true);
}

void RegisterStartupBindings() {
    platform::Bind(mw::kWindow, "", platform::Event::Created,
                   [](platform::EventArgs&) { MainWindowCreated(); });
}

} // namespace program
