/*
 * Connects the appearance commands to the main window. Each language, font-size and theme menu
 * item is bound to its handler, and the theme window registers its own bindings. Every
 * HouseLaidOut notice reapplies the stored font preset, so a newly built house gets the chosen
 * size.
 */
#include "appearance/bindings.h"

#include "appearance/fonts.h"
#include "appearance/language.h"
#include "appearance/theme_window.h"
#include "appearance/themes.h"
#include "core/main_window.h"
#include "core/notifications.h"
#include "platform/events.h"
#include "resources/main_window.h"

namespace mw = resources::main_window;

namespace appearance {

void RegisterBindings() {
    // A new house takes the stored font preset (or keeps a custom size).
    core::Subscribe(core::Notice::HouseLaidOut, [] {
        // A stored custom size such as "12" names no preset, so this returns false and leaves
        // g.fontSize as it was; ApplyFonts then sizes the new house to it.
        ApplyFontPresetSetting(core::ReadSetting("Fonts"));
        ApplyFonts();
    });

    platform::BindSelected(mw::kWindow, mw::menu::kChinese, SwitchToChinese);
    platform::BindSelected(mw::kWindow, mw::menu::kEnglish, SwitchToEnglish);

    platform::BindSelected(mw::kWindow, mw::menu::kFontSmaller, SetFontSizeSmaller);
    platform::BindSelected(mw::kWindow, mw::menu::kFontDefault, SetFontSizeDefault);
    platform::BindSelected(mw::kWindow, mw::menu::kFontLarger, SetFontSizeLarger);
    platform::BindSelected(mw::kWindow, mw::menu::kFontMuchLarger, SetFontSizeMuchLarger);
    platform::BindSelected(mw::kWindow, mw::menu::kFontLargest, SetFontSizeLargest);
    platform::BindSelected(mw::kWindow, mw::menu::kFontCustom, SetFontSizeCustom);

    platform::BindSelected(mw::kWindow, mw::menu::kThemeGrey, SetThemeGrey);
    platform::BindSelected(mw::kWindow, mw::menu::kThemeBlue, SetThemeBlue);
    platform::BindSelected(mw::kWindow, mw::menu::kThemeGreen, SetThemeGreen);
    platform::BindSelected(mw::kWindow, mw::menu::kThemeYellow, SetThemeYellow);
    platform::BindSelected(mw::kWindow, mw::menu::kThemeRed, SetThemeRed);
    RegisterThemeWindowBindings();
}

} // namespace appearance
