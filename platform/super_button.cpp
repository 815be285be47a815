// The SuperBtn kind: a flat, self-drawn button with three back colours.
#include "platform/super_button.h"

#include "platform/image.h"
#include "platform/qt_support.h"

#include <QApplication>
#include <QEnterEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <optional>

namespace platform {

namespace {
// The value of the first property with this key; a missing key and an empty value both give the
// empty string.
std::string defProp(const ControlDef& d, const std::string& key) {
    for (const auto& [k, v] : d.props)
        if (k == key) return v;
    return {};
}
// std::stoul reads a leading decimal number, so "12px" gives 12. Text with no number, or a number
// out of range, throws and falls back. The fontSize property is read through here as well.
Colour defColour(const ControlDef& d, const std::string& key, Colour fallback) {
    const std::string v = defProp(d, key);
    if (v.empty()) return fallback;
    try {
        return static_cast<Colour>(std::stoul(v));
    } catch (...) {
        return fallback;
    }
}

QPixmap pixmapOf(const std::string& png) {
    std::optional<RgbaImage> img = png.empty() ? std::nullopt : DecodePng(png);
    if (!img) return {};
    // The QImage only wraps the decoded pixels, 4 bytes per pixel; copy() detaches it before img
    // goes out of scope. Empty or undecodable bytes give a null pixmap.
    const QImage view(reinterpret_cast<const uchar*>(img->pixels.data()), img->width, img->height,
                      img->width * 4, QImage::Format_RGBA8888);
    return QPixmap::fromImage(view.copy());
}

class SuperButtonWidget : public QWidget {
public:
    SuperButtonWidget(SuperButton& b, QWidget* parent) : QWidget(parent), button_(b) {
        setFocusPolicy(Qt::StrongFocus);
        setAttribute(Qt::WA_Hover);
    }
    QPixmap pixmap;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const Colour back = button_.shownBackColor();
        // kSystemColour means the palette's button colour.
        p.fillRect(rect(), back == kSystemColour ? palette().color(QPalette::Button) : ToQColor(back));
        // A grey frame shows while the mouse is over the button or while it has the focus.
        if (button_.hot() || hasFocus()) {
            p.setPen(palette().color(QPalette::Mid));
            p.drawRect(0, 0, width() - 1, height() - 1);
        }
        // The caption area is inset by 3 px on each side; a picture takes its left part plus a 3
        // px gap.
        QRect area = rect().adjusted(3, 0, -3, 0);
        const QString text = QDisplay(button_.caption());
        if (!pixmap.isNull()) {
            const int y = (height() - pixmap.height()) / 2;
            // With no caption, the picture is centred in the whole button.
            if (text.isEmpty()) {
                p.drawPixmap((width() - pixmap.width()) / 2, y, pixmap);
                return;
            }
            p.drawPixmap(area.left(), y, pixmap);
            area.setLeft(area.left() + pixmap.width() + 3);
        }
        if (text.isEmpty()) return;
        p.setPen(ToQColor(button_.fgColorOut()));
        p.setFont(MakeQFont(button_.font().face, button_.font().size));
        p.drawText(area, Qt::AlignCenter | Qt::TextSingleLine, text);
    }
    void enterEvent(QEnterEvent*) override { button_.setHot(true); }
    void leaveEvent(QEvent*) override { button_.setHot(false); }
    void focusInEvent(QFocusEvent*) override { update(); }
    void focusOutEvent(QFocusEvent*) override { update(); }
    void mousePressEvent(QMouseEvent* e) override {
        if (e->button() == Qt::LeftButton) pressedInside_ = true;
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        // A click needs a left press that started on this widget and a left release inside its
        // rectangle, so dragging off and releasing cancels it.
        const bool click =
            pressedInside_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
        pressedInside_ = false;
        if (click) button_.pressed();
    }
    void keyPressEvent(QKeyEvent* e) override {
        if (e->key() == Qt::Key_Space || e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter)
            button_.pressed();
        else
            QWidget::keyPressEvent(e);
    }

private:
    SuperButton& button_;
    bool pressedInside_ = false;
};
} // namespace

SuperButton::SuperButton(Window& w, const ControlDef& def, int id) : Button(w, def, id, OwnWidget{}) {
    // Unset properties fall back to the system colour for the normal state, the member defaults
    // for hot and focus, black for the caption and 9 for the size.
    bkColorOut_ = defColour(def, "bkColorOut", kSystemColour);
    bkColorHot_ = defColour(def, "bkColorHot", bkColorHot_);
    bkColorFocus_ = defColour(def, "bkColorFocus", bkColorFocus_);
    fgColorOut_ = defColour(def, "fgColorOut", 0);
    font_.size = static_cast<int>(defColour(def, "fontSize", 9));
    if (const std::string face = defProp(def, "fontFace"); !face.empty()) font_.face = face;
    attachWidget(new SuperButtonWidget(*this, hostWidget()));
    // A definition names one of the embedded pictures; the program may set another.
    if (const std::string name = defProp(def, "picture"); !name.empty()) picture_ = FindPicture(name);
    if (const std::string tip = defProp(def, "tip"); !tip.empty()) setToolTip(tip);
}

void SuperButton::renderAll() {
    if (auto* sw = dynamic_cast<SuperButtonWidget*>(widget_)) {
        // The PNG is decoded anew on every call.
        sw->pixmap = pixmapOf(picture_);
        sw->update();
    }
}

Colour SuperButton::shownBackColor() const {
    // Hot outranks focus, and focus outranks the normal colour.
    if (hot_) return bkColorHot_;
    if (widget_ && widget_->hasFocus()) return bkColorFocus_;
    return bkColorOut_;
}

void SuperButton::setBkColorOut(Colour v) {
    bkColorOut_ = v;
    if (widget_) widget_->update();
}
void SuperButton::setBkColorHot(Colour v) {
    bkColorHot_ = v;
    if (widget_) widget_->update();
}
void SuperButton::setBkColorFocus(Colour v) {
    bkColorFocus_ = v;
    if (widget_) widget_->update();
}
void SuperButton::setFgColorOut(Colour v) {
    fgColorOut_ = v;
    if (widget_) widget_->update();
}
void SuperButton::setFontFace(const std::string& face) {
    font_.face = face;
    if (widget_) widget_->update();
}
void SuperButton::setFontSize(int points) {
    font_.size = points;
    if (widget_) widget_->update();
}
void SuperButton::setPicture(const std::string& pngBytes) {
    picture_ = pngBytes;
    // renderAll decodes the new bytes and repaints.
    renderAll();
}

void SuperButton::setHot(bool v) {
    hot_ = v;
    if (widget_) widget_->update();
}

void SuperButton::pressed() {
    // A disabled button raises nothing, whether it was clicked or pressed by key.
    if (disabled()) return;
    RaiseControlEvent(*this, Event::Clicked);
}

std::unique_ptr<Control> MakeSuperButton(Window& w, const ControlDef& def, int id) {
    return std::make_unique<SuperButton>(w, def, id);
}

} // namespace platform
