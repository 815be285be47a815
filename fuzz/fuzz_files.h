#pragma once
// Folders for the files the fuzz targets write their inputs to.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace fuzz {

// A fresh folder, removed when the process exits. It lies in memory (/dev/shm)
// where there is such a file system: the INI writer flushes every file it
// replaces to disk, which would otherwise bound a run at a few inputs a second.
inline std::string MakeTemporaryDirectory(const char* prefix) {
    std::error_code ec;
    const std::filesystem::path base =
        std::filesystem::is_directory("/dev/shm", ec) ? "/dev/shm" : std::filesystem::temp_directory_path();
    std::string tmpl = (base / (std::string(prefix) + ".XXXXXX")).string();
    std::vector<char> buf(tmpl.begin(), tmpl.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) std::abort();
    static std::vector<std::string> made;
    if (made.empty())
        std::atexit([] {
            std::error_code ignored;
            for (const std::string& d : made) std::filesystem::remove_all(d, ignored);
        });
    made.emplace_back(buf.data());
    return made.back();
}

} // namespace fuzz
