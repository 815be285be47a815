// The PicBox kind.
#include "platform/picture_box.h"

#include "platform/image.h"
#include "platform/qt_support.h"

#include <QImage>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <optional>

namespace platform {

namespace {
// The value of the first property with that key, or an empty string when there is none, so a
// missing key and an empty value are treated alike.
std::string defProp(const ControlDef& d, const std::string& key) {
    for (const auto& [k, v] : d.props)
        if (k == key) return v;
    return {};
}

// The drawing surface: it holds a decoded copy of the picture and asks the box for its colour and
// placement on every paint, so a change to either needs only a repaint.
class PictureWidget : public QWidget {
public:
    PictureWidget(PictureBox& b, QWidget* parent) : QWidget(parent), box_(b) {}
    QImage image;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        // The system colour means no fill, leaving the widget's own background.
        if (box_.backColor() != kSystemColour) p.fillRect(rect(), ToQColor(box_.backColor()));
        if (image.isNull()) return;
        const PictureBox::Placement at = box_.placement();
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.drawImage(QRect(at.left, at.top, at.width, at.height), image);
    }

private:
    PictureBox& box_;
};
} // namespace

// A backColor that stoul cannot read leaves kSystemColour.
PictureBox::PictureBox(Window& w, const ControlDef& def, int id) : Control(w, def, id) {
    scaled_ = defProp(def, "scaled") == "1";
    if (const std::string back = defProp(def, "backColor"); !back.empty()) {
        try {
            backColor_ = static_cast<Colour>(std::stoul(back));
        } catch (...) {
        }
    }
    attachWidget(new PictureWidget(*this, hostWidget()));
    // A definition names one of the embedded pictures; the program may set another.
    if (const std::string name = defProp(def, "picture"); !name.empty()) picture_ = FindPicture(name);
}

void PictureBox::renderAll() {
    auto* pw = dynamic_cast<PictureWidget*>(widget_);
    // The sizes are cleared first, so a picture that is empty or fails to decode leaves 0 x 0 and
    // placement() draws nothing.
    pictureWidth_ = pictureHeight_ = 0;
    QImage image;
    if (std::optional<RgbaImage> img = picture_.empty() ? std::nullopt : DecodePng(picture_)) {
        // The view shares the decoded buffer, which ends with this block, so copy() gives the
        // widget pixels of its own; each row is width * 4 bytes of RGBA.
        const QImage view(reinterpret_cast<const uchar*>(img->pixels.data()), img->width, img->height,
                          img->width * 4, QImage::Format_RGBA8888);
        image = view.copy();
        pictureWidth_ = img->width;
        pictureHeight_ = img->height;
    }
    // The picture's size is kept even when there is no widget to draw it.
    if (!pw) return;
    pw->image = image;
    pw->update();
}

PictureBox::Placement PictureBox::placement() const {
    if (pictureWidth_ <= 0 || pictureHeight_ <= 0) return {};
    if (scaled_) return {0, 0, width_, height_};
    int w = pictureWidth_, h = pictureHeight_;
    // The products are compared in long long so that large sizes cannot overflow. For example, a
    // 200 x 50 picture in a 100 x 50 box: 200*50 >= 50*100, so the width is taken, h = 50*100/200
    // = 25, w = 100, and the picture sits at (0, 12). The max keeps a thin side at least 1 pixel.
    if (w > width_ || h > height_) {
        // Shrunk to fit: the tighter side takes the box's size, the other follows.
        if (static_cast<long long>(w) * height_ >= static_cast<long long>(h) * width_) {
            h = std::max(1, static_cast<int>(static_cast<long long>(h) * width_ / w));
            w = width_;
        } else {
            w = std::max(1, static_cast<int>(static_cast<long long>(w) * height_ / h));
            h = height_;
        }
    }
    // A picture no larger than the box keeps its size and is centred; odd margins round down.
    return {(width_ - w) / 2, (height_ - h) / 2, w, h};
}

void PictureBox::setPicture(const std::string& pngBytes) {
    picture_ = pngBytes;
    renderAll();
}

// Only a repaint is needed, since the placement is worked out at paint time.
void PictureBox::setScaled(bool v) {
    scaled_ = v;
    if (widget_) widget_->update();
}

void PictureBox::setBackColor(Colour v) {
    backColor_ = v;
    if (widget_) widget_->update();
}

std::unique_ptr<Control> MakePictureBox(Window& w, const ControlDef& def, int id) {
    return std::make_unique<PictureBox>(w, def, id);
}

} // namespace platform
