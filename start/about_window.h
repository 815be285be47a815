#pragma once
// Help > "&A. 关于": the About window with the logo, the method's name, the
// version and edition, the maker's contact block and the certificate button.

namespace start {

void ShowAboutWindow();
// The certificate button: the security-scan report in the browser; the
// button's focus colour then matches the window, so it does not stay lit.
void AboutCertificateClicked();

} // namespace start
