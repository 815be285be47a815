#include "resources/window_defs.h"

namespace resources {

void RegisterWindowDefinitions() {
    platform::RegisterWindowDef(MainWindowDef());
    platform::RegisterWindowDef(CompareWindowDef());
    platform::RegisterWindowDef(MemoWindowDef());
    platform::RegisterWindowDef(AllCorrelationsWindowDef());
}

} // namespace resources
