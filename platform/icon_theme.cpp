// Which icon names the icon themes could serve, read from the themes' GTK icon
// caches (icon-theme.cache) where they are current, and from a listing of the
// theme folders where not. Qt consults the same caches under the same rule
// (not older than the theme folder and than every folder the cache lists), so
// a name the caches and listings lack is a name Qt's lookup cannot find.
#include "platform/icon_theme.h"

#include "platform/file_io.h"

#include <QDir>
#include <QIcon>
#include <QStringList>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <dirent.h>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <sys/stat.h>
#include <unordered_set>
#include <vector>

namespace platform {
namespace {

// Listing limits, a few milliseconds of listing at most: past them the answer
// is left to Qt's own lookup. Installed themes come with current caches, so a
// listing is for the odd theme folder without one.
constexpr int kMaxDepth = 12;
constexpr long kMaxEntries = 8000;
// The largest index or cache read; a larger one leaves the answer to Qt.
constexpr std::size_t kMaxFileBytes = 64u << 20;

bool modifiedAfter(const struct stat& a, const struct stat& b) {
    if (a.st_mtim.tv_sec != b.st_mtim.tv_sec) return a.st_mtim.tv_sec > b.st_mtim.tv_sec;
    return a.st_mtim.tv_nsec > b.st_mtim.tv_nsec;
}

bool isDirectory(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::string_view trimmed(std::string_view s) {
    const std::size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

// A theme folder's GTK icon cache: big-endian offsets into one file, a hash
// of icon names with the images each has.
class IconCache {
public:
    // Loads dir's cache when it is current: not older than dir and than every
    // folder it lists, to the nanosecond (Qt compares to the millisecond, so a
    // cache current here is current for Qt).
    bool load(const std::string& dir) {
        const std::string path = dir + "/icon-theme.cache";
        struct stat cache {
        }, folder{};
        if (::stat(path.c_str(), &cache) != 0 || ::stat(dir.c_str(), &folder) != 0) return false;
        if (modifiedAfter(folder, cache)) return false;
        std::optional<std::string> bytes = ReadFileBytes(path, kMaxFileBytes);
        if (!bytes) return false;
        data_ = std::move(*bytes);
        std::uint32_t major = 0, dirList = 0, dirCount = 0;
        if (!read16(0, major) || major != 1 || !read32(8, dirList) || !read32(dirList, dirCount))
            return false;
        for (std::uint32_t i = 0; i < dirCount; ++i) {
            std::uint32_t at = 0;
            const char* name = nullptr;
            if (!read32(dirList + 4 + 4 * std::uint64_t(i), at) || !(name = text(at))) return false;
            struct stat sub {};
            if (::stat((dir + "/" + name).c_str(), &sub) == 0 && modifiedAfter(sub, cache)) return false;
        }
        return true;
    }

    // Whether the cache lists an image under this name; empty where the cache
    // is damaged (Qt then searches the folder as if it had no cache).
    std::optional<bool> holds(const std::string& name) const {
        std::uint32_t hashAt = 0, buckets = 0;
        if (!read32(4, hashAt) || !read32(hashAt, buckets) || buckets == 0) return std::nullopt;
        std::uint32_t h = static_cast<std::uint32_t>(static_cast<signed char>(name[0]));
        for (std::size_t i = 1; i < name.size(); ++i)
            h = (h << 5) - h + static_cast<std::uint32_t>(static_cast<signed char>(name[i]));
        std::uint32_t entry = 0;
        if (!read32(hashAt + 4 + 4 * std::uint64_t(h % buckets), entry)) return std::nullopt;
        // A chain can be no longer than the file has entries; a longer one loops.
        for (std::size_t steps = 0; entry > 0 && entry + std::uint64_t(12) <= data_.size(); ++steps) {
            if (steps > data_.size() / 12) return std::nullopt;
            std::uint32_t nameAt = 0, images = 0, count = 0;
            if (!read32(entry + 4, nameAt)) return std::nullopt;
            const char* entryName = text(nameAt);
            if (entryName && name == entryName) {
                if (!read32(entry + 8, images) || !read32(images, count)) return std::nullopt;
                return count > 0;
            }
            if (!read32(entry, entry)) return std::nullopt;
        }
        return false;
    }

private:
    // Qt takes an unaligned number for a damaged cache, and so does this.
    bool read16(std::uint64_t at, std::uint32_t& v) const {
        if (at % 2 != 0 || at + 2 > data_.size()) return false;
        const auto* p = reinterpret_cast<const unsigned char*>(data_.data() + at);
        v = (std::uint32_t(p[0]) << 8) | p[1];
        return true;
    }
    bool read32(std::uint64_t at, std::uint32_t& v) const {
        if (at % 4 != 0 || at + 4 > data_.size()) return false;
        const auto* p = reinterpret_cast<const unsigned char*>(data_.data() + at);
        v = (std::uint32_t(p[0]) << 24) | (std::uint32_t(p[1]) << 16) | (std::uint32_t(p[2]) << 8) | p[3];
        return true;
    }
    // The NUL-terminated text at an offset, or null when it runs off the file.
    const char* text(std::uint64_t at) const {
        if (at >= data_.size() || !std::memchr(data_.data() + at, '\0', data_.size() - at)) return nullptr;
        return data_.data() + at;
    }

    std::string data_;
};

// Whether Qt takes its generic platform theme or the GNOME one, both of
// which look icons up as here. Another desktop may bring a platform theme of
// its own (KDE's, LXQt's, Deepin's) that looks elsewhere: Qt picks the theme by
// the desktop's name, lower-cased, or by QT_QPA_PLATFORMTHEME.
bool genericPlatformTheme() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORMTHEME")) return false;
    static const QStringList gtkDesktops{QStringLiteral("GNOME"), QStringLiteral("X-CINNAMON"),
                                         QStringLiteral("UNITY"), QStringLiteral("MATE"),
                                         QStringLiteral("XFCE"),  QStringLiteral("LXDE")};
    const QString desktops = qEnvironmentVariable("XDG_CURRENT_DESKTOP").toUpper();
    if (!desktops.isEmpty()) {
        for (const QString& d : desktops.split(QLatin1Char(':')))
            if (!gtkDesktops.contains(d)) return false;
        return true;
    }
    // Without a desktop name Qt guesses from older variables.
    const QString session = qEnvironmentVariable("DESKTOP_SESSION");
    return qEnvironmentVariableIsEmpty("KDE_FULL_SESSION") &&
           (session.isEmpty() || session == QLatin1String("gnome") || session == QLatin1String("xfce"));
}

struct Settings {
    QString theme, fallbackTheme;
    QStringList searchPaths, fallbackPaths;
    bool operator==(const Settings&) const = default;
};

Settings currentSettings() {
    return {QIcon::themeName(), QIcon::fallbackThemeName(), QIcon::themeSearchPaths(),
            QIcon::fallbackSearchPaths()};
}

// What the themes hold: the current caches, and the names of the files in
// every folder no current cache speaks for.
class ThemeContents {
public:
    explicit ThemeContents(Settings s) : settings_(std::move(s)) {
        if (!genericPlatformTheme()) {
            certain_ = false;
            return;
        }
        // The theme, the fallback theme, hicolor, and every theme they inherit.
        std::vector<QString> themes{settings_.theme, settings_.fallbackTheme, QStringLiteral("hicolor")};
        std::set<QString> seen;
        for (std::size_t i = 0; i < themes.size() && certain_; ++i) {
            const QString theme = themes[i].trimmed();
            if (theme.isEmpty() || !seen.insert(theme).second) continue;
            for (const QString& root : settings_.searchPaths) {
                const QString folder = QDir(root).path() + QLatin1Char('/') + theme;
                if (root.startsWith(QLatin1Char(':'))) {
                    // Icons among the program's resources: not listed here.
                    if (QDir(folder).exists()) certain_ = false;
                    continue;
                }
                const std::string dir = folder.toStdString();
                if (!isDirectory(dir)) continue;
                readIndex(dir + "/index.theme", themes);
                IconCache cache;
                if (cache.load(dir))
                    caches_.push_back(std::move(cache));
                else
                    list(dir, 0, true);
            }
        }
        // Files standing loose in the search paths and the fallback paths.
        QStringList loose = settings_.searchPaths + settings_.fallbackPaths;
        loose << QStringLiteral("/usr/share/pixmaps");
        for (const QString& root : loose)
            if (!root.startsWith(QLatin1Char(':'))) list(root.toStdString(), 0, false);
    }

    const Settings& settings() const { return settings_; }

    bool mayHold(const QString& name) const {
        if (!certain_) return true;
        std::string candidate = name.toStdString();
        while (!candidate.empty()) {
            if (names_.count(candidate)) return true;
            for (const IconCache& c : caches_) {
                const std::optional<bool> held = c.holds(candidate);
                if (!held || *held) return true;
            }
            const std::size_t dash = candidate.rfind('-');
            if (dash == std::string::npos) break;
            candidate.resize(dash);
        }
        return false;
    }

private:
    // The parents a theme's index names; a folder it names outside the theme
    // folder (absolute, climbing with "..", or escaped), or an index that is
    // there but cannot be read, makes the answer uncertain.
    void readIndex(const std::string& path, std::vector<QString>& themes) {
        FileReadResult index = ReadRegularFile(path, kMaxFileBytes);
        if (index.status == FileReadStatus::Missing) return;
        if (index.status != FileReadStatus::Ok) {
            certain_ = false;
            return;
        }
        const std::string& text = index.bytes;
        std::string_view group;
        std::size_t from = 0;
        while (from < text.size()) {
            std::size_t end = text.find('\n', from);
            if (end == std::string::npos) end = text.size();
            const std::string_view line = trimmed(std::string_view(text).substr(from, end - from));
            from = end + 1;
            if (line.size() > 1 && line.front() == '[' && line.back() == ']') {
                group = line.substr(1, line.size() - 2);
                if (group.empty() || group.front() == '/' || group.find("..") != std::string_view::npos ||
                    group.find_first_of("%\\") != std::string_view::npos)
                    certain_ = false;
                continue;
            }
            if (group != "Icon Theme") continue;
            const std::size_t eq = line.find('=');
            if (eq == std::string_view::npos ||
                !QLatin1String(line.data(), qsizetype(eq))
                     .startsWith(QLatin1String("Inherits"), Qt::CaseInsensitive))
                continue;
            const std::string_view value = line.substr(eq + 1);
            std::size_t at = 0;
            while (at <= value.size()) {
                std::size_t comma = value.find(',', at);
                if (comma == std::string_view::npos) comma = value.size();
                std::string parent(trimmed(value.substr(at, comma - at)));
                parent.erase(std::remove(parent.begin(), parent.end(), '"'), parent.end());
                if (!parent.empty()) themes.push_back(QString::fromStdString(parent));
                at = comma + 1;
            }
        }
    }

    // Adds the file names in dir, without their extensions, and, when deep,
    // those in every folder beneath it.
    void list(const std::string& dir, int depth, bool deep) {
        DIR* d = ::opendir(dir.c_str());
        if (!d) return;
        while (const dirent* e = ::readdir(d)) {
            const char* n = e->d_name;
            if (n[0] == '.' && (n[1] == '\0' || (n[1] == '.' && n[2] == '\0'))) continue;
            if (++entries_ > kMaxEntries) {
                certain_ = false;
                break;
            }
            const std::string path = dir + "/" + n;
            bool folder = e->d_type == DT_DIR;
            if (e->d_type == DT_LNK || e->d_type == DT_UNKNOWN) folder = isDirectory(path);
            const std::string file = n;
            const std::size_t dot = file.rfind('.');
            // A folder under an icon's file name passes Qt's test for the file too.
            names_.insert(dot == std::string::npos || dot == 0 ? file : file.substr(0, dot));
            if (folder) {
                if (!deep) continue;
                if (depth >= kMaxDepth) {
                    certain_ = false;
                    break;
                }
                list(path, depth + 1, true);
                if (!certain_) break;
            }
        }
        ::closedir(d);
    }

    Settings settings_;
    bool certain_ = true;
    long entries_ = 0;
    std::vector<IconCache> caches_;
    std::unordered_set<std::string> names_;
};

} // namespace

bool IconThemeMayHold(const QString& name) {
    static std::optional<ThemeContents> contents;
    Settings now = currentSettings();
    if (!contents || !(contents->settings() == now)) contents.emplace(std::move(now));
    return contents->mayHold(name);
}

} // namespace platform
