#pragma once
// Choosing from a popup menu as a user does, for tests that open one.

#include <QString>
#include <QTimer>

#include <string>
#include <vector>

namespace qfdtest {

// While it lives, watches for a popup menu to open; the first one it sees it
// reads (its captions, separators left out), triggers the item whose caption
// is wanted (none when empty or absent) and closes.
class PopupChooser {
public:
    explicit PopupChooser(QString wanted);
    // The captions of the popup seen; empty while none has opened.
    const std::vector<std::string>& captions() const { return captions_; }

private:
    QString wanted_;
    QTimer timer_;
    std::vector<std::string> captions_;
};

} // namespace qfdtest
