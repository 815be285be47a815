/*
 * Writes icon themes for tests. WriteIconThemeIndex creates the theme folder and an index.theme
 * named after the folder's last path component, declaring one fixed 16-pixel actions directory.
 * WriteIconImage saves a solid-colour 16x16 ARGB image, and QImage picks the file format from the
 * path's suffix.
 */
#include "tests/support/icon_themes.h"

#include "tests/support/files.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>

namespace qfdtest {

void WriteIconThemeIndex(const QString& themeDir, const std::string& inherits) {
    QDir().mkpath(themeDir);
    std::string text = "[Icon Theme]\nName=" + QFileInfo(themeDir).fileName().toStdString() + "\n";
    if (!inherits.empty()) text += "Inherits=" + inherits + "\n";
    text += "Directories=16x16/actions\n\n[16x16/actions]\nSize=16\nType=Fixed\n";
    WriteBytes((themeDir + "/index.theme").toStdString(), text);
}

bool WriteIconImage(const QString& path, const QColor& colour) {
    QDir().mkpath(QFileInfo(path).path());
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(colour);
    return image.save(path);
}

} // namespace qfdtest
