// GroupBox: drawn as Windows draws it, an etched frame whose top edge runs
// through the middle of the caption, the caption on the group's own ground.
#include "platform/group_box.h"

#include "platform/def_props.h"
#include "platform/qt_support.h"

#include <QFontMetrics>
#include <QPainter>
#include <QWidget>

namespace platform {

namespace {

class GroupWidget : public QWidget {
public:
    GroupWidget(GroupBox& g, QWidget* parent) : QWidget(parent), group_(g) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor ground = group_.backColor() == kSystemColour ? palette().color(QPalette::Window)
                                                                  : ToQColor(group_.backColor());
        p.fillRect(rect(), ground);
        const QFont font = MakeQFont(group_.font());
        const QFontMetrics fm(font);
        const int top = fm.height() / 2;
        // Etched: a dark line with a light one inside it.
        const QRect frame(0, top, width() - 2, height() - top - 2);
        p.setPen(QColor(160, 160, 160));
        p.drawRect(frame);
        p.setPen(QColor(255, 255, 255));
        p.drawRect(frame.translated(1, 1));
        if (group_.caption().empty()) return;
        const QString text = QDisplay(group_.caption());
        const int textWidth = fm.horizontalAdvance(text);
        const QRect textRect(8, 0, std::min(textWidth + 4, std::max(0, width() - 10)), fm.height());
        p.fillRect(textRect, ground);
        p.setFont(font);
        p.setPen(ToQColor(group_.textColor()));
        p.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                   QStringLiteral(" ") + text);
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
    renderAll();
}
void GroupBox::setFontFace(const std::string& face) {
    font_.face = face;
    renderAll();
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
        backColor_ = o->backColor_;
        textColor_ = o->textColor_;
        font_ = o->font_;
    }
}

std::unique_ptr<Control> MakeGroupBox(Window& w, const ControlDef& def, int id) {
    return std::make_unique<GroupBox>(w, def, id);
}

} // namespace platform
