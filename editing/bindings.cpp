#include "editing/bindings.h"

#include "editing/cell_editing.h"

namespace editing {
void RegisterBindings() { RegisterCellEditingBindings(); }
} // namespace editing
