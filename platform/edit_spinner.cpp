// The spinner of an EditBox: two arrow buttons stacked in a column right of
// the box. They press with auto-repeat while held and never take the focus.
#include "platform/edit_spinner.h"

#include "platform/number.h"

#include <QEvent>
#include <QLineEdit>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace platform {

namespace {

// The spinner widget is stored on the line edit under this property name, so SpinnerArrow can
// reach the arrows from the box's widget alone.
constexpr char kSpinnerProperty[] = "qfdSpinner";

// Keeps the arrows beside the box as it moves, resizes, shows, hides or is disabled.
class SpinnerFollower : public QObject {
public:
    // Parented to the edit, so the follower is deleted with it. The spinner is held in a QPointer
    // because it can be deleted while the edit still sends events.
    SpinnerFollower(QLineEdit* edit, QWidget* spinner) : QObject(edit), edit_(edit), spinner_(spinner) {}
    bool eventFilter(QObject*, QEvent* e) override {
        // Once the spinner is gone the filter does nothing. It always returns false, so the edit
        // still handles every event itself.
        if (!spinner_) return false;
        switch (e->type()) {
        case QEvent::Move:
        case QEvent::Resize:
            place();
            break;
        case QEvent::Show:
            place();
            spinner_->show();
            break;
        case QEvent::Hide:
            spinner_->hide();
            break;
        case QEvent::EnabledChange:
            spinner_->setEnabled(edit_->isEnabled());
            break;
        default:
            break;
        }
        return false;
    }
    void place() {
        const QRect r = edit_->geometry();
        // Both geometries are in the parent's coordinates, and QRect::right() is the last pixel
        // column. For an edit at x 10 with width 50, right() is 59 and the arrows start at x 60,
        // 13 pixels wide and as tall as the edit.
        spinner_->setGeometry(r.right() + 1, r.top(), kSpinnerWidth, r.height());
        // Raised so that siblings created later do not cover the arrows.
        spinner_->raise();
    }

private:
    QLineEdit* edit_;
    QPointer<QWidget> spinner_;
};

QToolButton* makeArrow(QWidget* parent, Qt::ArrowType arrow, const char* name) {
    auto* b = new QToolButton(parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setArrowType(arrow);
    // Auto-repeat emits clicked again and again while the button is held, and each emission is one
    // step.
    b->setAutoRepeat(true);
    // With no focus, the keyboard focus stays in the edit while the arrows are clicked.
    b->setFocusPolicy(Qt::NoFocus);
    b->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    return b;
}

} // namespace

void AttachEditBoxSpinner(EditBox& box, QLineEdit* edit) {
    QWidget* parent = edit->parentWidget();
    auto* spinner = new QWidget(parent);
    auto* column = new QVBoxLayout(spinner);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    const ControlRef ref = box.ref();
    for (int direction : {1, -1}) {
        QToolButton* arrow = makeArrow(spinner, direction > 0 ? Qt::UpArrow : Qt::DownArrow,
                                       direction > 0 ? "spinUp" : "spinDown");
        column->addWidget(arrow);
        // The box is looked up from its ref on every click instead of through a pointer captured
        // now. When the lookup yields no EditBox, the click does nothing.
        QObject::connect(arrow, &QToolButton::clicked, arrow, [ref, direction] {
            if (auto* b = dynamic_cast<EditBox*>(ControlFromRef(ref))) b->spinnerPressed(direction);
        });
    }
    auto* follower = new SpinnerFollower(edit, spinner);
    edit->installEventFilter(follower);
    follower->place();
    // Sets the starting visibility, since Show and Hide events only arrive from later changes.
    spinner->setVisible(edit->isVisibleTo(parent));
    // The arrows go with the box's widget.
    QObject::connect(edit, &QObject::destroyed, spinner, &QObject::deleteLater);
    edit->setProperty(kSpinnerProperty, QVariant::fromValue<QObject*>(spinner));
}

QAbstractButton* SpinnerArrow(const EditBox& box, int direction) {
    QWidget* w = box.widget();
    if (!w) return nullptr;
    auto* spinner = qobject_cast<QWidget*>(w->property(kSpinnerProperty).value<QObject*>());
    if (!spinner) return nullptr;
    return spinner->findChild<QToolButton*>(QString::fromLatin1(direction > 0 ? "spinUp" : "spinDown"));
}

void EditBox::spinnerPressed(int direction) {
    // Ignored while the box is disabled, even though the arrows may still be enabled.
    if (disabled()) return;
    if (spinner_ == Spinner::Manual) {
        EventArgs a;
        a.index = direction > 0 ? 1 : -1;
        RaiseControlEvent(*this, Event::SpinnerPressed, a);
        return;
    }
    if (spinner_ != Spinner::Automatic) return;
    // Widened to long long so that stepping up from INT_MAX cannot overflow. For content "5" with
    // range 0..5, up gives 6, which is clamped back to 5. A range with min above max means no
    // bounds, and only the int limits apply.
    long long next = static_cast<long long>(ValueToInteger(content_)) + (direction > 0 ? 1 : -1);
    if (spinMin_ <= spinMax_) next = std::clamp<long long>(next, spinMin_, spinMax_);
    setContent(ValueToText(static_cast<int>(std::clamp<long long>(next, INT_MIN, INT_MAX))));
}

} // namespace platform
