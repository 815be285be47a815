#pragma once
// ColorPicker: a swatch button showing its colour. A click opens the colour
// dialog through the dialog host, starting at the current colour; a chosen
// colour becomes the picker's Color and raises ColorChosen (EventArgs::colour
// holds it). A cancelled dialog changes nothing and raises nothing.
// Also the colour helpers of the kind: channels and ColorMakeRgb.

#include "platform/controls.h"

#include <memory>

namespace platform {

// red + green * 256 + blue * 65536, each channel taken as given (0 to 255).
constexpr Colour ColorMakeRgb(int red, int green, int blue) {
    return static_cast<Colour>(red) + static_cast<Colour>(green) * 256 + static_cast<Colour>(blue) * 65536;
}
constexpr int ColorRed(Colour c) {
    return static_cast<int>(c & 0xFF);
}
constexpr int ColorGreen(Colour c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
constexpr int ColorBlue(Colour c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

class ColorPicker : public Control {
public:
    // The definition's "color" prop is the initial colour (default 0, black).
    ColorPicker(Window& w, const ControlDef& def, int id);
    Colour color() const { return color_; }
    // Writing from code raises no event.
    void setColor(Colour v);
    void renderAll() override;
    void copyFrom(const Control& other) override;
    // Platform-internal: the swatch was clicked.
    void userClicked();

private:
    Colour color_ = 0;
};

std::unique_ptr<Control> MakeColorPicker(Window& w, const ControlDef& def, int id);

} // namespace platform
