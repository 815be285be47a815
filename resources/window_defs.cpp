#include "resources/window_defs.h"

namespace resources {

void RegisterWindowDefinitions() {
    platform::RegisterWindowDef(MainWindowDef());
}

} // namespace resources
