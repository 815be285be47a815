#pragma once
// The pictures of the Help menu's windows: the About logo and the two
// quick-start pictures, one per interface language. They are PNG files under
// resources/pictures/, drawn from the program itself by tools/help_pictures,
// and embedded as the byte arrays that the tool writes beside them.

#include <cstddef>

namespace resources {

inline constexpr char kAboutLogoPicture[] = "AboutLogo";
inline constexpr char kQuickStartChinesePicture[] = "QuickStartPictureCN";
inline constexpr char kQuickStartEnglishPicture[] = "QuickStartPictureEN";

// Registers the three pictures with the platform (before the definitions).
void RegisterHelpPictures();

// The generated PNG bytes.
namespace picture_data {
extern const unsigned char kAboutLogoPng[];
extern const std::size_t kAboutLogoPngSize;
extern const unsigned char kQuickStartChinesePng[];
extern const std::size_t kQuickStartChinesePngSize;
extern const unsigned char kQuickStartEnglishPng[];
extern const std::size_t kQuickStartEnglishPngSize;
} // namespace picture_data

} // namespace resources
