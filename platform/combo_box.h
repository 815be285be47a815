#pragma once
// ComboBox: a drop-down list of items, each with a text and an item data
// number. CurrentIndex is the selected item, -1 for none. Choosing an item
// with the mouse or the keys raises ItemSelected with its index; writing the
// index from code raises nothing.

#include "platform/controls.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class ComboBox : public Control {
public:
    // The definition's props may set backColor, textColor and fontSize.
    ComboBox(Window& w, const ControlDef& def, int id);
    int itemCount() const { return static_cast<int>(items_.size()); }
    // Appends an item (ComboBoxAddItem); returns its index.
    int addItem(const std::string& text, int data = 0);
    void clearItems();
    // Empty text and data 0 out of range.
    std::string itemText(int index) const;
    int itemData(int index) const;
    int currentIndex() const { return currentIndex_; }
    // An index out of range selects nothing (-1).
    void setCurrentIndex(int index);
    Colour backColor() const { return backColor_; }
    void setBackColor(Colour v);
    Colour textColor() const { return textColor_; }
    void setTextColor(Colour v);
    const Font& font() const { return font_; }
    void setFontSize(int points);
    void setFontFace(const std::string& face);
    void renderAll() override;
    void copyFrom(const Control& other) override;
    // Platform-internal: the user chose the item at index.
    void userSelected(int index);

private:
    struct Item {
        std::string text;
        int data = 0;
    };
    void renderItems();
    void renderLook();
    std::vector<Item> items_;
    int currentIndex_ = -1;
    Colour backColor_ = 0xFFFFFF;
    Colour textColor_ = 0;
    Font font_;
    bool rendering_ = false;
};

std::unique_ptr<Control> MakeComboBox(Window& w, const ControlDef& def, int id);

} // namespace platform
