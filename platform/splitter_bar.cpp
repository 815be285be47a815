// The SplitterBar kind.
#include "platform/splitter_bar.h"

#include <QPainter>
#include <QWidget>

namespace platform {

namespace {
// Paints the rule only; it lets mouse events pass through to whatever lies under the bar.
class RuleWidget : public QWidget {
public:
    RuleWidget(SplitterBar& b, QWidget* parent) : QWidget(parent), bar_(b) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QColor dark(0x80, 0x80, 0x80), light(0xFF, 0xFF, 0xFF);
        // vertical() compares the control's stored height and width, so a square box gets a
        // horizontal rule; the grey line takes the first column or row and the white line the
        // next.
        if (bar_.vertical()) {
            p.setPen(dark);
            p.drawLine(0, 0, 0, height() - 1);
            p.setPen(light);
            p.drawLine(1, 0, 1, height() - 1);
        } else {
            p.setPen(dark);
            p.drawLine(0, 0, width() - 1, 0);
            p.setPen(light);
            p.drawLine(0, 1, width() - 1, 1);
        }
    }

private:
    SplitterBar& bar_;
};
} // namespace

SplitterBar::SplitterBar(Window& w, const ControlDef& def, int id) : Control(w, def, id) {
    attachWidget(new RuleWidget(*this, hostWidget()));
}

void SplitterBar::renderAll() {
    if (widget_) widget_->update();
}

std::unique_ptr<Control> MakeSplitterBar(Window& w, const ControlDef& def, int id) {
    return std::make_unique<SplitterBar>(w, def, id);
}

} // namespace platform
