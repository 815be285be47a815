#pragma once
// RadioBox: a round option button. The radio boxes that share a parent (the
// window's client area or one container) form a group in which at most one
// is checked: checking one, by a click or from code, unchecks the others. A
// click checks the clicked box (a checked one stays checked) and raises its
// Clicked.

#include "platform/controls.h"

#include <memory>
#include <vector>

namespace platform {

class RadioBox : public CheckBox {
public:
    RadioBox(Window& w, const ControlDef& def, int id);
    void setChecked(bool v) override;
    // The other radio boxes of its group, in creation order.
    std::vector<RadioBox*> groupMates() const;
    void userToggled(bool checked) override;

private:
    void uncheckMates();
};

std::unique_ptr<Control> MakeRadioBox(Window& w, const ControlDef& def, int id);

} // namespace platform
