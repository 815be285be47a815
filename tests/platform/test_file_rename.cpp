// FileRename never replaces what is at the new name; PathExists sees exactly
// the name given, whatever is there; FolderEntriesNamedLike finds a name in
// any case.
#include "platform/runtime.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::string at(const std::string& name) {
    return qfdtest::programDir() + "/" + name;
}

void write(const std::string& name, const std::string& text) {
    std::ofstream(at(name), std::ios::binary) << text;
}

std::string read(const std::string& name) {
    std::ifstream in(at(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST(FileRename, MovesAFileToAFreeName) {
    write("a.qfd", "A");
    EXPECT_TRUE(platform::FileRename(at("a.qfd"), at("b.qfd")));
    EXPECT_FALSE(fs::exists(at("a.qfd")));
    EXPECT_EQ(read("b.qfd"), "A");
    EXPECT_FALSE(platform::FileRename(at("missing.qfd"), at("c.qfd")));
    EXPECT_FALSE(fs::exists(at("c.qfd")));
}

TEST(FileRename, NeverReplacesWhatIsThere) {
    write("a.qfd", "A");
    write("b.qfd", "B");
    fs::create_directory(at("folder.qfd"));
    fs::create_symlink(at("nowhere"), at("dangling.qfd"));
    for (const char* taken : {"b.qfd", "folder.qfd", "dangling.qfd", "a.qfd"}) {
        SCOPED_TRACE(taken);
        EXPECT_FALSE(platform::FileRename(at("a.qfd"), at(taken)));
        EXPECT_EQ(read("a.qfd"), "A");
    }
    EXPECT_EQ(read("b.qfd"), "B");
    EXPECT_TRUE(fs::is_directory(at("folder.qfd")));
    EXPECT_TRUE(fs::is_symlink(at("dangling.qfd")));
}

TEST(PathExists, SeesExactlyTheNameGiven) {
    write("a.qfd", "A");
    fs::create_symlink(at("nowhere"), at("dangling.qfd"));
    EXPECT_TRUE(platform::PathExists(at("a.qfd")));
    EXPECT_TRUE(platform::PathExists(at("dangling.qfd")));
    EXPECT_TRUE(platform::PathExists(qfdtest::programDir()));
    for (const char* none : {"*.qfd", "?.qfd", "A.qfd", "a.qf", ""}) {
        SCOPED_TRACE(none);
        EXPECT_FALSE(platform::PathExists(*none ? at(none) : std::string()));
    }
}

TEST(FolderEntriesNamedLike, FindsEveryEntryOfTheNameInAnyCase) {
    fs::create_directories(at("docs/Sub.QFD"));
    for (const char* name : {"docs/Plan.QFD", "docs/plan.qfd", "docs/other.qfd", "docs/Ärger.qfd"})
        write(name, "x");
    fs::create_symlink(at("nowhere"), at("docs/LINK.qfd"));
    const std::string invalid = "docs/\xC4.qfd";
    write(invalid, "x");
    const std::string docs = at("docs");
    struct Case {
        std::string name;
        std::vector<std::string> found;
    } cases[] = {
        {"plan.qfd", {"Plan.QFD", "plan.qfd"}},
        {"PLAN.Qfd", {"Plan.QFD", "plan.qfd"}},
        {"sub.qfd", {"Sub.QFD"}},
        {"link.QFD", {"LINK.qfd"}},
        {"ärger.QFD", {"Ärger.qfd"}},
        {"\xE4.qfd", {}}, // no valid UTF-8: only its ASCII letters in any case
        {"\xC4.QFD", {"\xC4.qfd"}},
        {"\xC4.qfd", {"\xC4.qfd"}},
        {"plan", {}},
        {"*.qfd", {}},
        {"", {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> found = platform::FolderEntriesNamedLike(docs, c.name);
        std::sort(found.begin(), found.end());
        EXPECT_EQ(found, c.found) << c.name;
    }
    EXPECT_TRUE(platform::FolderEntriesNamedLike(at("missing"), "plan.qfd").empty());
    EXPECT_TRUE(platform::FolderEntriesNamedLike("", "plan.qfd").empty());
}

} // namespace
