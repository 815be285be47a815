#pragma once
// SuperBtn: a flat button with a caption and an optional picture. It is drawn
// in its normal back colour, in its hot colour while the mouse is over it and
// in its focus colour while it has the input focus (a click gives it the
// focus). Clicked is raised by a left click released over it, or by Space or
// Enter while it has the focus.

#include "platform/controls.h"

#include <memory>
#include <string>

namespace platform {

class SuperButton : public Button {
public:
    SuperButton(Window& w, const ControlDef& def, int id);

    // BkColorOut, BkColorHot, BkColorFocus: the back colours of the three
    // states; kSystemColour = the system's button colour.
    Colour bkColorOut() const { return bkColorOut_; }
    void setBkColorOut(Colour v);
    Colour bkColorHot() const { return bkColorHot_; }
    void setBkColorHot(Colour v);
    Colour bkColorFocus() const { return bkColorFocus_; }
    void setBkColorFocus(Colour v);
    // FgColorOut: the caption's colour.
    Colour fgColorOut() const { return fgColorOut_; }
    void setFgColorOut(Colour v);
    const Font& font() const { return font_; }
    void setFontFace(const std::string& face);
    void setFontSize(int points);
    // PNG bytes drawn left of the caption (centred when there is no caption).
    const std::string& picture() const { return picture_; }
    void setPicture(const std::string& pngBytes);

    // The back colour the button shows in its present state.
    Colour shownBackColor() const;
    bool hot() const { return hot_; }

    void renderAll() override;

    // Platform-internal.
    void setHot(bool v);
    void pressed();

private:
    Colour bkColorOut_ = kSystemColour;
    Colour bkColorHot_ = 0xFFE8D0;
    Colour bkColorFocus_ = 0xF5DCC8;
    Colour fgColorOut_ = 0;
    Font font_;
    std::string picture_;
    bool hot_ = false;
};

std::unique_ptr<Control> MakeSuperButton(Window& w, const ControlDef& def, int id);

} // namespace platform
