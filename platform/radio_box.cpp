// RadioBox over a QRadioButton without Qt's own exclusivity: the group rule
// lives in the model, which the buttons are rendered from.
#include "platform/radio_box.h"

#include <QAbstractButton>

namespace platform {

RadioBox::RadioBox(Window& w, const ControlDef& def, int id) : CheckBox(w, def, id) {
    if (auto* b = dynamic_cast<QAbstractButton*>(widget_)) b->setAutoExclusive(false);
}

std::vector<RadioBox*> RadioBox::groupMates() const {
    std::vector<RadioBox*> mates;
    for (const auto& c : window_.controls()) {
        auto* r = dynamic_cast<RadioBox*>(c.get());
        if (r && r != this && r->parentName_ == parentName_) mates.push_back(r);
    }
    return mates;
}

void RadioBox::uncheckMates() {
    for (RadioBox* r : groupMates()) {
        if (!r->checked_) continue;
        r->checked_ = false;
        r->renderAll();
    }
}

void RadioBox::setChecked(bool v) {
    if (v) uncheckMates();
    CheckBox::setChecked(v);
}

void RadioBox::userToggled(bool) {
    uncheckMates();
    checked_ = true;
    renderAll(); // a click on the checked box leaves it checked
    RaiseControlEvent(*this, Event::Clicked);
}

std::unique_ptr<Control> MakeRadioBox(Window& w, const ControlDef& def, int id) {
    return std::make_unique<RadioBox>(w, def, id);
}

} // namespace platform
