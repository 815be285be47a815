#include "editing/bindings.h"

#include "editing/cell_editing.h"
#include "editing/undo_redo.h"

namespace editing {
void RegisterBindings() {
    RegisterCellEditingBindings();
    RegisterUndoBindings();
}
} // namespace editing
