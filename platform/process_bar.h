#pragma once
// ProcessBar: a progress bar that shows a position from 0 to 100 and no text
// of its own (a transparent label laid over it carries the words).

#include "platform/controls.h"

#include <memory>

namespace platform {

class ProcessBar : public Control {
public:
    ProcessBar(Window& w, const ControlDef& def, int id);
    int position() const { return position_; }
    // Held within 0 to 100.
    void setPosition(int v);
    void renderAll() override;
    void copyFrom(const Control& other) override;

private:
    int position_ = 0;
};

std::unique_ptr<Control> MakeProcessBar(Window& w, const ControlDef& def, int id);

} // namespace platform
