/*
 * Wires the main window's Help menu items, the update timer, the feedback Send button and the
 * About certificate button to their handlers, then hands over to the start window's and file
 * list's own registration.
 */
#include "start/bindings.h"

#include "platform/events.h"
#include "start/about_window.h"
#include "start/feedback.h"
#include "start/folder_list.h"
#include "start/quick_start.h"
#include "start/random_example.h"
#include "start/start_window.h"
#include "start/update_check.h"
#include "start/web_links.h"

#include "resources/about_window.h"
#include "resources/feedback_window.h"
#include "resources/main_window.h"

namespace aboutw = resources::about_window;
namespace fw = resources::feedback_window;
namespace mw = resources::main_window;

namespace start {

void RegisterBindings() {
    // Menu selections bind directly to parameterless handlers; the timer and click events below
    // need lambdas that drop the event arguments.
    platform::BindSelected(mw::kWindow, mw::menu::kRandomExample, ShowRandomExample);
    platform::BindSelected(mw::kWindow, mw::menu::kAbout, ShowAboutWindow);
    platform::BindSelected(mw::kWindow, mw::menu::kQuickStart, ShowQuickStart);
    platform::BindSelected(mw::kWindow, mw::menu::kHomePage, OpenHomePage);
    platform::BindSelected(mw::kWindow, mw::menu::kDownload, OpenDownloadPage);
    platform::BindSelected(mw::kWindow, mw::menu::kCertificate, OpenCertificatePage);
    platform::BindSelected(mw::kWindow, mw::menu::kCheckUpdate, CheckForUpdateNow);
    platform::BindSelected(mw::kWindow, mw::menu::kFeedback, ShowFeedbackWindow);
    platform::Bind(mw::kWindow, mw::kUpdateCheckTimer, platform::Event::PeriodElapsed,
                   [](platform::EventArgs&) { DailyUpdateCheck(); });
    platform::Bind(fw::kWindow, fw::kSendButton, platform::Event::Clicked,
                   [](platform::EventArgs&) { SendFeedback(); });
    platform::Bind(aboutw::kWindow, aboutw::kCertificateButton, platform::Event::Clicked,
                   [](platform::EventArgs&) { AboutCertificateClicked(); });
    // These two register the remaining handlers of the start window and its file list, so one call
    // here covers them too.
    RegisterStartWindowBindings();
    RegisterFolderListBindings();
}

} // namespace start
