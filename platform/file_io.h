#pragma once
// Whole-file reading and atomic replacement.

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// Replaces the file at path by bytes: writes a temporary file in the same
// folder, flushes it to disk and renames it over path, so the file holds
// either its old or its new content, never part of one. An existing file's
// permissions are kept. On failure the temporary file is removed, the old file
// is untouched and error (when given) says what failed.
bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr);

// The whole file; nullopt when it is missing, unreadable (for example a folder)
// or larger than maxBytes.
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes);

} // namespace platform
