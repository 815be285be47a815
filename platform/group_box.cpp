// GroupBox: drawn as Windows draws it, an etched frame whose top edge runs
// through the middle of the caption, the caption on the group's own ground.
#include "platform/group_box.h"

#include "platform/def_props.h"
#include "platform/qt_support.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

#include <algorithm>
#include <limits>

namespace platform {

namespace {

// The caption over the frame's top edge: from 8 pixels in, after a blank, up to
// the frame's right edge; a caption wider than that is cut with an ellipsis.
// Its box is as tall as the font's line, or, once fitted, no taller than the
// room above the controls the group holds under it, which would paint over it.
struct CaptionLayout {
    QFont font;
    QRect box; // erased behind the caption; the frame's top edge runs through its middle
    FittedText fitted;
    bool clear; // no held control reaches into the box, and the box holds the letters' height
};

// The top of the highest control the group holds under the columns from left
// to right; INT_MAX when none is.
int heldTopUnder(const GroupBox& g, int left, int right) {
    int top = std::numeric_limits<int>::max();
    for (const Control* c : g.children())
        if (c->visible() && c->left() < right && c->left() + c->width() > left) top = std::min(top, c->top());
    return top;
}

CaptionLayout layOutCaption(const GroupBox& g, int width) {
    Font shown = g.font();
    shown.size = g.shownFontSize();
    const QFont font = MakeQFont(shown);
    const QFontMetrics fm(font);
    const int blank = fm.horizontalAdvance(QLatin1Char(' '));
    const int room = std::max(0, width - 10);
    FittedText fitted = FitText(font, QSize(std::max(0, room - blank), fm.height()), QDisplay(g.caption()));
    const int boxWidth = std::min(fm.horizontalAdvance(fitted.text) + 4, room);
    const int held = heldTopUnder(g, 8, 8 + boxWidth);
    const int height = g.captionAboveHeld() ? std::min(fm.height(), std::max(0, held)) : fm.height();
    // The letters take the font's pixel size; the rest of the line is spacing.
    const bool clear = height <= held && height >= QFontInfo(font).pixelSize();
    return {font, QRect(8, 0, boxWidth, height), fitted, clear};
}

class GroupWidget : public QWidget {
public:
    GroupWidget(GroupBox& g, QWidget* parent) : QWidget(parent), group_(g) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor ground = group_.backColor() == kSystemColour ? palette().color(QPalette::Window)
                                                                  : ToQColor(group_.backColor());
        p.fillRect(rect(), ground);
        const CaptionLayout caption = layOutCaption(group_, width());
        const int top = caption.box.height() / 2;
        // Etched: a dark line with a light one inside it.
        const QRect frame(0, top, width() - 2, height() - top - 2);
        p.setPen(QColor(160, 160, 160));
        p.drawRect(frame);
        p.setPen(QColor(255, 255, 255));
        p.drawRect(frame.translated(1, 1));
        if (group_.caption().empty()) return;
        p.fillRect(caption.box, ground);
        p.setFont(caption.font);
        p.setPen(ToQColor(group_.textColor()));
        p.drawText(caption.box, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QStringLiteral(" ") + caption.fitted.text);
    }

private:
    GroupBox& group_;
};

} // namespace

GroupBox::GroupBox(Window& w, const ControlDef& def, int id) : Control(w, def, id) {
    caption_ = def.text;
    backColor_ = defprops::colour(def, "backColor", kSystemColour);
    textColor_ = defprops::colour(def, "textColor", 0);
    font_.size = defprops::integer(def, "fontSize", 9);
    attachWidget(new GroupWidget(*this, hostWidget()));
}

void GroupBox::setCaption(const std::string& v) {
    caption_ = v;
    renderAll();
}
void GroupBox::setBackColor(Colour v) {
    backColor_ = v;
    renderAll();
}
void GroupBox::setTextColor(Colour v) {
    textColor_ = v;
    renderAll();
}
void GroupBox::setFontSize(int points) {
    font_.size = points;
    shownSize_ = 0;
    renderAll();
}
void GroupBox::setFontFace(const std::string& face) {
    font_.face = face;
    renderAll();
}

bool GroupBox::captionShownWhole() const {
    const CaptionLayout caption = layOutCaption(*this, width_);
    return caption.fitted.whole && caption.clear;
}
std::string GroupBox::shownCaption() const {
    return S(layOutCaption(*this, width_).fitted.text);
}
bool GroupBox::shrinkFontToFit(int smallestPoints) {
    const auto asGiven = [this] {
        const CaptionLayout caption = layOutCaption(*this, width_);
        return caption.fitted.whole && caption.clear && caption.fitted.text == QDisplay(caption_);
    };
    // First the room above the held controls at the group's own size (not
    // the size an earlier caption was fitted to), then smaller sizes.
    captionAboveHeld_ = true;
    shownSize_ = font_.size;
    while (shownSize_ > smallestPoints && !asGiven()) --shownSize_;
    renderAll();
    return asGiven();
}

std::vector<Control*> GroupBox::children() const {
    std::vector<Control*> held;
    for (const auto& c : window_.controls()) {
        if (c.get() == this || !widget_) continue;
        // A widget still to be made will be made in its parent's.
        if (c->widgetPending() ? c->parentName() == name_
                               : c->widget() && c->widget()->parentWidget() == widget_)
            held.push_back(c.get());
    }
    return held;
}

void GroupBox::renderAll() {
    if (widget_) widget_->update();
}

void GroupBox::copyFrom(const Control& other) {
    Control::copyFrom(other);
    if (auto* o = dynamic_cast<const GroupBox*>(&other)) {
        caption_ = o->caption_;
        captionAboveHeld_ = o->captionAboveHeld_;
        shownSize_ = o->shownSize_;
        backColor_ = o->backColor_;
        textColor_ = o->textColor_;
        font_ = o->font_;
    }
}

std::unique_ptr<Control> MakeGroupBox(Window& w, const ControlDef& def, int id) {
    return std::make_unique<GroupBox>(w, def, id);
}

} // namespace platform
