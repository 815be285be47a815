/*
 * Gathers the binding registrations of the editing modules into RegisterBindings, which calls each
 * module's own Register function in turn.
 */
#include "editing/bindings.h"

#include "editing/all_correlations.h"
#include "editing/cell_editing.h"
#include "editing/column_commands.h"
#include "editing/description.h"
#include "editing/heights.h"
#include "editing/memo.h"
#include "editing/roof.h"
#include "editing/row_commands.h"
#include "editing/undo_redo.h"

namespace editing {
// The modules bind their handlers in the order listed, from cell editing through to the
// all-correlations window.
void RegisterBindings() {
    RegisterCellEditingBindings();
    RegisterUndoBindings();
    RegisterHeightBindings();
    RegisterDescriptionBindings();
    RegisterRowCommandBindings();
    RegisterColumnCommandBindings();
    RegisterRoofBindings();
    RegisterMemoBindings();
    RegisterAllCorrelationsBindings();
}
} // namespace editing
