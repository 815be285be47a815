#pragma once
// Whole-file reading and atomic replacement.

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

// What ReadRegularFile found at a path.
enum class FileReadStatus {
    Ok,         // bytes holds the whole file
    Missing,    // nothing at the path (or a part of it is no folder)
    NotRegular, // a folder, FIFO, device or socket: never read
    TooLarge,   // more than the limit, also when it grew past it while being read
    Unreadable, // it could not be opened or read; error holds the errno
};

struct FileReadResult {
    FileReadStatus status = FileReadStatus::Missing;
    std::string bytes;
    int error = 0;
};

// Reads a whole file through one descriptor. The path is opened without
// blocking (so a FIFO or a device there never hangs the program), the opened
// file is checked with fstat to be a regular file of at most maxBytes, and the
// bytes returned are exactly those read from it.
FileReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes);

// The whole file; nullopt when it is missing, no regular file, unreadable or
// larger than maxBytes.
std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes);

// Names of the temporary files WriteFileAtomic creates beside its target:
// this prefix and six random letters or digits.
inline constexpr char kTempFilePrefix[] = ".qfd-";

// Replaces the file at path by bytes: writes a temporary file in the same
// folder, flushes it to disk, renames it over path and flushes the folder, so
// the file holds either its old or its new content, never part of one, also
// after a power cut. A symbolic link at path is followed: its target is
// replaced and the link stays. An existing file keeps its permission bits and,
// where the process may set them, its owner and group.
// Refused before anything is written: a target that is no regular file (a
// folder, FIFO, device), and a write-protected one, that is a file without any
// write bit (also for root) or one the effective user may not write.
// On failure the temporary file is removed, the old file is untouched and
// error (when given) says what failed; a failure to flush the folder comes
// after the rename, when the new content is already in place.
bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr);

} // namespace platform
