#pragma once
// The Help menu's three web links and the About window's certificate button:
// each hands its address to the desktop's browser.

#include <string>

namespace start {

// Whether an address may go to the browser: an http or https address with a
// host and no blanks or control characters.
bool IsWebAddress(const std::string& address);

// Help > "&W. 官网", "&V. 下载最新版" and "&S. 安全认证".
void OpenHomePage();
void OpenDownloadPage();
void OpenCertificatePage();

} // namespace start
