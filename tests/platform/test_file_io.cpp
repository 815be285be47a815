// Whole-file reading (regular files only, never blocking, one read) and the
// atomic replacement (refusals before writing, links, owner and permissions,
// short temporary names, nothing left behind).
#include "platform/file_io.h"

#include "tests/support/files.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include "tests/support/fifo_watchdog.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using qfdtest::FolderEntries;
using qfdtest::ReadBytes;
using qfdtest::WriteBytes;

namespace fs = std::filesystem;
using platform::FileReadStatus;

// Collects the names in dir that begin with platform::kTempFilePrefix (rfind at position 0 tests
// the prefix), so that each write can be checked to leave no temporary file behind. Around it,
// parameterised cases build a regular file, folder, FIFO, device or link at a path relative to the
// working directory, then call ReadRegularFile and ReadFileBytes, or WriteFileAtomic. Each call
// runs inside a FifoWatchdog, whose stop() reports a call that blocked. For writes, the path's
// lstat, contents and the folder's entries are recorded before and after, so a refusal can be
// shown to have changed nothing.
std::vector<std::string> TempFilesIn(const std::string& dir) {
    std::vector<std::string> found;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().rfind(platform::kTempFilePrefix, 0) == 0)
            found.push_back(e.path().filename().string());
    return found;
}

using qfdtest::FifoWatchdog;

// ---- reading ------------------------------------------------------------------

struct ReadCase {
    // Serves as the test-name suffix in the instantiation and as what PrintTo prints.
    const char* name;
    // make runs inside the test body, so files are created when the test runs and not when the
    // cases are built.
    std::function<std::string()> make; // makes what is at the path, returns the path
    // A file exactly maxBytes long is read; one byte more gives TooLarge (3 bytes pass a limit of
    // 3, 4 bytes do not).
    std::size_t maxBytes;
    FileReadStatus status;
    // Compared only for Ok; for any other status both readers must give "" and nullopt
    // respectively.
    std::string bytes; // when Ok
};

// Found by gtest through argument-dependent lookup, so a parameter is printed by its name instead
// of as raw bytes holding a std::function.
void PrintTo(const ReadCase& c, std::ostream* os) {
    *os << c.name;
}

// Returns the path so that make lambdas can chain it, as in Made(...) + "/inner.bin".
std::string Made(const std::string& path, const std::string& bytes) {
    WriteBytes(path, bytes);
    return path;
}

// EXPECT, not ASSERT, because the function returns a value; the path is returned even if mkfifo
// failed.
std::string MadeFifo(const std::string& path) {
    EXPECT_EQ(::mkfifo(path.c_str(), 0644), 0) << std::strerror(errno);
    return path;
}

// The target is stored as given, so a relative target is resolved from the link's own folder.
std::string MadeLink(const std::string& link, const std::string& target) {
    fs::create_symlink(target, link);
    return link;
}

class FileRead : public ::testing::TestWithParam<ReadCase> {};

TEST_P(FileRead, OnlyRegularFilesWithinTheLimitAreRead) {
    const ReadCase& c = GetParam();
    const std::string path = c.make();
    // Started before both reads, so a read that blocks on opening a FIFO is reported instead of
    // hanging silently.
    FifoWatchdog watchdog;
    const platform::FileReadResult r = platform::ReadRegularFile(path, c.maxBytes);
    const std::optional<std::string> bytes = platform::ReadFileBytes(path, c.maxBytes);
    EXPECT_FALSE(watchdog.stop()) << "the read blocked on the FIFO";
    EXPECT_EQ(r.status, c.status);
    if (c.status == FileReadStatus::Ok) {
        EXPECT_EQ(r.bytes, c.bytes);
        EXPECT_EQ(bytes, c.bytes);
    } else {
        EXPECT_EQ(r.bytes, "");
        EXPECT_EQ(bytes, std::nullopt);
    }
}

