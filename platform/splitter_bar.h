#pragma once
// SplitterBar: an etched rule, a dark line with a light line beside it; it
// runs across the longer side of its box.

#include "platform/controls.h"

#include <memory>

namespace platform {

class SplitterBar : public Control {
public:
    SplitterBar(Window& w, const ControlDef& def, int id);
    bool vertical() const { return height_ > width_; }
    void renderAll() override;
};

std::unique_ptr<Control> MakeSplitterBar(Window& w, const ControlDef& def, int id);

} // namespace platform
