// INI reading and writing with the profile-string rules, on GB18030 files:
// values read whole, the writer's size limit, named pipes never waited for.
#include "platform/encoding.h"
#include "platform/ini_file.h"

#include "tests/support/file_opens.h"
#include "tests/support/files.h"
#include "tests/support/test_env.h"

#include <gtest/gtest.h>

#include "tests/support/fifo_watchdog.h"

#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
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
using platform::ToGb;

// Replaces only the first occurrence of from. A missing pattern fails the test through the EXPECT,
// but the unchanged bytes are still returned so the caller's comparison still runs.
std::string Replaced(std::string bytes, const std::string& from, const std::string& to) {
    const std::size_t at = bytes.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) bytes.replace(at, from.size(), to);
    return bytes;
}

// The cases pin these rules: names match case-insensitively after trimming, and blanks and tabs
// around values are trimmed. One matching pair of enclosing quotes, double or single, is removed.
// Lines without '=', or starting with ';' even when indented, hold no key, and the first '='
// splits. The first of duplicate keys and of same-named sections wins, and keys before any header
// are reachable through no section name.
TEST(Ini, ReadFollowsTheProfileRules) {
    const std::string path = "rules.ini";
    // ToGb turns the UTF-8 literal into the GB18030 bytes the file is read in.
    WriteBytes(path, ToGb("orphan=before any section\r\n"
                          "; comment line\r\n"
                          "[Settings]\r\n"
                          "Lan=EN\r\n"
                          "  Theme  =  3  \r\n"
                          "Quoted=\"  spaced  \"\r\n"
                          "Single='8.0'\r\n"
                          "Mismatched=\"abc'\r\n"
                          "OneQuote=\"\r\n"
                          "TwoQuotes=\"\"\r\n"
                          "Inner=a \"b\" c\r\n"
                          "Empty=\r\n"
                          "NoEquals line\r\n"
                          ";Commented=1\r\n"
                          "  ; Indented=2\r\n"
                          "Eq=a=b\r\n"
                          "Dup=first\r\n"
                          "Dup=second\r\n"
                          "[settings]\r\n"
                          "Extra=in the second section of the same name\r\n"
                          "[ Spaced Name ]  trailing\r\n"
                          "Key=spaced section\r\n"
                          "[质量功能展开(QFD)]\r\n"
                          "T1=重量\r\n"
                          "\tC1I\t=\t 8.0\t\r\n"));
    struct Case {
        std::string section, key, expected;
    };
    // Only ASCII letters fold: the Chinese section is found with QFD written as qfd. "Extra" reads
    // empty because it lives in the second, differently cased [settings].
    const std::vector<Case> cases = {
        {"Settings", "Lan", "EN"},
        {"SETTINGS", "lan", "EN"},
        {" Settings ", " Lan ", "EN"},
        {"Settings", "Theme", "3"},
        {"Settings", "Quoted", "  spaced  "},
        {"Settings", "Single", "8.0"},
        {"Settings", "Mismatched", "\"abc'"},
        {"Settings", "OneQuote", "\""},
        {"Settings", "TwoQuotes", ""},
        {"Settings", "Inner", "a \"b\" c"},
        {"Settings", "Empty", ""},
        {"Settings", "NoEquals line", ""},
        {"Settings", ";Commented", ""},
        {"Settings", "Commented", ""},
        {"Settings", "Indented", ""},
        {"Settings", "Eq", "a=b"},
        {"Settings", "Dup", "first"},
        {"Settings", "Extra", ""},
        {"", "orphan", ""},
        {"Spaced Name", "Key", "spaced section"},
        {"质量功能展开(QFD)", "T1", "重量"},
        {"质量功能展开(qfd)", "c1i", "8.0"},
        {"Missing", "Lan", ""},
        {"Settings", "Missing", ""},
    };
    platform::IniReader reader(path);
    ASSERT_TRUE(reader.ok());
    ASSERT_TRUE(reader.exists());
    const std::string bytes = ReadBytes(path);
    // The same bytes parsed from memory must answer as the file does.
    const platform::IniReader fromBytes(platform::IniBytes{bytes});
    EXPECT_TRUE(fromBytes.ok());
    // Each case is checked three ways: the file reader, the in-memory reader and the one-shot
    // IniReadValue.
    for (const Case& c : cases) {
        EXPECT_EQ(reader.read(c.section, c.key), c.expected) << "[" << c.section << "] " << c.key;
        EXPECT_EQ(fromBytes.read(c.section, c.key), c.expected) << "[" << c.section << "] " << c.key;
        EXPECT_EQ(platform::IniReadValue(path, c.section, c.key), c.expected)
            << "[" << c.section << "] " << c.key;
    }
    EXPECT_EQ(platform::IniReadValue("no_such_file.ini", "Settings", "Lan"), "");
    // A missing file is not an error: ok() stays true, and only exists() tells it apart from an
    // empty file.
    platform::IniReader missing("no_such_file.ini");
    EXPECT_TRUE(missing.ok());
    EXPECT_FALSE(missing.exists());
}

// Gives the file a modification time hours back, as a file has that was last
// written long before it is read.
void SetModifiedHoursAgo(const std::string& path, int hours) {
    // Moves the modification time back from now by the given number of hours.
    fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(hours));
}

