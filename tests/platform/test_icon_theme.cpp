// The quick answer to whether the icon themes could give an icon agrees with
// Qt's own lookup: where it says no, Qt finds nothing; where Qt finds an icon,
// it says yes. Themes in a temporary folder: files, inherited themes, shorter
// names cut at a dash, loose files, and GTK icon caches current, out of date
// and damaged.
#include "platform/icon_theme.h"
#include "tests/support/files.h"
#include "tests/support/icon_themes.h"

#include <QDir>
#include <QIcon>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <fcntl.h>
#include <map>
#include <string>
#include <sys/stat.h>
#include <vector>

using platform::IconThemeMayHold;

namespace {

void writePng(const QString& path) {
    ASSERT_TRUE(qfdtest::WriteIconImage(path, Qt::blue));
}

// A GTK icon cache for themeDir: each name with the folders (indexes into
// dirs) that hold it.
void writeCache(const QString& themeDir, const std::vector<std::string>& dirs,
                const std::map<std::string, std::vector<int>>& icons) {
    std::string out(12, '\0');
    auto put16 = [&out](std::size_t at, std::uint32_t v) {
        out[at] = char(v >> 8);
        out[at + 1] = char(v);
    };
    auto put32 = [&out](std::size_t at, std::uint32_t v) {
        for (int i = 0; i < 4; ++i) out[at + i] = char(v >> (24 - 8 * i));
    };
    // Every part starts on four bytes, as the numbers in it must.
    auto grow = [&out](std::size_t n) {
        const std::size_t at = out.size();
        out.resize(at + (n + 3) / 4 * 4, '\0');
        return at;
    };
    auto addText = [&](const std::string& s) {
        const std::size_t at = grow(s.size() + 1);
        out.replace(at, s.size(), s);
        return at;
    };
    auto hash = [](const std::string& s) {
        std::uint32_t h = std::uint32_t(static_cast<signed char>(s[0]));
        for (std::size_t i = 1; i < s.size(); ++i)
            h = (h << 5) - h + std::uint32_t(static_cast<signed char>(s[i]));
        return h;
    };
    const std::uint32_t buckets = 7;
    put16(0, 1);
    const std::size_t hashAt = grow(4 + 4 * buckets);
    put32(4, std::uint32_t(hashAt));
    put32(hashAt, buckets);
    for (std::uint32_t b = 0; b < buckets; ++b) put32(hashAt + 4 + 4 * b, 0xFFFFFFFF);
    for (const auto& [name, where] : icons) {
        const std::size_t entry = grow(12);
        const std::size_t bucketAt = hashAt + 4 + 4 * (hash(name) % buckets);
        // Chain in front of whatever the bucket held.
        put32(entry,
              std::uint32_t((std::uint8_t(out[bucketAt]) << 24) | (std::uint8_t(out[bucketAt + 1]) << 16) |
                            (std::uint8_t(out[bucketAt + 2]) << 8) | std::uint8_t(out[bucketAt + 3])));
        put32(bucketAt, std::uint32_t(entry));
        put32(entry + 4, std::uint32_t(addText(name)));
        const std::size_t images = grow(4 + 8 * where.size());
        put32(entry + 8, std::uint32_t(images));
        put32(images, std::uint32_t(where.size()));
        for (std::size_t i = 0; i < where.size(); ++i) put16(images + 4 + 8 * i, std::uint32_t(where[i]));
    }
    const std::size_t dirList = grow(4 + 4 * dirs.size());
    put32(8, std::uint32_t(dirList));
    put32(dirList, std::uint32_t(dirs.size()));
    for (std::size_t i = 0; i < dirs.size(); ++i) put32(dirList + 4 + 4 * i, std::uint32_t(addText(dirs[i])));
    qfdtest::WriteBytes((themeDir + "/icon-theme.cache").toStdString(), out);
}

// Sets a path's modification time, seconds from now.
void setModified(const QString& path, int secondsFromNow) {
    struct stat st {};
    ASSERT_EQ(::stat(path.toLocal8Bit().constData(), &st), 0);
    timespec times[2] = {st.st_atim, st.st_mtim};
    clock_gettime(CLOCK_REALTIME, &times[1]);
    times[1].tv_sec += secondsFromNow;
    ASSERT_EQ(utimensat(AT_FDCWD, path.toLocal8Bit().constData(), times, 0), 0);
}

class IconTheme : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        root_ = dir_.path() + "/icons";
        QDir().mkpath(root_);
        savedPaths_ = QIcon::themeSearchPaths();
        savedFallbackPaths_ = QIcon::fallbackSearchPaths();
        savedTheme_ = QIcon::themeName();
        QIcon::setThemeSearchPaths({root_});
        QIcon::setFallbackSearchPaths({});
        // The generic platform theme's answers, whatever desktop runs the tests.
        for (const char* name : kDesktopVariables) {
            savedEnvironment_.push_back(qgetenv(name));
            qunsetenv(name);
        }
    }
    void TearDown() override {
        for (std::size_t i = 0; i < std::size(kDesktopVariables); ++i) {
            if (savedEnvironment_[i].isEmpty())
                qunsetenv(kDesktopVariables[i]);
            else
                qputenv(kDesktopVariables[i], savedEnvironment_[i]);
        }
        QIcon::setThemeSearchPaths(savedPaths_);
        QIcon::setFallbackSearchPaths(savedFallbackPaths_);
        QIcon::setThemeName(savedTheme_);
    }
    // Makes Qt and the answer read the themes again (both keep what they read
    // while the search paths stay the same).
    void reread() {
        QIcon::setThemeSearchPaths({root_, dir_.path() + "/none" + QString::number(++generation_)});
    }
    // Each name's answer as expected, and never a no where Qt finds the icon.
    void expectAnswers(const char* situation, const std::vector<std::pair<const char*, bool>>& cases) {
        for (const auto& [name, expected] : cases) {
            const bool mayHold = IconThemeMayHold(QString::fromLatin1(name));
            EXPECT_EQ(mayHold, expected) << situation << ": " << name;
            if (!mayHold) {
                EXPECT_TRUE(QIcon::fromTheme(QString::fromLatin1(name)).isNull())
                    << situation << ": Qt finds " << name;
            }
        }
    }

    QTemporaryDir dir_;
    QString root_;
    QStringList savedPaths_, savedFallbackPaths_;
    QString savedTheme_;
    std::vector<QByteArray> savedEnvironment_;
    int generation_ = 0;
    static constexpr const char* kDesktopVariables[] = {"QT_QPA_PLATFORMTHEME", "XDG_CURRENT_DESKTOP",
                                                        "KDE_FULL_SESSION", "DESKTOP_SESSION"};
};

