/*
 * Loads a Help window from its definition and centres it at the defined size. The definition is
 * checked before any open copy is destroyed, so a missing name leaves an open window alone.
 */
#include "start/help_window_support.h"

#include "core/main_window.h"
#include "platform/controls.h"
#include "platform/runtime.h"

namespace start {

platform::Window* LoadHelpWindow(const std::string& name) {
    const platform::WindowDef* def = platform::FindWindowDef(name);
    if (!def) return nullptr;
    if (platform::Window* open = platform::FindWindow(name)) platform::WindowDestroy(open);
    platform::Window* w = platform::WindowLoad(name, core::MessageOwner());
    if (!w) return nullptr;
    // The halves are whole numbers: a 1024-wide screen and a 400-wide window give x = 312.
    w->move((platform::ScreenGetWidth() - def->width) / 2, (platform::ScreenGetHeight() - def->height) / 2,
            def->width, def->height);
    return w;
}

} // namespace start
