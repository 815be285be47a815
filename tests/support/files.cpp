/*
 * Whole-file helpers for the tests. ReadBytes copies a file's stream buffer into a string in
 * binary mode, WriteBytes truncates the file and writes the bytes, and FolderEntries collects the
 * bare names of a folder's direct entries into a sorted set.
 */
#include "tests/support/files.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace qfdtest {

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

std::set<std::string> FolderEntries(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

} // namespace qfdtest
