#include "core/bindings.h"

#include "core/document_commands.h"
#include "core/frame.h"
#include "core/headings.h"
#include "core/markers.h"
#include "core/startup.h"

namespace core {
void RegisterBindings() {
    RegisterStartupBindings();
    RegisterFrameBindings();
    RegisterMarkerBindings();
    RegisterDocumentBindings();
    RegisterHeadingBindings();
}
} // namespace core
