#pragma once
// PicBox: shows one picture. Centred, the picture keeps its size with its
// centre on the box's centre, and a picture larger than the box is shrunk to
// fit, keeping its proportions; scaled, it is stretched over the whole box.

#include "platform/controls.h"

#include <memory>
#include <string>

namespace platform {

class PictureBox : public Control {
public:
    PictureBox(Window& w, const ControlDef& def, int id);
    // PNG bytes; empty = no picture.
    const std::string& picture() const { return picture_; }
    void setPicture(const std::string& pngBytes);
    // The decoded picture's size (0 x 0 when there is none or it is no PNG).
    int pictureWidth() const { return pictureWidth_; }
    int pictureHeight() const { return pictureHeight_; }
    bool scaled() const { return scaled_; }
    void setScaled(bool v);
    Colour backColor() const { return backColor_; }
    void setBackColor(Colour v);
    // Where the picture is drawn, in the box's coordinates.
    struct Placement {
        int left = 0, top = 0, width = 0, height = 0;
    };
    Placement placement() const;
    void renderAll() override;

private:
    std::string picture_;
    int pictureWidth_ = 0, pictureHeight_ = 0;
    bool scaled_ = false;
    Colour backColor_ = kSystemColour;
};

std::unique_ptr<Control> MakePictureBox(Window& w, const ControlDef& def, int id);

} // namespace platform
