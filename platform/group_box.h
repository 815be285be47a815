#pragma once
// GroupBox: a captioned frame that holds other controls. Controls whose
// definition names the group as parent are placed relative to its top-left
// corner and move and hide with it.

#include "platform/controls.h"

#include <memory>
#include <string>

namespace platform {

class GroupBox : public Control {
public:
    // The definition's text is the caption; props backColor, textColor, fontSize.
    GroupBox(Window& w, const ControlDef& def, int id);
    const std::string& caption() const { return caption_; }
    void setCaption(const std::string& v);
    Colour backColor() const { return backColor_; }
    void setBackColor(Colour v);
    Colour textColor() const { return textColor_; }
    void setTextColor(Colour v);
    const Font& font() const { return font_; }
    void setFontSize(int points);
    void setFontFace(const std::string& face);
    // Whether the caption is drawn whole over the frame: within the group's
    // width (one too wide is cut with an ellipsis) and above the controls the
    // group holds under it (which paint over it). And the caption as drawn.
    bool captionShownWhole() const;
    std::string shownCaption() const;
    // For a caption that names its group: it is drawn into the room above the
    // controls held under it (its box no taller than that room, the frame's
    // top edge moving up with it), and from the group's own size the font
    // steps down a point at a time until the caption is drawn whole as given,
    // but not below smallestPoints. Returns whether it is drawn so.
    bool shrinkFontToFit(int smallestPoints);
    // The size the caption is drawn in: the last fit's, else the font's own.
    int shownFontSize() const { return shownSize_ > 0 ? shownSize_ : font_.size; }
    bool captionAboveHeld() const { return captionAboveHeld_; }
    // The controls that the group holds, in creation order.
    std::vector<Control*> children() const;
    void renderAll() override;
    void copyFrom(const Control& other) override;

private:
    std::string caption_;
    bool captionAboveHeld_ = false;
    Colour backColor_ = kSystemColour;
    Colour textColor_ = 0;
    Font font_;
    int shownSize_ = 0; // points the caption was fitted to; 0 = the font's own size
};

std::unique_ptr<Control> MakeGroupBox(Window& w, const ControlDef& def, int id);

} // namespace platform
