#pragma once
// Platform-internal: the up-down arrows of an EditBox with a spinner. They
// stand right beside the box, in the same parent, and follow its place,
// visibility and enabled state.

#include "platform/controls.h"

class QAbstractButton;
class QLineEdit;

namespace platform {

// Creates the arrows beside the box's line edit.
void AttachEditBoxSpinner(EditBox& box, QLineEdit* edit);
// The box's upper (direction 1) or lower (-1) arrow; nullptr without a spinner.
QAbstractButton* SpinnerArrow(const EditBox& box, int direction);

// The width of the arrows' column.
inline constexpr int kSpinnerWidth = 13;

} // namespace platform
