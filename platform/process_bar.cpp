// ProcessBar over a QProgressBar without its percentage text.
#include "platform/process_bar.h"

#include <QProgressBar>

#include <algorithm>

namespace platform {

// The range matches the clamp in setPosition, and the text is hidden so the widget shows no
// percentage of its own.
ProcessBar::ProcessBar(Window& w, const ControlDef& def, int id) : Control(w, def, id) {
    auto* bar = new QProgressBar(hostWidget());
    bar->setRange(0, 100);
    bar->setTextVisible(false);
    attachWidget(bar);
}

void ProcessBar::setPosition(int v) {
    // For example, 150 gives 100 and -5 gives 0.
    position_ = std::clamp(v, 0, 100);
    renderAll();
}

void ProcessBar::renderAll() {
    if (auto* bar = dynamic_cast<QProgressBar*>(widget_)) bar->setValue(position_);
}

void ProcessBar::copyFrom(const Control& other) {
    Control::copyFrom(other);
    // The position is copied only from another ProcessBar; the bar is redrawn either way.
    if (auto* o = dynamic_cast<const ProcessBar*>(&other)) position_ = o->position_;
    renderAll();
}

std::unique_ptr<Control> MakeProcessBar(Window& w, const ControlDef& def, int id) {
    return std::make_unique<ProcessBar>(w, def, id);
}

} // namespace platform
