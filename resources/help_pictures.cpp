/*
 * Copies each of the three embedded PNG byte arrays into a string and registers it with the
 * platform under its picture name, the name that a definition's "picture" property gives.
 */
#include "resources/help_pictures.h"

#include "platform/window_def.h"

#include <string>

namespace resources {

void RegisterHelpPictures() {
    using namespace picture_data;
    auto bytes = [](const unsigned char* p, std::size_t n) {
        // The explicit length keeps every byte, including any zero bytes inside the PNG data,
        // where a constructor reading to the first zero would cut the picture short.
        return std::string(reinterpret_cast<const char*>(p), n);
    };
    platform::RegisterPicture(kAboutLogoPicture, bytes(kAboutLogoPng, kAboutLogoPngSize));
    platform::RegisterPicture(kQuickStartChinesePicture,
                              bytes(kQuickStartChinesePng, kQuickStartChinesePngSize));
    platform::RegisterPicture(kQuickStartEnglishPicture,
                              bytes(kQuickStartEnglishPng, kQuickStartEnglishPngSize));
}

} // namespace resources
