#pragma once
// Whole-file reading and atomic replacement.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// What ReadRegularFile found at a path.
enum class FileReadStatus {
    Ok,         // bytes holds the whole file
    Missing,    // nothing at the path (or a part of it is no folder)
    NotRegular, // a folder, FIFO, device or socket: never read
    TooLarge,   // more than the limit, also when it grew past it while being read
    Unreadable, // it could not be opened or read; error holds the errno
};

// What tells one state of a file from another without reading it: a file
// replaced (another inode), resized or written (another modification time)
// has another identity.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0; // modification time, nanoseconds since the epoch
    bool operator==(const FileIdentity&) const = default;
};

struct FileReadResult {
    FileReadStatus status = FileReadStatus::Missing;
    std::string bytes;
    int error = 0;
    FileIdentity identity; // of the descriptor read, when status is Ok
};

// Reads a whole file through one descriptor. The path is opened without
// blocking (so a FIFO or a device there never hangs the program), the opened
// file is checked with fstat to be a regular file of at most maxBytes, and the
// bytes returned are exactly those read from it.
FileReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes);

// Reads a file as ReadRegularFile does, but hands its bytes to consume piece by
// piece as they are read (result.bytes stays empty), so that a large file is
// never held whole in memory. Pieces already handed over before a failure
// (a read error, the file growing past maxBytes) are to be discarded.
FileReadResult ReadRegularFileInPieces(const std::string& path, std::size_t maxBytes,
                                       const std::function<void(std::string_view)>& consume);

// The identity of the file at path (symbolic links followed); nullopt when
// nothing is there or it cannot be examined.
std::optional<FileIdentity> FileIdentityOf(const std::string& path);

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