TEST_F(IconTheme, FilesInTheThemeItsParentsAndLoosePathsAnswerYesAndNothingElse) {
    qfdtest::WriteIconThemeIndex(root_ + "/own", "parent, other");
    writePng(root_ + "/own/16x16/actions/document-save.png");
    writePng(root_ + "/own/16x16/actions/go.png"); // serves go-next and go-previous
    qfdtest::WriteIconThemeIndex(root_ + "/parent", "");
    writePng(root_ + "/parent/scalable/places/folder-open.png");
    writePng(root_ + "/hicolor/48x48/apps/edit-copy.png");
    const QString loose = dir_.path() + "/loose";
    writePng(loose + "/text-x-generic.png");
    QIcon::setThemeName("own");
    expectAnswers("without loose files", {{"document-save", true},
                                          {"go-next", true},
                                          {"go-previous", true},
                                          {"folder-open", true},
                                          {"edit-copy", true},
                                          {"text-x-generic", false},
                                          {"edit-paste", false},
                                          {"document", false}});
    QIcon::setFallbackSearchPaths({loose});
    expectAnswers("with a loose file", {{"text-x-generic", true}, {"edit-paste", false}});
}

TEST_F(IconTheme, ACurrentCacheIsTrustedAsQtTrustsItAnOutOfDateOrDamagedOneIsNot) {
    qfdtest::WriteIconThemeIndex(root_ + "/cached", "");
    writePng(root_ + "/cached/16x16/actions/document-save.png");
    writePng(root_ + "/cached/16x16/actions/go-next.png"); // on disk, not in the cache
    QIcon::setThemeName("cached");

    const QString folder = root_ + "/cached", actions = folder + "/16x16/actions";
    const QString cache = folder + "/icon-theme.cache";
    // The cache written after the folders last changed.
    auto settle = [&] {
        setModified(actions, -20);
        setModified(folder, -20);
        setModified(cache, -10);
        reread();
    };
    writeCache(folder, {"16x16/actions"}, {{"document-save", {0}}, {"edit-cut", {}}});
    settle();
    expectAnswers("a current cache", {{"document-save", true}, {"go-next", false}, {"edit-cut", false}});

    // A folder changed after the cache: the folder is listed instead.
    setModified(actions, -5);
    reread();
    expectAnswers("an out-of-date cache", {{"document-save", true}, {"go-next", true}, {"edit-cut", false}});

    // Unaligned numbers or offsets running off the file: Qt searches the
    // folder as if there were no cache, and so does the answer.
    std::string unaligned = qfdtest::ReadBytes(cache.toStdString());
    unaligned.insert(12, 1, '\0'); // the hash one byte further on
    unaligned[7] = char(unaligned[7] + 1);
    unaligned[11] = char(unaligned[11] + 1);
    qfdtest::WriteBytes(cache.toStdString(), unaligned);
    settle();
    expectAnswers("an unaligned cache", {{"go-next", true}, {"edit-cut", false}});

    qfdtest::WriteBytes(cache.toStdString(), std::string("\0\1\0\0\0\0\0\x40\0\0\0\x0c\0\0\0\0", 16));
    settle();
    expectAnswers("a cache whose hash lies beyond its end", {{"edit-cut", true}});
}

