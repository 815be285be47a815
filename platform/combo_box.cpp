// ComboBox over a non-editable QComboBox; the model keeps the items and the
// selection, the widget is rebuilt from it.
#include "platform/combo_box.h"

#include "platform/def_props.h"
#include "platform/qt_support.h"

#include <QAbstractItemView>
#include <QComboBox>

namespace platform {

ComboBox::ComboBox(Window& w, const ControlDef& def, int id) : Control(w, def, id) {
    // Without props the box is white with black 9-point text.
    backColor_ = defprops::colour(def, "backColor", 0xFFFFFF);
    textColor_ = defprops::colour(def, "textColor", 0);
    font_.size = defprops::integer(def, "fontSize", 9);
    auto* box = new QComboBox(hostWidget());
    // Not editable, so the user can only pick one of the listed items.
    box->setEditable(false);
    // activated: chosen by the user only, also when the chosen item was already selected.
    QObject::connect(box, &QComboBox::activated, box, [this](int index) {
        // Any activation arriving while renderItems rewrites the widget is ignored, so rebuilding
        // never looks like a user choice.
        if (!rendering_) userSelected(index);
    });
    attachWidget(box);
}

// The new item goes last and its index is returned, 2 for a third item; the selection stays where
// it was. Because the counts then differ, renderItems clears and refills the whole widget list.
int ComboBox::addItem(const std::string& text, int data) {
    items_.push_back({text, data});
    renderItems();
    return itemCount() - 1;
}

void ComboBox::clearItems() {
    items_.clear();
    // Clearing also drops the selection, so currentIndex reads -1 afterwards.
    currentIndex_ = -1;
    renderItems();
}

std::string ComboBox::itemText(int index) const {
    // Out-of-range reads give an empty text or 0 instead of failing.
    if (index < 0 || index >= itemCount()) return {};
    return items_[static_cast<std::size_t>(index)].text;
}

int ComboBox::itemData(int index) const {
    if (index < 0 || index >= itemCount()) return 0;
    return items_[static_cast<std::size_t>(index)].data;
}

void ComboBox::setCurrentIndex(int index) {
    // An out-of-range index selects nothing rather than being clamped: with 5 items, 5 gives -1.
    // No ItemSelected event is raised from code.
    currentIndex_ = index >= 0 && index < itemCount() ? index : -1;
    renderItems();
}

void ComboBox::setBackColor(Colour v) {
    backColor_ = v;
    renderLook();
}
void ComboBox::setTextColor(Colour v) {
    textColor_ = v;
    renderLook();
}
void ComboBox::setFontSize(int points) {
    font_.size = points;
    renderLook();
}
void ComboBox::setFontFace(const std::string& face) {
    font_.face = face;
    renderLook();
}

void ComboBox::renderItems() {
    // Without a combo widget the model still changes and nothing is drawn.
    auto* box = dynamic_cast<QComboBox*>(widget_);
    if (!box) return;
    rendering_ = true;
    // When the counts match, items are rewritten in place rather than cleared and refilled.
    if (box->count() != itemCount()) {
        box->clear();
        for (const Item& it : items_) box->addItem(Q(it.text), it.data);
    } else {
        for (int i = 0; i < itemCount(); ++i) {
            box->setItemText(i, Q(items_[static_cast<std::size_t>(i)].text));
            box->setItemData(i, items_[static_cast<std::size_t>(i)].data);
        }
    }
    // An index of -1 clears the widget's selection as well.
    box->setCurrentIndex(currentIndex_);
    rendering_ = false;
}

void ComboBox::renderLook() {
    auto* box = dynamic_cast<QComboBox*>(widget_);
    if (!box) return;
    QPalette p = box->palette();
    const QColor back = ToQColor(backColor_), text = ToQColor(textColor_);
    // Back and text colours go into both the field and button roles, and the popup list gets the
    // same palette, so field and list look alike.
    p.setColor(QPalette::Base, back);
    p.setColor(QPalette::Button, back);
    p.setColor(QPalette::Text, text);
    p.setColor(QPalette::ButtonText, text);
    box->setPalette(p);
    box->view()->setPalette(p);
    box->setFont(MakeQFont(font_.face, font_.size));
}

void ComboBox::renderAll() {
    renderItems();
    renderLook();
}

void ComboBox::copyFrom(const Control& other) {
    Control::copyFrom(other);
    if (auto* o = dynamic_cast<const ComboBox*>(&other)) {
        // Only the model is copied; the widget shows it once it is rendered.
        items_ = o->items_;
        currentIndex_ = o->currentIndex_;
        backColor_ = o->backColor_;
        textColor_ = o->textColor_;
        font_ = o->font_;
    }
}

void ComboBox::userSelected(int index) {
    // The index comes from the widget; one outside the items is stored and reported as -1.
    // Choosing the item that is already selected raises ItemSelected again.
    currentIndex_ = index >= 0 && index < itemCount() ? index : -1;
    EventArgs a;
    a.index = currentIndex_;
    RaiseControlEvent(*this, Event::ItemSelected, a);
}

std::unique_ptr<Control> MakeComboBox(Window& w, const ControlDef& def, int id) {
    return std::make_unique<ComboBox>(w, def, id);
}

} // namespace platform
