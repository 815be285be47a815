#pragma once
// Pure rules behind the Qt dialog host: which buttons and icon a Windows-style
// message box style asks for, and how file-dialog filters and default
// extensions are translated. Kept free of Qt so they can be tested as tables.

#include <string>
#include <vector>

namespace platform {

enum class MessageIcon { None, Stop, Question, Warning, Information };

struct MessageBoxLayout {
    std::vector<int> buttons; // result codes (kIdOk, ...) in display order
    int defaultButton = 0;    // result code of the button Enter presses
    int escapeButton = -1;    // result code Escape / closing gives, -1 = cannot be closed that way
    MessageIcon icon = MessageIcon::None;
};

// style: a MessageStyle value (dialogs.h): its button set (any other value
// shows OK) and its icon.
MessageBoxLayout MessageBoxLayoutForStyle(int style);

// "Desc(*.a)|*.a|Other|*.b;*.c" -> "Desc (*.a);;Other (*.b *.c)".
std::string QtFileFilter(const std::string& windowsFilter);

// Appends "." + extension when the file name part of path has no extension.
std::string WithDefaultExtension(const std::string& path, const std::string& extension);

} // namespace platform
