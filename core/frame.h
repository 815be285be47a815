#pragma once
// The frame around the house: status panes and their footer copies, the clock,
// the busy indicator, the timed-operation texts, the toolbar and the taskbar.

#include <string>

namespace core {

enum class Operation {
    Booting,
    Calculation,
    OpenFile,
    SaveFile,
    SaveAs,
    GenerateTemplate,
    DefaultTemplate,
    Example,
    CheckUpdate,
    InsertRow,
    ClearRow,
    ClearColumn,
    DeleteRow,
    InsertColumn,
    DeleteColumn,
    Snapshot,
};

// Seconds since operationStartTick as the platform writes decimals ("2", "0.015").
std::string ElapsedSecondsText();
// The timing text of an operation in the current language, with the elapsed seconds.
std::string TimingText(Operation op);
// Writes a status pane (the main window's kWelcomePane to kClockPane) and
// copies its text into the footer label.
void WritePane(int pane, const std::string& text);
// Copies a pane's text into its footer label.
void CopyPaneToFooter(int pane);
// The timing pane := the timing text of op, copied to its footer.
void WriteTimingPane(Operation op);

// Begin and end of a timed operation that shows the busy indicator.
void BusyStart();
void BusyStop();
bool IsBusy();

// The clock text for a date and time: 2024/1/9, two blanks, 08:05:03.
std::string ClockText();

// Handlers.
void ClockTick();
void BusyBarTick();
void ToggleToolbarRow();
void MainWindowActivated();
void MainWindowPositionChanged();

void RegisterFrameBindings();

} // namespace core
