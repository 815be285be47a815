#include "platform/file_io.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace platform {
namespace {

void SetError(std::string* error, const std::string& what, const std::string& path, int err) {
    if (error) *error = what + " " + path + ": " + std::strerror(err);
}

void SetReason(std::string* error, const std::string& what, const std::string& path, const char* reason) {
    if (error) *error = what + " " + path + ": " + reason;
}

bool WriteAll(int fd, const std::string& bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// The folder part of a path: "." when there is none, "/" for a file in the root.
std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The path with every symbolic link of its last component followed (the
// final target may not exist yet). 0 or the errno of the failure.
int FollowLinks(const std::string& path, std::string& target) {
    target = path;
    for (int hops = 0;; ++hops) {
        struct stat st {};
        if (::lstat(target.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return 0;
        if (hops == 40) return ELOOP;
        char buf[PATH_MAX];
        const ssize_t n = ::readlink(target.c_str(), buf, sizeof buf);
        if (n < 0) return errno;
        if (n == 0) return ENOENT;
        if (static_cast<std::size_t>(n) == sizeof buf) return ENAMETOOLONG;
        const std::string link(buf, static_cast<std::size_t>(n));
        target = link.front() == '/' ? link : FolderOf(target) + "/" + link;
    }
}

// A new file of a short name that no other file has, as mkstemp makes it, but
// created with 0666 so that the umask applies as for any new file.
int CreateTempFile(const std::string& folder, std::string& temp) {
    static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    thread_local std::mt19937_64 random(std::random_device{}() ^ static_cast<unsigned long>(::getpid()));
    std::uniform_int_distribution<std::size_t> pick(0, sizeof letters - 2);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = kTempFilePrefix;
        for (int i = 0; i < 6; ++i) name += letters[pick(random)];
        temp = folder + "/" + name;
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// Makes a rename in folder survive a power cut. Folders whose file system
// cannot flush them (EINVAL) count as flushed.
int FlushFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int err = 0;
    if (::fsync(fd) != 0 && errno != EINVAL) err = errno;
    ::close(fd);
    return err;
}

FileIdentity IdentityOf(const struct stat& st) {
    FileIdentity id;
    id.device = static_cast<std::uint64_t>(st.st_dev);
    id.inode = static_cast<std::uint64_t>(st.st_ino);
    id.size = static_cast<std::uint64_t>(st.st_size);
    id.modifiedNs = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return id;
}

} // namespace

namespace {

// Opens path for reading when a regular file of at most maxBytes is there.
// -1 otherwise, with result's status (and error) saying why; st is the opened
// file's.
int OpenRegularFile(const std::string& path, std::size_t maxBytes, FileReadResult& result, struct stat& st) {
    // O_NONBLOCK: opening a FIFO without a writer, or a device, would block.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR) return -1;
        result.status = FileReadStatus::Unreadable;
        result.error = errno;
        return -1;
    }
    if (::fstat(fd, &st) != 0) {
        result.status = FileReadStatus::Unreadable;
        result.error = errno;
    } else if (!S_ISREG(st.st_mode)) {
        result.status = FileReadStatus::NotRegular;
    } else if (static_cast<std::size_t>(st.st_size) > maxBytes) {
        result.status = FileReadStatus::TooLarge;
    }
    if (result.status != FileReadStatus::Missing) {
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace

FileReadResult ReadRegularFile(const std::string& path, std::size_t maxBytes) {
    FileReadResult result;
    struct stat st {};
    const int fd = OpenRegularFile(path, maxBytes, result, st);
    if (fd < 0) return result;
    std::string& bytes = result.bytes;
    bytes.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    for (;;) {
        if (got == bytes.size()) {
            // The file may have grown since fstat: read on, up to one byte past the limit.
            if (bytes.size() > maxBytes) break;
            bytes.resize(bytes.size() + 4096);
        }
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0) {
            if (errno == EINTR) continue;
            result.status = FileReadStatus::Unreadable;
            result.error = errno;
            result.bytes.clear();
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    if (got > maxBytes) {
        result.status = FileReadStatus::TooLarge;
        result.bytes.clear();
        return result;
    }
    bytes.resize(got);
    result.status = FileReadStatus::Ok;
    result.identity = IdentityOf(st);
    return result;
}

FileReadResult ReadRegularFileInPieces(const std::string& path, std::size_t maxBytes,
                                       const std::function<void(std::string_view)>& consume) {
    FileReadResult result;
    struct stat st {};
    const int fd = OpenRegularFile(path, maxBytes, result, st);
    if (fd < 0) return result;
    std::vector<char> piece(64 * 1024);
    std::size_t total = 0;
    for (;;) {
        const ssize_t n = ::read(fd, piece.data(), piece.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            result.status = FileReadStatus::Unreadable;
            result.error = errno;
            ::close(fd);
            return result;
        }
        if (n == 0) break;
        // The file may have grown since fstat past the limit.
        total += static_cast<std::size_t>(n);
        if (total > maxBytes) {
            result.status = FileReadStatus::TooLarge;
            ::close(fd);
            return result;
        }
        consume(std::string_view(piece.data(), static_cast<std::size_t>(n)));
    }
    ::close(fd);
    result.status = FileReadStatus::Ok;
    result.identity = IdentityOf(st);
    return result;
}

std::optional<FileIdentity> FileIdentityOf(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return IdentityOf(st);
}

std::optional<std::string> ReadFileBytes(const std::string& path, std::size_t maxBytes) {
    FileReadResult r = ReadRegularFile(path, maxBytes);
    if (r.status != FileReadStatus::Ok) return std::nullopt;
    return std::move(r.bytes);
}

bool WriteFileAtomic(const std::string& path, const std::string& bytes, std::string* error) {
    if (path.empty()) {
        SetError(error, "cannot write", path, ENOENT);
        return false;
    }
    std::string target;
    if (const int err = FollowLinks(path, target)) {
        SetError(error, "cannot replace", path, err);
        return false;
    }

    // Everything that refuses the write is checked before anything is written.
    struct stat existing {};
    const bool hadFile = ::lstat(target.c_str(), &existing) == 0;
    if (!hadFile && errno != ENOENT) {
        SetError(error, "cannot replace", path, errno);
        return false;
    }
    if (hadFile) {
        if (S_ISDIR(existing.st_mode)) {
            SetError(error, "cannot replace", path, EISDIR);
            return false;
        }
        if (!S_ISREG(existing.st_mode)) {
            SetReason(error, "cannot replace", path, "it is not a regular file");
            return false;
        }
        // A file without any write bit is read-only for everyone, root included,
        // as a desktop user expects; otherwise the effective user's right counts.
        if ((existing.st_mode & 0222) == 0 || ::faccessat(AT_FDCWD, target.c_str(), W_OK, AT_EACCESS) != 0) {
            SetReason(error, "cannot replace", path, "the file is write-protected");
            return false;
        }
    }

    const std::string folder = FolderOf(target);
    std::string temp;
    const int fd = CreateTempFile(folder, temp);
    if (fd < 0) {
        SetError(error, "cannot create a temporary file for", path, errno);
        return false;
    }
    bool ok = true;
    int err = 0;
    auto check = [&](bool done) {
        if (ok && !done) {
            ok = false;
            err = errno;
        }
    };
    if (hadFile) {
        // Owner first: a change of owner may clear the set-id bits that fchmod then restores.
        check(::fchown(fd, existing.st_uid, existing.st_gid) == 0 || errno == EPERM);
        check(::fchmod(fd, existing.st_mode & 07777) == 0);
    }
    check(WriteAll(fd, bytes));
    check(::fsync(fd) == 0);
    check(::close(fd) == 0);
    if (!ok) {
        ::unlink(temp.c_str());
        SetError(error, "cannot write", path, err);
        return false;
    }
    if (::rename(temp.c_str(), target.c_str()) != 0) {
        err = errno;
        ::unlink(temp.c_str());
        SetError(error, "cannot replace", path, err);
        return false;
    }
    if (const int flushErr = FlushFolder(folder)) {
        SetError(error, "cannot flush the folder of", path, flushErr);
        return false;
    }
    return true;
}

} // namespace platform
