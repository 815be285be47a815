/*
 * Collects the program's window definitions and hands each to the platform, after registering the
 * pictures that their picture properties name; a refused definition ends the program with the
 * platform's error text.
 */
#include "resources/window_defs.h"

#include "platform/fatal.h"
#include "resources/help_pictures.h"
#include "resources/pictures.h"

#include <string>

namespace resources {

void RegisterWindowDefinitions() {
    RegisterPictures();
    RegisterHelpPictures();
    for (platform::WindowDef def :
         {MainWindowDef(), CompareWindowDef(), MemoWindowDef(), AllCorrelationsWindowDef(), AboutWindowDef(),
          QuickStartWindowDef(), ThemeWindowDef(), FeedbackWindowDef(), StartWindowDef()}) {
        std::string error;
        if (!platform::RegisterWindowDef(std::move(def), &error))
            platform::FatalError("window definition refused: " + error);
    }
}

} // namespace resources
