#pragma once
// The window definitions of the program, as data.

#include "platform/window_def.h"

namespace resources {

platform::WindowDef MainWindowDef();
platform::WindowDef CompareWindowDef();
platform::WindowDef MemoWindowDef();
platform::WindowDef AllCorrelationsWindowDef();
platform::WindowDef AboutWindowDef();
platform::WindowDef QuickStartWindowDef();
platform::WindowDef ThemeWindowDef();
platform::WindowDef FeedbackWindowDef();
platform::WindowDef StartWindowDef();

// Registers every window definition with the platform; called once before the
// first window is loaded.
void RegisterWindowDefinitions();

} // namespace resources
