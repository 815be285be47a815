#pragma once
// Icon themes written into a folder for the tests, laid out as installed ones.

#include <QColor>
#include <QString>
#include <string>

namespace qfdtest {
// themeDir/index.theme naming one folder, 16x16/actions, of fixed 16 pixel
// icons, and the given parents (comma-separated; none when empty).
void WriteIconThemeIndex(const QString& themeDir, const std::string& inherits = {});
// A 16 pixel image of one colour at path, its folders made first; false when
// it could not be written.
bool WriteIconImage(const QString& path, const QColor& colour);
} // namespace qfdtest
