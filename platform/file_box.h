#pragma once
// FileBox: the list of the files of one folder whose names match a pattern.
// Writing the folder or the pattern reads the folder again (also when the
// text is the same), which is how the list is refreshed; the selection is then
// empty. Only regular files are listed (links to them too), sorted by name.
// A double click on an item raises ItemDoubleClicked with its index; a right
// press raises RightButtonDown after it has selected the item under the
// pointer; GotFocus is raised as for every control.

#include "platform/controls.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {

class FileBox : public Control {
public:
    // The definition's props may set the pattern ("pattern") and fontSize.
    FileBox(Window& w, const ControlDef& def, int id);
    // Directory (property 8): the folder listed.
    const std::string& directory() const { return directory_; }
    void setDirectory(const std::string& folder);
    // Pattern (property 11): "*" and "?" wildcards, several separated by ";";
    // names are matched without regard to case, as the Windows file functions
    // match them ("*.qfd" lists "a.QFD"), and listed as they are written.
    const std::string& pattern() const { return pattern_; }
    void setPattern(const std::string& pattern);
    // SelectedFile (property 9): the selected file's name without its folder;
    // empty when nothing is selected.
    std::string selectedFile() const;
    int selectedIndex() const { return selected_; }
    // An index out of range selects nothing.
    void setSelectedIndex(int index);
    int itemCount() const { return static_cast<int>(names_.size()); }
    std::string item(int index) const; // empty out of range
    const Font& font() const { return font_; }
    void setFontFace(const std::string& face);
    void setFontSize(int points);
    void renderAll() override;

    // Platform-internal: the user selected or double-clicked an item, or right-pressed.
    void userSelected(int index);
    void userDoubleClicked(int index);
    void userRightPressed(int x, int y, int keyState);

private:
    void reread();
    void renderItems();
    std::string directory_;
    std::string pattern_ = "*.*";
    std::vector<std::string> names_;
    int selected_ = -1;
    Font font_;
    bool rendering_ = false;
};

std::unique_ptr<Control> MakeFileBox(Window& w, const ControlDef& def, int id);

} // namespace platform
