#pragma once
// The update check: Help > "&C. 检查更新" on demand, and once a day shortly
// after a start through the main window's one-shot timer 时钟3. Both read the
// version page on the maker's web site and compare the version it announces
// with the program's own; on OK the web site opens in the browser.

#include <string>
#include <string_view>

namespace start {

// The version a version page announces: the four bytes (of the GB18030 form)
// from the "v" of the first "qfdv" (case-sensitive); when the page holds no
// marker, the four bytes from its second byte. Fewer bytes when the page ends
// earlier or a character would be cut, empty when nothing stands there. The
// page is taken as code page 936 text, without its NUL bytes.
std::string VersionInPage(std::string_view pageBytes);

// Whether a version is well-formed: its last three bytes, read as a
// single-precision number and written back with at most six significant
// digits, give exactly those bytes again ("v1.3" yes, "v2.0" and "vabc" no).
// A number that is not finite never counts.
bool IsWellFormedVersion(std::string_view version);

// Help > "&C. 检查更新": stops the daily check, reads the page, writes the
// timing text and reports every outcome.
void CheckForUpdateNow();
// 时钟3 fired: stops it and speaks only for a well-formed, different version.
void DailyUpdateCheck();

} // namespace start