TEST_F(IconTheme, WhatCannotBeReadOrListedLeavesTheAnswerToQt) {
    // An index that is there but no file: its parents cannot be known.
    QDir().mkpath(root_ + "/unreadable/index.theme");
    QIcon::setThemeName("unreadable");
    expectAnswers("an index that cannot be read", {{"edit-paste", true}});

    qfdtest::WriteIconThemeIndex(root_ + "/deep", "");
    QString folder = root_ + "/deep";
    for (int i = 0; i < 16; ++i) folder += "/d";
    QDir().mkpath(folder);
    QIcon::setThemeName("deep");
    expectAnswers("a folder sixteen deep", {{"edit-paste", true}});

    qfdtest::WriteIconThemeIndex(root_ + "/many", "");
    QDir().mkpath(root_ + "/many/16x16/actions");
    for (int i = 0; i < 8100; ++i)
        qfdtest::WriteBytes((root_ + "/many/16x16/actions/i" + QString::number(i) + ".png").toStdString(),
                            "");
    QIcon::setThemeName("many");
    expectAnswers("a folder of over 8000 files", {{"edit-paste", true}});
}

TEST_F(IconTheme, APlatformThemeOfTheDesktopsOwnLeavesTheAnswerToQt) {
    qfdtest::WriteIconThemeIndex(root_ + "/own", "");
    QIcon::setThemeName("own");
    // Which variable, set to what, and whether Qt then looks icons up itself.
    const struct {
        const char* variable;
        const char* value;
        bool generic;
    } cases[] = {
        {"XDG_CURRENT_DESKTOP", "GNOME", true},
        {"XDG_CURRENT_DESKTOP", "X-Cinnamon:XFCE", true},
        {"XDG_CURRENT_DESKTOP", "KDE", false},
        {"XDG_CURRENT_DESKTOP", "ubuntu:GNOME", false}, // Qt asks for an "ubuntu" theme first
        {"XDG_CURRENT_DESKTOP", "Deepin", false},
        {"QT_QPA_PLATFORMTHEME", "somedesktop", false},
        {"KDE_FULL_SESSION", "true", false},
        {"DESKTOP_SESSION", "gnome", true},
        {"DESKTOP_SESSION", "plasma", false},
    };
    expectAnswers("no desktop named", {{"edit-paste", false}});
    for (const auto& c : cases) {
        qputenv(c.variable, c.value);
        reread();
        expectAnswers((std::string(c.variable) + "=" + c.value).c_str(), {{"edit-paste", !c.generic}});
        qunsetenv(c.variable);
    }
}

} // namespace