// Worth noting: a path under a regular file and the empty path both count as Missing, a link is
// followed to what it points to, and a link pointing to itself is Unreadable.
INSTANTIATE_TEST_SUITE_P(
    Paths, FileRead,
    ::testing::Values(
        ReadCase{"Regular", [] { return Made("a.bin", "abc"); }, 100, FileReadStatus::Ok, "abc"},
        ReadCase{"Empty", [] { return Made("e.bin", ""); }, 100, FileReadStatus::Ok, ""},
        ReadCase{"ExactlyTheLimitWithNul", [] { return Made("n.bin", std::string("a\0b", 3)); }, 3,
                 FileReadStatus::Ok, std::string("a\0b", 3)},
        ReadCase{"OneByteOverTheLimit", [] { return Made("o.bin", "abcd"); }, 3, FileReadStatus::TooLarge,
                 ""},
        ReadCase{"Missing", [] { return std::string("missing.bin"); }, 100, FileReadStatus::Missing, ""},
        ReadCase{"UnderAFile", [] { return Made("plain.txt", "x") + "/inner.bin"; }, 100,
                 FileReadStatus::Missing, ""},
        ReadCase{"EmptyPath", [] { return std::string(); }, 100, FileReadStatus::Missing, ""},
        ReadCase{"Folder",
                 [] {
                     // A folder exists but is no regular file, so it is expected to be NotRegular.
                     fs::create_directory("folder.bin");
                     return std::string("folder.bin");
                 },
                 100, FileReadStatus::NotRegular, ""},
        ReadCase{"Fifo", [] { return MadeFifo("pipe.qfd"); }, 100, FileReadStatus::NotRegular, ""},
        ReadCase{"LinkToFifo", [] { return MadeLink("to_pipe.qfd", MadeFifo("pipe2.qfd")); }, 100,
                 FileReadStatus::NotRegular, ""},
        ReadCase{"CharacterDevice", [] { return std::string("/dev/null"); }, 100, FileReadStatus::NotRegular,
                 ""},
        ReadCase{"LinkToFile", [] { return MadeLink("to_a.bin", Made("a2.bin", "linked")); }, 100,
                 FileReadStatus::Ok, "linked"},
        ReadCase{"LinkLoop", [] { return MadeLink("loop.bin", "loop.bin"); }, 100, FileReadStatus::Unreadable,
                 ""}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

// ---- replacing --------------------------------------------------------------------

struct WriteCase {
    const char* name;
    // Makes what is at the path (in the program directory) and returns the path.
    std::function<std::string()> make;
    // Whether WriteFileAtomic is expected to succeed; on a refusal the error must name the path
    // and contain reasonPart.
    bool written;
    const char* reasonPart; // when refused
};

void PrintTo(const WriteCase& c, std::ostream* os) {
    *os << c.name;
}

// The old content is written first, so a refused write can be shown to leave these bytes
// untouched.
std::string WithMode(const std::string& path, unsigned mode) {
    WriteBytes(path, "old content");
    EXPECT_EQ(::chmod(path.c_str(), mode), 0);
    return path;
}

class FileReplace : public ::testing::TestWithParam<WriteCase> {};

// Tests run as root: the write-protected cases rest on the missing write bits.
TEST_P(FileReplace, RefusedBeforeWritingOrReplacedWhole) {
    const WriteCase& c = GetParam();
    const std::string dir = qfdtest::programDir();
    const std::string path = c.make();
    // lstat does not follow links, so a link is recorded as a link. Old bytes are read only for a
    // regular file, because reading a FIFO here would block.
    struct stat before {};
    const bool existed = ::lstat(path.c_str(), &before) == 0;
    const std::string oldBytes = existed && S_ISREG(before.st_mode) ? ReadBytes(path) : "";
    const std::set<std::string> entriesBefore = FolderEntries(dir);

    std::string error;
    FifoWatchdog watchdog;
    const bool ok = platform::WriteFileAtomic(path, "new content", &error);
    EXPECT_FALSE(watchdog.stop()) << "the write blocked on the FIFO";
    EXPECT_EQ(ok, c.written) << error;

    struct stat after {};
    const bool exists = ::lstat(path.c_str(), &after) == 0;
    if (c.written) {
        ASSERT_TRUE(exists);
        EXPECT_EQ(ReadBytes(path), "new content");
        // What was at the path stays what it was: a link stays a link, a file keeps its mode.
        if (existed) {
            // Only the file type bits are compared, so a link stays a link and a regular file
            // stays regular. A regular file also keeps its permission bits (mask 07777).
            EXPECT_EQ(after.st_mode & S_IFMT, before.st_mode & S_IFMT);
            if (S_ISREG(before.st_mode)) {
                EXPECT_EQ(after.st_mode & 07777, before.st_mode & 07777);
            }
        }
    } else {
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_NE(error.find(c.reasonPart), std::string::npos) << error;
        EXPECT_EQ(exists, existed);
        if (existed) {
            // The same mode and inode show that the object at the path was neither replaced nor
            // changed.
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_ino, before.st_ino);
            if (S_ISREG(before.st_mode)) {
                EXPECT_EQ(ReadBytes(path), oldBytes);
            }
        }
    }
    // No temporary file is left, and a write adds at most the file it created.
    EXPECT_EQ(TempFilesIn(dir), std::vector<std::string>());
    // A successful write may add one entry: its canonical target, if that lies directly in dir.
    // new.qfd adds "new.qfd", the dangling link adds "created_by_write.qfd", and LinkToFile adds
    // nothing new because real.qfd is already there. When canonical fails, ec is set and nothing
    // is added.
    std::set<std::string> expected = entriesBefore;
    std::error_code ec;
    const fs::path written = fs::canonical(path, ec);
    if (c.written && !ec && written.parent_path() == fs::canonical(dir)) expected.insert(written.filename());
    EXPECT_EQ(FolderEntries(dir), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Targets, FileReplace,
    ::testing::Values(
        WriteCase{"NewFile", [] { return std::string("new.qfd"); }, true, ""},
        WriteCase{"KeepsMode0640", [] { return WithMode("m0640.qfd", 0640); }, true, ""},
        WriteCase{"WriteOnly0200", [] { return WithMode("m0200.qfd", 0200); }, true, ""},
        WriteCase{"ReadOnly0444", [] { return WithMode("m0444.qfd", 0444); }, false, "write-protected"},
        WriteCase{"NoWriteBit0555", [] { return WithMode("m0555.qfd", 0555); }, false, "write-protected"},
        WriteCase{"NoBitsAtAll", [] { return WithMode("m0000.qfd", 0); }, false, "write-protected"},
        WriteCase{"Folder",
                  [] {
                      // The expected text is the system's message for writing to a directory.
                      fs::create_directory("folder.qfd");
                      return std::string("folder.qfd");
                  },
                  false, "Is a directory"},
        WriteCase{"Fifo", [] { return MadeFifo("pipe.qfd"); }, false, "not a regular file"},
        WriteCase{"UnderAFile", [] { return Made("plain.txt", "x") + "/doc.qfd"; }, false, "Not a directory"},
        WriteCase{"LinkToFile", [] { return MadeLink("link.qfd", Made("real.qfd", "old")); }, true, ""},
        WriteCase{"LinkToReadOnlyFile", [] { return MadeLink("ro_link.qfd", WithMode("ro_real.qfd", 0444)); },
                  false, "write-protected"},
        WriteCase{"LinkToFifo", [] { return MadeLink("fifo_link.qfd", MadeFifo("pipe3.qfd")); }, false,
                  "not a regular file"},
        WriteCase{"DanglingLink", [] { return MadeLink("dangling.qfd", "created_by_write.qfd"); }, true, ""},
        WriteCase{"LinkLoop", [] { return MadeLink("loop.qfd", "loop.qfd"); }, false, "Too many levels"},
        // 81 characters of three UTF-8 bytes: 247 bytes, a legal name that
        // leaves no room for a suffix.
        WriteCase{"LongestNames",
                  [] {
                      // 81 × 3 = 243 bytes, plus 4 for ".qfd", gives 247. The write is expected to
                      // succeed, so its temporary name must not be the full name with something
                      // appended.
                      std::string name;
                      for (int i = 0; i < 81; ++i) name += "质";
                      return name + ".qfd";
                  },
                  true, ""}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST(FileReplace, LinksAreFollowedToTheirTargetInItsFolder) {
    // chain.qfd → docs/relative.qfd → real/house.qfd, the last step relative to docs, so the write
    // has to resolve each link from its own folder.
    fs::create_directories("docs/real");
    WriteBytes("docs/real/house.qfd", "old");
    fs::create_symlink("real/house.qfd", "docs/relative.qfd"); // relative to the link's folder
    fs::create_symlink("docs/relative.qfd", "chain.qfd");      // a link to a link
    ASSERT_TRUE(platform::WriteFileAtomic("chain.qfd", "through two links"));
    EXPECT_EQ(ReadBytes("docs/real/house.qfd"), "through two links");
    // Both links survive as links, so the content went to the final target and did not replace
    // either link.
    EXPECT_TRUE(fs::is_symlink("chain.qfd"));
    EXPECT_TRUE(fs::is_symlink("docs/relative.qfd"));
    // No temporary file is left in the folder of a link or in the folder of the target.
    EXPECT_EQ(TempFilesIn("docs"), std::vector<std::string>());
    EXPECT_EQ(TempFilesIn("docs/real"), std::vector<std::string>());
}

TEST(FileReplace, OwnerAndGroupAreKept) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root may give a file to another owner";
    WriteBytes("owned.qfd", "old");
    // The file is handed to uid and gid 65534 so that keeping the owner differs from giving the
    // file to the writing root user.
    ASSERT_EQ(::chown("owned.qfd", 65534, 65534), 0);
    ASSERT_TRUE(platform::WriteFileAtomic("owned.qfd", "new"));
    struct stat st {};
    ASSERT_EQ(::stat("owned.qfd", &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
}

// Switches the effective user for its lifetime (root only).
class EffectiveUser {
public:
    // setegid comes before seteuid because, once the effective uid is no longer root, changing the
    // group is no longer permitted. The same number serves as uid and gid.
    explicit EffectiveUser(uid_t uid) : ok_(::setegid(uid) == 0 && ::seteuid(uid) == 0) {}
    ~EffectiveUser() {
        // Root's uid is restored first, because only then may the group be set back. Any failure
        // aborts rather than let later tests run as another user.
        if (::seteuid(0) != 0 || ::setegid(0) != 0) std::abort();
    }
    EffectiveUser(const EffectiveUser&) = delete;
    EffectiveUser& operator=(const EffectiveUser&) = delete;
    bool ok() const { return ok_; }

private:
    bool ok_;
};

// A file with write bits that the effective user may still not write: its
// owner's right counts, not the folder's.
TEST(FileReplace, FileTheUserMayNotWriteIsRefused) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs root to act as another user";
    // A folder everyone may write, outside the private program directory.
    std::string tmpl = (fs::temp_directory_path() / "qfdshared.XXXXXX").string();
    ASSERT_NE(::mkdtemp(tmpl.data()), nullptr);
    const std::string dir = tmpl;
    ASSERT_EQ(::chmod(dir.c_str(), 0777), 0);
    const std::string foreign = dir + "/root_owned.qfd", own = dir + "/nobody_owned.qfd";
    WriteBytes(foreign, "root's");
    // The root-owned file keeps a write bit only for its owner, so user 65534 may write the folder
    // but not this file.
    ASSERT_EQ(::chmod(foreign.c_str(), 0644), 0);
    WriteBytes(own, "nobody's");
    ASSERT_EQ(::chown(own.c_str(), 65534, 65534), 0);
    bool switched = false, foreignWritten = false, ownWritten = false;
    std::string error;
    {
        EffectiveUser nobody(65534);
        switched = nobody.ok();
        if (switched) {
            foreignWritten = platform::WriteFileAtomic(foreign, "replaced", &error);
            ownWritten = platform::WriteFileAtomic(own, "replaced");
        }
    }
    // The folder is removed before skipping, because GTEST_SKIP returns from the test at once.
    if (!switched) {
        fs::remove_all(dir);
        GTEST_SKIP() << "cannot switch the effective user here";
    }
    EXPECT_FALSE(foreignWritten);
    EXPECT_NE(error.find("write-protected"), std::string::npos) << error;
    EXPECT_EQ(ReadBytes(foreign), "root's");
    // The file owned by the switched user in the same folder is replaced, so the refusal comes
    // from the file's owner and not from the folder.
    EXPECT_TRUE(ownWritten);
    EXPECT_EQ(ReadBytes(own), "replaced");
    EXPECT_EQ(TempFilesIn(dir), std::vector<std::string>());
    fs::remove_all(dir);
}

} // namespace
