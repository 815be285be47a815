#include "appearance/bindings.h"

#include "appearance/fonts.h"
#include "appearance/language.h"
#include "appearance/themes.h"
#include "core/main_window.h"
#include "core/notifications.h"
#include "platform/events.h"

namespace appearance {

namespace {
void onSelected(const char* item, void (*command)()) {
    platform::Bind("MainWindow", item, platform::Event::Selected,
                   [command](platform::EventArgs&) { command(); });
}
} // namespace

void RegisterBindings() {
    // A new house takes the stored font preset (or keeps a custom size).
    core::Subscribe(core::Notice::HouseLaidOut, [] {
        ApplyFontPresetSetting(core::ReadSetting("Fonts"));
        ApplyFonts();
    });

    onSelected("&C. 中文", SwitchToChinese);
    onSelected("&E. English", SwitchToEnglish);

    onSelected("&A. 偏小", SetFontSizeSmaller);
    onSelected("&D. 默认", SetFontSizeDefault);
    onSelected("&B. 偏大", SetFontSizeLarger);
    onSelected("&M. 更大", SetFontSizeMuchLarger);
    onSelected("&H. 最大", SetFontSizeLargest);
    onSelected("&C. 自定义3", SetFontSizeCustom);

    onSelected("&G. 灰色", SetThemeGrey);
    onSelected("&B. 蓝色", SetThemeBlue);
    onSelected("&L. 绿色", SetThemeGreen);
    onSelected("&Y. 黄色", SetThemeYellow);
    onSelected("&R. 红色", SetThemeRed);
}

} // namespace appearance
