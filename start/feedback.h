#pragma once
// Help > "&F. 问题反馈": the feedback window, whose Send button mails the
// subject, the description and the user's address to the maker through the
// SMTP server of the installation.

namespace start {

// Opens the window (or brings the open one forward, keeping what was typed),
// in the theme's colours and the interface language.
void ShowFeedbackWindow();
// The Send button: connects, sends one mail, shows the progress and reports
// the result. The button stays disabled until the result box is closed.
void SendFeedback();

} // namespace start