// A read after any change of the file gives the changed file's value, however
// the change was made, also when the file was read just before.
TEST(Ini, ReadValueSeesEveryChangeOfTheFile) {
    const std::string path = "changed.ini";
    struct Case {
        const char* what;
        std::string before;
        bool settled; // written long before the first read
        std::function<void()> change;
        std::string section, key, valueBefore, valueAfter;
    };
    // The starting text for most cases. k=old has the same length as k=new and k=mid, so size
    // alone does not reveal those rewrites.
    const std::string plain = "[S]\r\nk=old\r\n";
    // The last two cases write through names cased differently from the file. "s"/"K" replaces the
    // first k of [S], so S/k reads new. "s"/"x" adds x to the first [S]; the x in the second [s]
    // is never read, so it reads empty before.
    const std::vector<Case> cases = {
        {"written through the engine", plain, true,
         [&] { ASSERT_TRUE(platform::IniWriteValue(path, "S", "k", "new")); }, "S", "k", "old", "new"},
        {"written through a batch", plain, true,
         [&] {
             platform::IniBatch batch(path);
             batch.write("S", "k", "batch");
             ASSERT_TRUE(batch.commit());
         },
         "S", "k", "old", "batch"},
        {"rewritten in place at once, same size", plain, false, [&] { WriteBytes(path, "[S]\r\nk=new\r\n"); },
         "S", "k", "old", "new"},
        {"rewritten in place at once, same size, twice", plain, false,
         [&] {
             // Reading between the two rewrites means a copy holding "mid" exists when the second
             // same-size rewrite follows.
             WriteBytes(path, "[S]\r\nk=mid\r\n");
             EXPECT_EQ(platform::IniReadValue(path, "S", "k"), "mid");
             WriteBytes(path, "[S]\r\nk=new\r\n");
         },
         "S", "k", "old", "new"},
        {"rewritten in place, another size", plain, true, [&] { WriteBytes(path, "[S]\r\nk=newer\r\n"); },
         "S", "k", "old", "newer"},
        {"rewritten in place, same size, another old time", plain, true,
         [&] {
             WriteBytes(path, "[S]\r\nk=new\r\n");
             // Same size as before, but a modification time two hours back instead of the first
             // read's one hour.
             SetModifiedHoursAgo(path, 2);
         },
         "S", "k", "old", "new"},
        {"replaced by a file of the same size and time", plain, true,
         [&] {
             WriteBytes("replacement.ini", "[S]\r\nk=new\r\n");
             // Copies the old file's modification time, so the replacement matches it in size and
             // time and differs only in content.
             fs::last_write_time("replacement.ini", fs::last_write_time(path));
             // rename swaps in the file as a whole rather than rewriting its bytes.
             fs::rename("replacement.ini", path);
         },
         "S", "k", "old", "new"},
        {"removed", plain, true, [&] { fs::remove(path); }, "S", "k", "old", ""},
        {"removed and made again", plain, true,
         [&] {
             // A removed file reads as empty; here it is made again with the same size.
             fs::remove(path);
             WriteBytes(path, "[S]\r\nk=new\r\n");
         },
         "S", "k", "old", "new"},
        {"the first of repeated keys written", "[S]\r\nk=old\r\nK=second\r\n", true,
         [&] { ASSERT_TRUE(platform::IniWriteValue(path, "s", "K", "new")); }, "S", "k", "old", "new"},
        {"a key added to the first of repeated sections", "[S]\r\nk=old\r\n[s]\r\nx=second\r\n", true,
         [&] { ASSERT_TRUE(platform::IniWriteValue(path, "s", "x", "new")); }, "S", "x", "", "new"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from a fresh file. Settled cases are backdated an hour; the others
        // keep the time they were just written at.
        fs::remove(path);
        WriteBytes(path, c.before);
        if (c.settled) SetModifiedHoursAgo(path, 1);
        // These reads before the change load the old version into any cache.
        EXPECT_EQ(platform::IniReadValue(path, c.section, c.key), c.valueBefore);
        EXPECT_EQ(platform::IniReadValue(path, "S", "k"), "old");
        c.change();
        // Read twice, so that a second read, which could be served from a cache, also gives the
        // new value.
        EXPECT_EQ(platform::IniReadValue(path, c.section, c.key), c.valueAfter);
        EXPECT_EQ(platform::IniReadValue(path, c.section, c.key), c.valueAfter);
    }
}

// Many reads of a file that does not change read it once; a change is read once more.
TEST(Ini, ReadValueReadsAnUnchangedFileOnce) {
    const std::string path = "read_once.ini";
    std::string bytes;
    // 300,000 empty sections, "[0]" to "[299999]", make a file of about three megabytes.
    for (int n = 0; n < 300000; ++n) bytes += "[" + std::to_string(n) + "]\r\n";
    // Two sections follow: [Install], and a second [7] whose k is never read because the first,
    // empty [7] wins.
    bytes += "[Install]\r\nhomePageUrl=http://example.invalid\r\n[7]\r\nk=in the second [7]\r\n";
    WriteBytes(path, bytes);
    // Backdated so that the later rewrite, set two hours back, has a different time.
    SetModifiedHoursAgo(path, 1);
    // FileOpens counts opens of files under the program folder, and reset() zeroes the count taken
    // so far.
    qfdtest::FileOpens opens(qfdtest::programDir());
    opens.reset();
    for (int round = 0; round < 3; ++round) {
        // Twelve reads, of present and missing keys and sections, must open the file only once.
        EXPECT_EQ(platform::IniReadValue(path, "install", "HOMEPAGEURL"), "http://example.invalid");
        EXPECT_EQ(platform::IniReadValue(path, "Install", "missing"), "");
        EXPECT_EQ(platform::IniReadValue(path, "299999", "k"), "");
        EXPECT_EQ(platform::IniReadValue(path, "7", "k"), "");
    }
    EXPECT_EQ(opens.of(path), 1);

    WriteBytes(path, "[Install]\r\nhomePageUrl=http://changed.invalid\r\n");
    // The rewrite changes both size and time, and the three reads that follow cost exactly one
    // more open.
    SetModifiedHoursAgo(path, 2);
    opens.reset();
    for (int round = 0; round < 3; ++round)
        EXPECT_EQ(platform::IniReadValue(path, "Install", "homePageUrl"), "http://changed.invalid");
    EXPECT_EQ(opens.of(path), 1);
}

// A reader that keeps one section reads it as the whole file does: its first
// section of that name, with every rule; other sections read as missing.
TEST(Ini, OneSectionReaderReadsItsSectionAsTheWholeFile) {
    const std::string path = "one_section.ini";
    WriteBytes(path, ToGb("k=before any section\r\n"
                          "[Other]\r\nk=other\r\n"
                          "[ install ]\r\n"
                          "  Home  =  \"quoted\"  \r\n"
                          "k=first\r\nK=second\r\n"
                          ";c=comment\r\n"
                          "名称=值\r\n"
                          "[INSTALL]\r\nlater=in the second section of the name\r\n"
                          "[Install]\r\nk=third\r\n"));
    const platform::IniReader whole(path);
    // Keeps only the first section matching "Install" by the usual rules, here "[ install ]". The
    // later [INSTALL] and [Install] are dropped.
    const platform::IniReader one(path, platform::IniOneSection{"Install"});
    ASSERT_TRUE(one.ok());
    ASSERT_TRUE(one.exists());
    struct Case {
        std::string section, key, expected;
    };
    // "Home" loses its blanks and quotes, "K" matches the first of k and K, and ";c" is a comment.
    // "later" and "Other" lie outside the kept section.
    const std::vector<Case> cases = {
        {"Install", "Home", "quoted"},
        {"install", "k", "first"},
        {" INSTALL ", "K", "first"},
        {"Install", "c", ""},
        {"Install", "名称", "值"},
        {"Install", "later", ""},
        {"Other", "k", ""},
        {"", "k", ""},
        {"Install", "missing", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(one.read(c.section, c.key), c.expected) << "[" << c.section << "] " << c.key;
        // has() agrees with a non-empty value in every case here, since no kept key holds an empty
        // value.
        EXPECT_EQ(one.has(c.section, c.key), !c.expected.empty()) << "[" << c.section << "] " << c.key;
        // Only [Other] differs: the whole-file reader sees it, the one-section reader does not.
        if (c.section != "Other") {
            EXPECT_EQ(whole.read(c.section, c.key), c.expected) << "[" << c.section << "] " << c.key;
        }
    }
    EXPECT_EQ(whole.read("Other", "k"), "other");

    // A missing file is fine for this reader too, while a folder makes ok() false and every read
    // empty.
    const platform::IniReader missing("no_such_file.ini", platform::IniOneSection{"Install"});
    EXPECT_TRUE(missing.ok());
    EXPECT_FALSE(missing.exists());
    fs::create_directory("folder_one.ini");
    const platform::IniReader folder("folder_one.ini", platform::IniOneSection{"Install"});
    EXPECT_FALSE(folder.ok());
    EXPECT_EQ(folder.read("Install", "k"), "");
}

TEST(Ini, AcceptsEveryLineEnd) {
    // The same file in each of the three line ends. As the expected bytes show, writes keep the
    // file's line end on existing lines but end a new key's line with CR LF. The last line without
    // a line end stays that way.
    for (const std::string eol : {"\r\n", "\n", "\r"}) {
        SCOPED_TRACE(eol == "\r\n" ? "CR LF" : eol == "\n" ? "LF" : "CR");
        const std::string path = "line_ends.ini";
        const std::string original = "[A]" + eol + "k1=v1" + eol + "[B]" + eol + "k2=v2";
        WriteBytes(path, original);
        EXPECT_EQ(platform::IniReadValue(path, "A", "k1"), "v1");
        EXPECT_EQ(platform::IniReadValue(path, "B", "k2"), "v2");

        ASSERT_TRUE(platform::IniWriteValue(path, "A", "k1", "x"));
        ASSERT_TRUE(platform::IniWriteValue(path, "A", "k3", "new"));
        EXPECT_EQ(ReadBytes(path), "[A]" + eol + "k1=x" + eol + "k3=new\r\n[B]" + eol + "k2=v2");
    }
    // Line ends mixed in one file still separate every line, including an LF followed by a CR.
    WriteBytes("mixed.ini", "[A]\rk1=v1\n[B]\r\nk2=v2\n\rk3=v3");
    EXPECT_EQ(platform::IniReadValue("mixed.ini", "A", "k1"), "v1");
    EXPECT_EQ(platform::IniReadValue("mixed.ini", "B", "k2"), "v2");
    EXPECT_EQ(platform::IniReadValue("mixed.ini", "B", "k3"), "v3");
}

// A document saved in code page 936 reads as it was written, and a write
// changes only the line of its key.
TEST(Ini, GbkFileRewrittenByteForByteExceptTheChangedLine) {
    // The fixture is a code page 936 document stored byte for byte. It must not be empty, or the
    // later comparisons would prove nothing.
    const std::string original = ReadBytes(qfdtest::fixture("ini/gbk_document.ini"));
    ASSERT_FALSE(original.empty());
    const std::string path = "gbk_document.qfd";
    WriteBytes(path, original);
    const std::string main = "质量功能展开(QFD)";

    platform::IniReader reader(path);
    EXPECT_EQ(reader.read(main, "T1"), "重量");
    EXPECT_EQ(reader.read(main, "T2"), " 成本 ");
    EXPECT_EQ(reader.read(main, "C1I"), "8.0");
    EXPECT_EQ(reader.read(main, "乚键"), "尾字节");
    EXPECT_EQ(reader.read("Table", "Content"), "第一行#hhf第二行");
    EXPECT_EQ(reader.read("qfd6", "QTYT"), "20");

    // The expected file is the original with only the T1 line's bytes changed to the new value's
    // GB bytes.
    ASSERT_TRUE(platform::IniWriteValue(path, main, "T1", "成本和重量"));
    std::string expected = Replaced(original, "T1=\xD6\xD8\xC1\xBF", "T1=" + ToGb("成本和重量"));
    EXPECT_EQ(ReadBytes(path), expected);

    // A new key goes after the last non-blank line of its section.
    ASSERT_TRUE(platform::IniWriteValue(path, "Table", "Content1", "顾客需求"));
    // The match includes the line end, so the new key lands right after that line.
    expected = Replaced(expected, ToGb("#hhf第二行") + "\r\n",
                        ToGb("#hhf第二行") + "\r\nContent1=" + ToGb("顾客需求") + "\r\n");
    EXPECT_EQ(ReadBytes(path), expected);

    // A new section goes at the end of the file.
    ASSERT_TRUE(platform::IniWriteValue(path, "Memo", "Content", "备忘"));
    // The new section is appended with CR LF after the file's last line.
    expected += "[Memo]\r\nContent=" + ToGb("备忘") + "\r\n";
    EXPECT_EQ(ReadBytes(path), expected);
}

// Letters are folded, and a ']' closes a section name, only where they are
// characters of their own: 丄 (81 41) and 乤 (81 61) differ only in the case
// of their second byte.
TEST(Ini, NamesAreNeverFoldedInsideADoubleByteCharacter) {
    const std::string path = "trail_bytes.ini";
    // The tail of the file, the same before and after the write, so the final comparison shows
    // that only [乤]'s k line changed.
    const std::string last = "[乚]\r\nK乚A=trail\r\n[S]乚\r\nk=closed before the trail byte\r\n";
    WriteBytes(path, ToGb("[丄]\r\nk=upper\r\n[乤]\r\nk=lower\r\n" + last));
    // The two section names stay apart even though folding their second bytes would make them one.
    // K still matches k because there it stands as a character of its own.
    EXPECT_EQ(platform::IniReadValue(path, "丄", "K"), "upper");
    EXPECT_EQ(platform::IniReadValue(path, "乤", "k"), "lower");
    EXPECT_EQ(platform::IniReadValue(path, "乚", "k乚a"), "trail"); // 乚 = 81 5D: ']' as second byte
    // The last ']' of a header that is a character of its own closes the name.
    EXPECT_EQ(platform::IniReadValue(path, "S", "k"), "closed before the trail byte");

    // Writing to [乤] must find its own section, not [丄]'s.
    ASSERT_TRUE(platform::IniWriteValue(path, "乤", "k", "changed"));
    EXPECT_EQ(ReadBytes(path), ToGb("[丄]\r\nk=upper\r\n[乤]\r\nk=changed\r\n" + last));
}

TEST(Ini, CharactersOutsideGbkSurvive) {
    const std::string path = "outside_gbk.ini";
    const std::string value = "😀 𠀀 and 中";
    // The emoji and the CJK extension character lie outside GBK, so names and value alike need
    // GB18030's four-byte form.
    ASSERT_TRUE(platform::IniWriteValue(path, "Emoji😀", "Key𠀀", value));
    EXPECT_EQ(platform::IniReadValue(path, "Emoji😀", "Key𠀀"), value);
    const std::string bytes = ReadBytes(path);
    // The value's bytes as GB18030 spells them must appear in the file.
    EXPECT_NE(bytes.find("\x94\x39\xFC\x36 \x95\x32\x82\x36 and \xD6\xD0"), std::string::npos);
    // No character was replaced by a question mark.
    EXPECT_EQ(bytes.find("?"), std::string::npos);
}

// Concatenates n copies of s; the reserve makes it one allocation.
std::string Repeat(const std::string& s, std::size_t n) {
    std::string out;
    out.reserve(s.size() * n);
    for (std::size_t i = 0; i < n; ++i) out += s;
    return out;
}

// Values are read whole, however long: what is written reads back.
TEST(Ini, LongValuesAreReadWhole) {
    struct Case {
        const char* what;
        std::string stored, expected;
    };
    // Lengths just under and at 10,240 bytes, and multibyte values of 12,000 bytes: two bytes per
    // Chinese character, four per emoji in GB18030. The last two store decorated forms that read
    // back trimmed.
    const std::vector<Case> cases = {
        {"10,239 bytes", std::string(10239, 'x'), std::string(10239, 'x')},
        {"10,240 bytes", std::string(10240, 'x'), std::string(10240, 'x')},
        {"6,000 Chinese characters", Repeat("中", 6000), Repeat("中", 6000)},
        {"characters outside GBK", Repeat("😀", 3000), Repeat("😀", 3000)},
        {"enclosing quotes removed", "\"" + std::string(20000, 'q') + "\"", std::string(20000, 'q')},
        {"blanks trimmed", "  " + std::string(20000, 'b') + "  ", std::string(20000, 'b')},
    };
    for (const Case& c : cases) {
        // A key after the long line checks that the line's end was found where it is.
        WriteBytes("long.ini", "[S]\r\nk=" + ToGb(c.stored) + "\r\nnext=after\r\n");
        EXPECT_EQ(platform::IniReadValue("long.ini", "S", "k"), c.expected) << c.what;
        EXPECT_EQ(platform::IniReadValue("long.ini", "S", "next"), "after") << c.what;
        // written.ini is removed so each write makes a new file.
        fs::remove("written.ini");
        // The value as read back, not the stored form, is written and must round-trip.
        ASSERT_TRUE(platform::IniWriteValue("written.ini", "S", "k", c.expected)) << c.what;
        EXPECT_EQ(platform::IniReadValue("written.ini", "S", "k"), c.expected) << c.what;
    }
}

// A value as long as the reader's file limit allows reads back whole; one byte
// more and the file is refused, not cut.
TEST(Ini, ValueAsLongAsTheFileLimitAllows) {
    // 1 MiB. The 9-byte frame leaves 1,048,567 bytes for the value, so the file is exactly at the
    // limit.
    const std::size_t limit = 1u << 20;
    const std::string frame = "[S]\r\nk=\r\n";
    const std::string value(limit - frame.size(), 'v');
    WriteBytes("limit.ini", "[S]\r\nk=" + value + "\r\n");
    ASSERT_EQ(fs::file_size("limit.ini"), limit);
    // The second argument caps the file size the reader accepts.
    platform::IniReader whole("limit.ini", limit);
    ASSERT_TRUE(whole.ok());
    EXPECT_EQ(whole.read("S", "k"), value);

    WriteBytes("over.ini", "[S]\r\nk=" + value + "v\r\n");
    // One byte over the limit: the reader refuses the whole file instead of reading a shortened
    // value.
    platform::IniReader over("over.ini", limit);
    EXPECT_FALSE(over.ok());
    EXPECT_EQ(over.read("S", "k"), "");
}

// A file larger than the pieces it is read in reads the same as its bytes in
// memory and as the writer parses it, wherever a line or its end is cut.
TEST(Ini, LargeFileReadsAlikeWhereverItsPiecesEnd) {
    // The size of the pieces the file is read in, 64 KiB.
    const std::size_t piece = 64 * 1024;
    struct Case {
        const char* what;
        std::string atBorder; // the bytes that straddle the end of the first piece
        std::size_t before;   // how many of them fall before it
    };
    const std::vector<Case> cases = {
        {"CR LF cut between CR and LF", "\r\n", 1},
        {"CR alone as the piece's last byte", "\rx=cr\r\n", 1},
        {"LF as the piece's last byte", "\ny=lf\r\n", 1},
        {"a key line cut", "\r\ncut=a value across\r\n", 8},
        {"a section header cut", "\r\n[Cut Section]\r\nz=1\r\n", 6},
        {"blanks around a name cut", "\r\n  blank  =  trimmed  \r\n", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The 15-byte start ends with ';', opening a comment line that the 'p' fill runs up to the
        // border. For before = 1 the fill is 65,536 - 1 - 15 = 65,520 bytes, which puts the CR at
        // byte 65,535, the last byte of the first piece.
        std::string bytes = "[S]\r\nfirst=1\r\n;";
        bytes += std::string(piece - c.before - bytes.size(), 'p');
        bytes += c.atBorder;
        // Checks that exactly before bytes of atBorder fall ahead of the border.
        ASSERT_EQ(bytes.substr(piece - c.before, c.before), c.atBorder.substr(0, c.before));
        // More lines, in every line end, over a few more pieces, a repeated
        // section and key among them.
        const char* ends[] = {"\r\n", "\n", "\r"};
        // Adds lines until the file is four pieces long. Every 97th line is a header [S0], [S1] or
        // [S2] by n % 3, so each header repeats, and keys k0 to k499 repeat too. The line end
        // rotates through the three kinds.
        for (int n = 0; bytes.size() < 4 * piece; ++n)
            bytes += (n % 97 == 0 ? "[S" + std::to_string(n % 3) + "]"
                                  : "k" + std::to_string(n % 500) + " = v" + std::to_string(n)) +
                     ends[n % 3];
        // The final line has no line end and belongs to whichever header came last.
        bytes += "last=no line end";
        WriteBytes("pieces.ini", bytes);

        const platform::IniReader file("pieces.ini");
        const platform::IniReader memory(platform::IniBytes{bytes});
        // The batch parses the file as the writer does, and its reads serve as the expected values
        // for the file and memory readers.
        platform::IniBatch writer("pieces.ini");
        ASSERT_TRUE(file.ok());
        // The names cover the border lines, repeated sections and keys, case-folded names, a key
        // before any header, and names in no section, such as S3.
        std::vector<std::pair<std::string, std::string>> names = {
            {"S", "first"}, {"S", "x"},     {"S", "y"},    {"S", "cut"},  {"Cut Section", "z"},
            {"S", "blank"}, {"S", "last"},  {"S0", "k1"},  {"S1", "k98"}, {"S2", "k499"},
            {"s2", "K0"},   {"S", "k1"},    {"", "first"}, {"S", "p"},    {"S3", "k1"},
            {"S0", "k499"}, {"S1", "last"}, {"S2", "last"}};
        for (int k = 0; k < 500; k += 7)
            names.push_back({"S" + std::to_string(k % 3), "k" + std::to_string(k)});
        // Counts names that hold a value, so the comparisons cannot all pass on empty reads.
        int found = 0;
        for (const auto& [section, key] : names) {
            const std::string expected = writer.read(section, key);
            found += !expected.empty();
            EXPECT_EQ(file.read(section, key), expected) << "[" << section << "] " << key;
            EXPECT_EQ(memory.read(section, key), expected) << "[" << section << "] " << key;
            EXPECT_EQ(file.has(section, key), writer.has(section, key)) << "[" << section << "] " << key;
        }
        EXPECT_GE(found, 12) << "too few of the names read are in the file";
    }
    // What the cut lines hold, read from the file.
    WriteBytes("pieces.ini", "[S]\r\n;" + std::string(piece - 8, 'p') + "\r\ncut=a value across\r\n");
    EXPECT_EQ(platform::IniReader("pieces.ini").read("S", "cut"), "a value across");
}

TEST(Ini, WritesPlaceLinesAsTheProfileFunctionsDo) {
    struct Case {
        const char* what;
        std::optional<std::string> before;
        std::string section, key, value, after;
    };
    // Each case writes one key into the given text. A missing section is appended at the end, and
    // a new key goes after the last non-blank line of its section. A replaced line becomes
    // key=value with the file's spelling of the key and its line end. Values go in unchanged, line
    // breaks included.
    const std::vector<Case> cases = {
        {"new file", std::nullopt, "S", "k", "v", "[S]\r\nk=v\r\n"},
        {"empty file", "", "S", "k", "v", "[S]\r\nk=v\r\n"},
        {"new key before the blank lines of its section", "[S]\r\na=1\r\n\r\n[T]\r\nb=2\r\n", "S", "c", "3",
         "[S]\r\na=1\r\nc=3\r\n\r\n[T]\r\nb=2\r\n"},
        {"new key in the last section", "[S]\r\n\r\n\r\n", "S", "k", "v", "[S]\r\nk=v\r\n\r\n\r\n"},
        {"last line without a line end", "[S]\r\na=1", "S", "b", "2", "[S]\r\na=1\r\nb=2\r\n"},
        {"header only", "[S]", "S", "k", "v", "[S]\r\nk=v\r\n"},
        {"new section after a last line without end", "[S]\r\na=1", "T", "b", "2",
         "[S]\r\na=1\r\n[T]\r\nb=2\r\n"},
        {"replace keeps the file's spelling and line end", "[S]\n  A = old  \n[T]\n", "s", "a", "new",
         "[S]\nA=new\n[T]\n"},
        {"replace in the first section of that name", "[S]\r\na=1\r\n[s]\r\nb=2\r\n", "S", "b", "3",
         "[S]\r\na=1\r\nb=3\r\n[s]\r\nb=2\r\n"},
        {"replace the first key of that name", "[S]\r\nk=1\r\nk=2\r\n", "S", "K", "3",
         "[S]\r\nk=3\r\nk=2\r\n"},
        {"a comment is a non-blank line", "[S]\r\n; last\r\n", "S", "k", "v", "[S]\r\n; last\r\nk=v\r\n"},
        {"commented key is not replaced", "[S]\r\n;k=1\r\n", "S", "k", "2", "[S]\r\n;k=1\r\nk=2\r\n"},
        {"value written as it is", "[S]\r\n", "S", "k", " \"spaced\" ", "[S]\r\nk= \"spaced\" \r\n"},
        {"no escaping of line breaks", "[S]\r\n", "S", "k", "a\r\nb", "[S]\r\nk=a\r\nb\r\n"},
        {"keys before the first section belong to none", "x=1\r\n", "S", "x", "2", "x=1\r\n[S]\r\nx=2\r\n"},
        {"names trimmed", "[S]\r\nk=1\r\n", " S ", " k ", "2", "[S]\r\nk=2\r\n"},
        {"Chinese names in GB18030", "", "质量功能展开(QFD)", "名称", "值",
         ToGb("[质量功能展开(QFD)]\r\n名称=值\r\n")},
    };
    // Each case starts without the file. A nullopt before leaves it missing; an empty string makes
    // an empty file.
    for (const Case& c : cases) {
        const std::string path = "place.ini";
        fs::remove(path);
        if (c.before) WriteBytes(path, *c.before);
        EXPECT_TRUE(platform::IniWriteValue(path, c.section, c.key, c.value)) << c.what;
        EXPECT_EQ(ReadBytes(path), c.after) << c.what;
    }
}

TEST(Ini, UnwritableTargetsReportFailure) {
    const std::string dir = qfdtest::programDir();
    const std::set<std::string> entriesBefore = FolderEntries(dir);

    // A path under a regular file, so its parent cannot be a folder. Both the one-shot write and a
    // batch commit fail, and the commit also gives a message.
    EXPECT_FALSE(platform::IniWriteValue("/etc/passwd/x.ini", "S", "k", "v"));
    platform::IniBatch underFile("/etc/passwd/x.ini");
    underFile.write("S", "k", "v");
    std::string error;
    EXPECT_FALSE(underFile.commit(&error));
    EXPECT_FALSE(error.empty());

    // A folder in place of the file: it can neither be read nor replaced.
    fs::create_directory("folder.ini");
    // Taken after the folder is made, so any later new entry would be left over from the failed
    // writes.
    const std::set<std::string> withFolder = FolderEntries(dir);
    EXPECT_FALSE(platform::IniWriteValue("folder.ini", "S", "k", "v"));
    platform::IniReader reader("folder.ini");
    // The folder exists but cannot be read as a file.
    EXPECT_TRUE(reader.exists());
    EXPECT_FALSE(reader.ok());
    EXPECT_EQ(reader.read("S", "k"), "");
    platform::IniBatch batch("folder.ini");
    batch.write("S", "k", "v");
    error.clear();
    EXPECT_FALSE(batch.commit(&error));
    EXPECT_FALSE(error.empty());
    // The failed commit leaves the folder in place.
    EXPECT_TRUE(fs::is_directory("folder.ini"));

    // No temporary file is left behind.
    EXPECT_EQ(FolderEntries(dir), withFolder);
    // The folder is the only entry the test added.
    EXPECT_EQ(withFolder.size(), entriesBefore.size() + 1);
}

TEST(Ini, ReaderRefusesFilesOverItsLimit) {
    WriteBytes("big.ini", "[S]\r\nk=" + std::string(200, 'x') + "\r\n");
    const auto size = static_cast<std::size_t>(fs::file_size("big.ini"));
    // A limit one byte below the file's size refuses it; a limit of exactly its size accepts it.
    platform::IniReader refused("big.ini", size - 1);
    EXPECT_FALSE(refused.ok());
    EXPECT_TRUE(refused.exists());
    EXPECT_EQ(refused.read("S", "k"), "");
    platform::IniReader accepted("big.ini", size);
    EXPECT_TRUE(accepted.ok());
    EXPECT_EQ(accepted.read("S", "k"), std::string(200, 'x'));
}

// One key's write, as listed by MixedWrites.
struct Write {
    std::string section, key, value;
};

// Writes that exercise every path of the writer, including those that change
// the file's structure (line breaks in values, keys that read back otherwise).
std::vector<Write> MixedWrites() {
    // These include a value with CR LF that puts an "[Injected]" header line into the file,
    // followed by a write to that section. There is also a key containing '=', written twice, keys
    // shaped like a comment and a header, and repeated keys in another case, such as QFD6/qtyt
    // after Qtyt.
    return {
        {"质量功能展开(QFD)", "T1", "新的名称"},
        {"Settings", "Lan", "EN"},
        {"settings", "LAN", "CN"},
        {"Table", "Content", "a#hhfb"},
        {"Table", "Content2", "第二"},
        {"QFD6", "Qtyt", "8"},
        {"QFD6", "Hg", "17"},
        {"Title", "Content", "line\r\n[Injected]\r\nx=1"},
        {"Injected", "x", "2"},
        {"Settings", "a=b", "eq"},
        {"Settings", "a=b", "eq again"},
        {"Settings", ";c", "comment-like"},
        {"Settings", "[d]", "header-like"},
        {"Settings", "e", "after them"},
        {"Emoji😀", "Key", "😀𠀀"},
        {"Memo", "Content", "\"quoted\""},
        {"质量功能展开(QFD)", "t1", "再次"},
        {"QFD6", "qtyt", "20"},
    };
}

TEST(Ini, BatchGivesTheSameFileAsKeyByKeyWrites) {
    const std::string fixtureBytes = ReadBytes(qfdtest::fixture("ini/gbk_document.ini"));
    // Runs once with no starting file and once from the GBK fixture.
    for (const std::optional<std::string>& start :
         {std::optional<std::string>(), std::optional<std::string>(fixtureBytes)}) {
        SCOPED_TRACE(start ? "existing file" : "new file");
        fs::remove("single.ini");
        fs::remove("batch.ini");
        if (start) {
            WriteBytes("single.ini", *start);
            WriteBytes("batch.ini", *start);
        }
        // The reference: each write as its own IniWriteValue on single.ini.
        for (const Write& w : MixedWrites())
            ASSERT_TRUE(platform::IniWriteValue("single.ini", w.section, w.key, w.value));

        platform::IniBatch batch("batch.ini");
        for (const Write& w : MixedWrites()) batch.write(w.section, w.key, w.value);
        // Pending writes are visible before the commit, and the file is untouched.
        EXPECT_EQ(batch.read("QFD6", "Qtyt"), "20");
        // Whatever the injected header line makes of Injected/x, the batch must agree with the
        // key-by-key file.
        EXPECT_EQ(batch.read("Injected", "x"), platform::IniReadValue("single.ini", "Injected", "x"));
        // Before the commit the batch file is unchanged: still absent when new, still the
        // fixture's bytes otherwise.
        EXPECT_EQ(fs::exists("batch.ini"), start.has_value());
        if (start) {
            EXPECT_EQ(ReadBytes("batch.ini"), *start);
        }

        ASSERT_TRUE(batch.commit());
        // The commit must give the same bytes as the eighteen single writes.
        EXPECT_EQ(ReadBytes("batch.ini"), ReadBytes("single.ini"));
    }
}

TEST(Ini, BatchWithoutWritesChangesNothing) {
    platform::IniBatch batch("never_written.ini");
    EXPECT_EQ(batch.read("S", "k"), "");
    // A commit with nothing pending succeeds and creates no file.
    EXPECT_TRUE(batch.commit());
    EXPECT_FALSE(fs::exists("never_written.ini"));
}

// A whole house in the document's shape: ~750 keys into a new file, then all
// of them rewritten in place in the existing file.
TEST(Ini, BatchWritesAWholeDocument) {
    std::vector<Write> writes;
    const std::string main = "质量功能展开(QFD)";
    for (int k = 1; k <= 20; ++k)
        writes.push_back({main, "T" + std::to_string(k), "技术需求" + std::to_string(k)});
    for (int j = 1; j <= 15; ++j) {
        writes.push_back({main, "C" + std::to_string(j), "顾客需求" + std::to_string(j)});
        for (int k = 1; k <= 20; ++k)
            writes.push_back({main, "C" + std::to_string(j) + "T" + std::to_string(k), "9"});
    }
    for (int m = 1; m <= 190; ++m)
        writes.push_back({main, "CORR" + std::to_string(m), std::to_string(99 + m) + "N"});
    writes.push_back({"Table", "Content", "顾客需求#hhf技术需求"});
    writes.push_back({"QFD6", "Qtyt", "20"});
    writes.push_back({"Title", "Content", "描述"});

    for (int round = 0; round < 2; ++round) {
        // Each round is timed from making the batch to its commit.
        const auto began = std::chrono::steady_clock::now();
        // Round 0 makes house.qfd; round 1 starts from the file round 0 wrote.
        platform::IniBatch batch("house.qfd");
        for (Write& w : writes) {
            // w is a reference, so round 1 appends '+' to the stored values, and the reads below
            // expect the changed ones.
            if (round == 1) w.value += "+";
            batch.write(w.section, w.key, w.value);
        }
        ASSERT_TRUE(batch.commit());
        const auto us =
            std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - began);
        // RecordProperty adds the microseconds to the test's XML report.
        RecordProperty(round == 0 ? "new_file_us" : "existing_file_us", static_cast<int>(us.count()));

        platform::IniReader reader("house.qfd");
        ASSERT_TRUE(reader.ok());
        for (const Write& w : writes) ASSERT_EQ(reader.read(w.section, w.key), w.value) << w.key;
    }
}

// The writer never makes a file larger than its reader takes.
TEST(Ini, BatchRefusesAResultOverItsLimit) {
    // The frame is 9 bytes, so the value makes the file exactly 4,096 bytes, or 4,097 when extra
    // is 1.
    const std::string frame = "[S]\r\nk=\r\n";
    const std::size_t limit = 4096;
    for (std::size_t extra : {0u, 1u}) {
        SCOPED_TRACE(extra ? "one byte over" : "exactly the limit");
        WriteBytes("limited.ini", "[S]\r\nk=old\r\n");
        const std::string original = ReadBytes("limited.ini");
        platform::IniBatch batch("limited.ini", limit);
        batch.write("S", "k", std::string(limit - frame.size() + extra, 'x'));
        // size() gives the size the committed file would have, before any commit.
        EXPECT_EQ(batch.size(), limit + extra);
        std::string error;
        EXPECT_EQ(batch.commit(&error), extra == 0) << error;
        if (extra == 0) {
            EXPECT_EQ(fs::file_size("limited.ini"), limit);
        } else {
            // The refusal names the limit, and the file keeps its earlier bytes.
            EXPECT_NE(error.find("larger than 4096 bytes"), std::string::npos) << error;
            EXPECT_EQ(ReadBytes("limited.ini"), original);
        }
    }
    // A batch that starts from bytes already read does not read the file.
    WriteBytes("ignored.ini", "[S]\r\nold=1\r\n");
    const std::string start = "[T]\r\nkept=2\r\n";
    // IniBytes supplies the starting text, so the file's own [S] old=1 is ignored and lost when
    // the commit writes.
    platform::IniBatch fromBytes("ignored.ini", platform::IniBytes{start});
    fromBytes.write("T", "new", "3");
    ASSERT_TRUE(fromBytes.commit());
    EXPECT_EQ(ReadBytes("ignored.ini"), "[T]\r\nkept=2\r\nnew=3\r\n");
}

using qfdtest::FifoWatchdog;

// A settings file or document that is a named pipe is neither waited for nor
// replaced: reads give the empty text, writes fail, the pipe stays.
TEST(Ini, NamedPipeIsNeitherReadNorReplaced) {
    // Makes config.ini a named pipe in the current folder; mkfifo returns 0 on success.
    ASSERT_EQ(::mkfifo("config.ini", 0644), 0);
    // The watchdog's stop() is expected to return false; a true result is reported as a read that
    // blocked on the pipe.
    FifoWatchdog watchdog;
    EXPECT_EQ(platform::IniReadValue("config.ini", "Settings", "Lan"), "");
    // The pipe exists but is not read, so ok() is false.
    platform::IniReader reader("config.ini");
    EXPECT_TRUE(reader.exists());
    EXPECT_FALSE(reader.ok());
    EXPECT_FALSE(platform::IniWriteValue("config.ini", "Settings", "Lan", "EN"));
    platform::IniBatch batch("config.ini");
    batch.write("Settings", "Lan", "EN");
    std::string error;
    EXPECT_FALSE(batch.commit(&error));
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
    EXPECT_FALSE(watchdog.stop()) << "a read blocked on the pipe";
    struct stat st {};
    // lstat inspects the path itself, so the check sees that the pipe was not replaced by a
    // regular file.
    ASSERT_EQ(::lstat("config.ini", &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

} // namespace
