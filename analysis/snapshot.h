#pragma once
// Snapshots of the main window saved as JPEG files in the program's directory.

#include <string>

namespace analysis {

// File name of a snapshot taken now: yyyyMMddhhmmss.jpg in the program's directory.
std::string SnapshotPath();

// "&W. 截取窗口": the whole window.
void SnapshotWindow();
// "&Q. 截取QFD": the house only, with the toolbar row, menus, footer and
// marking-mode controls hidden for the capture.
void SnapshotQfd();

} // namespace analysis
