#pragma once
// Reading and writing whole files as the tests' own tools, beside the code
// under test.

#include <set>
#include <string>

namespace qfdtest {
// The file's bytes; empty when it cannot be read.
std::string ReadBytes(const std::string& path);
// Replaces (or creates) the file with bytes.
void WriteBytes(const std::string& path, const std::string& bytes);
// The names in a folder.
std::set<std::string> FolderEntries(const std::string& dir);
} // namespace qfdtest
