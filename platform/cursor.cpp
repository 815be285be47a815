// Mouse pointers given as the bytes of a .cur file.
#include "platform/qt_support.h"

#include <QCursor>
#include <QPixmap>

namespace platform {

bool CursorFromBytes(const std::string& bytes, QCursor* out) {
    // Empty, or the four-byte value 0, means the default pointer.
    if (bytes.size() <= 4 && bytes.find_first_not_of('\0') == std::string::npos) return false;
    QPixmap pix;
    const auto* data = reinterpret_cast<const uchar*>(bytes.data());
    if (!pix.loadFromData(data, static_cast<uint>(bytes.size()), "CUR") &&
        !pix.loadFromData(data, static_cast<uint>(bytes.size())))
        return false;
    *out = QCursor(pix, 0, 0);
    return true;
}

} // namespace platform
