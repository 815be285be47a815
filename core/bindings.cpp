/*
 * RegisterBindings hands off in turn to the frame, marker, document and heading registration
 * functions.
 */
#include "core/bindings.h"

#include "core/document_commands.h"
#include "core/frame.h"
#include "core/headings.h"
#include "core/markers.h"

namespace core {
void RegisterBindings() {
    RegisterFrameBindings();
    RegisterMarkerBindings();
    RegisterDocumentBindings();
    RegisterHeadingBindings();
}
} // namespace core
