#pragma once
// The look of the standard controls (buttons, check boxes, scroll bars, edit
// frames, dialogs): one of the three XP colour schemes, drawn with Qt's Fusion
// style and a palette per scheme.

namespace platform {

enum XpScheme { kXpBlue = 1, kXpOliveGreen = 2, kXpSilver = 3 };

// Sets the scheme for the whole application; another number keeps the look
// of the last valid scheme but is still read back.
void XpStyleSet(int scheme);
// The scheme last set; 0 before the first XpStyleSet.
int XpStyleGet();

} // namespace platform
