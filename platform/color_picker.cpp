// ColorPicker: a push button with the colour drawn as a swatch inside its frame.
#include "platform/color_picker.h"

#include "platform/def_props.h"
#include "platform/dialogs.h"
#include "platform/qt_support.h"

#include <QPainter>
#include <QPushButton>

namespace platform {

namespace {

class SwatchButton : public QPushButton {
public:
    // Strong focus lets the swatch take focus by tab and by click, like other buttons.
    SwatchButton(ColorPicker& p, QWidget* parent) : QPushButton(parent), picker_(p) {
        setFocusPolicy(Qt::StrongFocus);
    }

protected:
    // The normal button face is drawn first and the swatch painted over it. The insets are 4 on
    // the left and top but 5 on the right and bottom because QPainter's outline covers one pixel
    // beyond the rectangle. On a 24 by 24 button the swatch is 15 by 15 at (4, 4), and its frame
    // ends 4 pixels from each edge.
    void paintEvent(QPaintEvent* e) override {
        QPushButton::paintEvent(e);
        QPainter p(this);
        const QRect swatch = rect().adjusted(4, 4, -5, -5);
        // Too small a button gets no swatch at all.
        if (swatch.width() <= 0 || swatch.height() <= 0) return;
        // The colour is read from the picker at every paint, so the update in renderAll is enough
        // to show a new colour.
        p.fillRect(swatch, ToQColor(picker_.color()));
        p.setPen(QColor(64, 64, 64));
        p.drawRect(swatch);
    }

private:
    ColorPicker& picker_;
};

} // namespace

ColorPicker::ColorPicker(Window& w, const ControlDef& def, int id) : Control(w, def, id) {
    color_ = defprops::colour(def, "color", 0);
    auto* b = new SwatchButton(*this, hostWidget());
    QObject::connect(b, &QPushButton::clicked, b, [this] { userClicked(); });
    attachWidget(b);
}

void ColorPicker::setColor(Colour v) {
    // An unchanged colour causes no repaint.
    if (v == color_) return;
    color_ = v;
    renderAll();
}

void ColorPicker::renderAll() {
    if (widget_) widget_->update();
}

void ColorPicker::copyFrom(const Control& other) {
    Control::copyFrom(other);
    // From a control of another kind only the base properties are copied.
    if (auto* o = dynamic_cast<const ColorPicker*>(&other)) color_ = o->color_;
}

void ColorPicker::userClicked() {
    const ControlRef self = ref();
    const std::optional<Colour> chosen = ColorDialogShow(color_, &window_);
    // The dialog ran its own event loop: the picker may be gone by now.
    if (!chosen || ControlFromRef(self) != this) return;
    // The colour is set before the event is raised, so handlers read the chosen colour; picking
    // the same colour again still raises ColorChosen.
    setColor(*chosen);
    EventArgs a;
    a.colour = *chosen;
    RaiseControlEvent(*this, Event::ColorChosen, a);
}

std::unique_ptr<Control> MakeColorPicker(Window& w, const ControlDef& def, int id) {
    return std::make_unique<ColorPicker>(w, def, id);
}

} // namespace platform
