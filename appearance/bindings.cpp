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

namespace {
void onSelected(const char* item, void (*command)()) {
    platform::Bind(mw::kWindow, item, platform::Event::Selected,
                   [command](platform::EventArgs&) { command(); });
}
} // namespace

void RegisterBindings() {
    // A new house takes the stored font preset (or keeps a custom size).
    core::Subscribe(core::Notice::HouseLaidOut, [] {
        ApplyFontPresetSetting(core::ReadSetting("Fonts"));
        ApplyFonts();
    });

    onSelected(mw::menu::kChinese, SwitchToChinese);
    onSelected(mw::menu::kEnglish, SwitchToEnglish);

    onSelected(mw::menu::kFontSmaller, SetFontSizeSmaller);
    onSelected(mw::menu::kFontDefault, SetFontSizeDefault);
    onSelected(mw::menu::kFontLarger, SetFontSizeLarger);
    onSelected(mw::menu::kFontMuchLarger, SetFontSizeMuchLarger);
    onSelected(mw::menu::kFontLargest, SetFontSizeLargest);
    onSelected(mw::menu::kFontCustom, SetFontSizeCustom);

    onSelected(mw::menu::kThemeGrey, SetThemeGrey);
    onSelected(mw::menu::kThemeBlue, SetThemeBlue);
    onSelected(mw::menu::kThemeGreen, SetThemeGreen);
    onSelected(mw::menu::kThemeYellow, SetThemeYellow);
    onSelected(mw::menu::kThemeRed, SetThemeRed);
    RegisterThemeWindowBindings();
}

} // namespace appearance
