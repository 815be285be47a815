#pragma once
// Drives an AdvancedGrid as a user would: real mouse and key events on its
// view and in-place editor. Each call makes the grid's window shown and
// active first (focus and typing need an active window), and lets pending
// events and queued routines run before it returns.

#include "platform/grid.h"

#include <string>

namespace qfdtest {

enum class FinishBy { Enter, Tab, ClickElsewhere, FocusLoss, Escape };

// Shows and activates the grid's window.
void gridActivate(platform::AdvancedGrid& grid);

// Left press and release on the centre of cell (row, col).
void testClickCell(platform::AdvancedGrid& grid, int row, int col);
// Double click on the centre of cell (row, col) (after a first click).
void testDoubleClickCell(platform::AdvancedGrid& grid, int row, int col);
// Right press and release on the centre of cell (row, col).
void testRightPress(platform::AdvancedGrid& grid, int row, int col);
// Presses and releases a key (Windows virtual-key code; keyState 1 Ctrl,
// 2 Shift, 4 Alt) on the grid, or on its editor while one is open.
void testPressKey(platform::AdvancedGrid& grid, int vk, int keyState = 0);

// Clicks the cell, types text character by character (the first character
// opens the editor), then ends the edit the given way: Enter, Tab or Escape in
// the editor, a click on a neighbouring cell, or the focus moved to another
// widget of the window. An empty text opens the editor with F2 and empties it.
// On a cell that cannot be edited the keys go to the grid itself.
void testTypeIntoCell(platform::AdvancedGrid& grid, int row, int col, const std::string& text, FinishBy how);

// Moves the input focus to a widget of the grid's window outside the grid.
void testFocusAway(platform::AdvancedGrid& grid);

} // namespace qfdtest
