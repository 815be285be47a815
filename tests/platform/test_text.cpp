// Byte-counting text helpers and the GB18030 conversion under them.
#include "platform/encoding.h"
#include "platform/text.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <thread>
#include <vector>

namespace {

using platform::FromGb;
using platform::ToGb;

// Characters whose second GB18030 byte is an ASCII character: 丂 = 81 40 ('@'),
// 丄 = 81 41 ('A'), 乤 = 81 61 ('a'). 😀 = 94 39 FC 36 contains the digits '9' and '6'.
const std::string kTrailAt = "丂";
// kTrailUpperA and kTrailLowerA differ only in the case of their second byte, so a
// case-insensitive search for one must not find the other.
const std::string kTrailUpperA = "丄";
const std::string kTrailLowerA = "乤";
// kEmoji takes four bytes in GB18030, so it counts as four in lengths and positions but as one in
// character counts.
const std::string kEmoji = "😀";

// Each pair must map both ways, so on these inputs ToGb and FromGb undo each other, including for
// the empty string and a line break kept as is.
TEST(Encoding, ConvertsBothWays) {
    struct Case {
        std::string utf8;
        std::string gb;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {"abc\r\n", "abc\r\n"},
        {"中文", "\xD6\xD0\xCE\xC4"},
        {"质量功能展开(QFD)", "\xD6\xCA\xC1\xBF\xB9\xA6\xC4\xDC\xD5\xB9\xBF\xAA(QFD)"},
        {"　", "\xA1\xA1"},      // ideographic blank
        {"€", "\x80"},           // as code page 936 writes it
        {"亐€", "\x81\x80\x80"}, // 0x80 as a second byte is no euro sign
        {kTrailAt, "\x81\x40"},
        {kEmoji, "\x94\x39\xFC\x36"}, // outside GBK: four-byte form
        {"\U00020000", "\x95\x32\x82\x36"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToGb(c.utf8), c.gb) << c.utf8;
        EXPECT_EQ(FromGb(c.gb), c.utf8) << c.utf8;
    }
}

TEST(Encoding, InvalidInputIsReplacedAndDecodingGoesOn) {
    // EF BF BD is the UTF-8 form of U+FFFD, which FromGb puts in place of each byte it cannot
    // decode.
    const std::string replacement = "\xEF\xBF\xBD";
    // An invalid byte is replaced on its own, and decoding resumes with the next byte.
    EXPECT_EQ(FromGb("a\xFF"
                     "b"),
              "a" + replacement + "b");
    EXPECT_EQ(FromGb("\xD6\xD0\x81"), "中" + replacement); // lead byte cut at the end
    // Only the lead byte 0x81 is replaced; the 0x30 after it does not complete a four-byte form
    // and is read back as the ASCII digit 0.
    EXPECT_EQ(FromGb("\x81\x30z"), replacement + "0z");    // broken four-byte form
    // Decoding accepts this euro as well as 0x80, while ToGb writes 0x80 for it.
    EXPECT_EQ(FromGb("\xA2\xE3"), "€");                    // GB18030's own euro reads too
    // ToGb writes one question mark for a cut UTF-8 sequence and converts what follows.
    EXPECT_EQ(ToGb("a\xC3"
                   "b"),
              "a?b"); // truncated UTF-8 sequence
    // FF and FE are each invalid alone, giving two question marks before 中.
    EXPECT_EQ(ToGb("\xFF\xFE中"), "??\xD6\xD0");
}

// Four threads each round-trip 2000 texts. Each thread counts failures in its own slot, so no two
// threads write the same element, and the counts are read only after every join.
TEST(Encoding, ConvertsOnSeveralThreadsAtOnce) {
    std::vector<std::thread> threads;
    std::vector<int> failures(4, 0);
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([t, &failures] {
            for (int i = 0; i < 2000; ++i) {
                // Each text mixes Chinese, ASCII digits and the four-byte emoji; thread 2 in round
                // 15 converts 线程2😀15.
                const std::string text = "线程" + std::to_string(t) + kEmoji + std::to_string(i);
                if (FromGb(ToGb(text)) != text) ++failures[t];
            }
        });
    }
    for (auto& th : threads) th.join();
    for (int t = 0; t < 4; ++t) EXPECT_EQ(failures[t], 0) << "thread " << t;
}

// Length is the GB18030 byte count: 中文abc is 2 + 2 + 3 = 7, the QFD title is 6 × 2 + 5 = 17, and
// the emoji plus a is 4 + 1 = 5.
TEST(Text, LengthCountsGbBytes) {
    EXPECT_EQ(platform::TextGetLength(""), 0);
    EXPECT_EQ(platform::TextGetLength("abc"), 3);
    EXPECT_EQ(platform::TextGetLength("中文abc"), 7);
    EXPECT_EQ(platform::TextGetLength("质量功能展开(QFD)"), 17);
    EXPECT_EQ(platform::TextGetLength(kEmoji + "a"), 5);
}

// One TextFind case: positions are 1-based byte offsets in the GB18030 form, and expected is -1
// when nothing is found.
struct FindCase {
    std::string text, search;
    int start;
    bool ignoreCase;
    int expected;
};

// googletest calls this to describe a failing parameter instead of dumping its bytes.
void PrintTo(const FindCase& c, std::ostream* os) {
    *os << "\"" << c.search << "\" in \"" << c.text << "\" from " << c.start
        << (c.ignoreCase ? " ignoring case" : "");
}

class TextFindTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(TextFindTest, FindsAtCharacterStarts) {
    const FindCase& c = GetParam();
    EXPECT_EQ(platform::TextFind(c.text, c.search, c.start, c.ignoreCase), c.expected)
        << "'" << c.text << "' / '" << c.search << "' from " << c.start;
}

// In 中文abc the characters take bytes 1-2 and 3-4, so 文 starts at 3 and abc at 5. In 中中 a start of
// 2 falls on the first character's second byte, so the search moves on to 3. After the four-byte
// emoji, the lone 9 is found at 5 and not at 2 inside the emoji.
INSTANTIATE_TEST_SUITE_P(
    Cases, TextFindTest,
    ::testing::Values(FindCase{"中文abc", "abc", 1, false, 5}, FindCase{"中文abc", "文", 1, false, 3},
                      FindCase{"中文abc", "ABC", 1, false, -1}, FindCase{"中文abc", "ABC", 1, true, 5},
                      FindCase{"abcABC", "abc", 2, false, -1}, FindCase{"abcABC", "abc", 2, true, 4},
                      FindCase{"abcabc", "abc", 4, false, 4},
                      FindCase{"abcabc", "abc", 0, false, 1}, // start below 1 counts as 1
                      FindCase{"abc", "c", 4, false, -1},     // start past the end
                      FindCase{"abc", "", 1, false, -1}, FindCase{"", "a", 1, false, -1},
                      FindCase{"中中", "中", 2, false, 3},   // start inside a character: next character
                      FindCase{kTrailAt, "@", 1, false, -1}, // never inside a double-byte character
                      FindCase{kTrailAt + "@", "@", 1, false, 3},
                      FindCase{kTrailUpperA, kTrailLowerA, 1, true, -1}, // second bytes are not case-folded
                      FindCase{kTrailUpperA + "a", "A", 1, true, 3},
                      FindCase{kEmoji + "9", "9", 1, false, 5}, // the digits inside the four-byte form
                      FindCase{"<b>v1.25</b>", "v", 1, false, 4}));

// TextFindLast returns the 1-based byte position of the last match. In C:\docs\house.qfd the
// second backslash is byte 8, and in 中文中文 the second 中 starts at byte 5. For aaa and aa the last
// start is 2, and an empty search, or one that matches only inside characters, gives -1.
TEST(Text, FindLast) {
    EXPECT_EQ(platform::TextFindLast("C:\\docs\\house.qfd", "\\"), 8);
    EXPECT_EQ(platform::TextFindLast("中文中文", "中"), 5);
    EXPECT_EQ(platform::TextFindLast("abc", "x"), -1);
    EXPECT_EQ(platform::TextFindLast("abc", ""), -1);
    EXPECT_EQ(platform::TextFindLast(kTrailAt + kTrailAt, "@"), -1);
    EXPECT_EQ(platform::TextFindLast("aaa", "aa"), 2);
}

TEST(Text, RightLeftMiddleNeverCutACharacter) {
    struct Case {
        const char* what;
        std::string got, expected;
    };
    const std::string t = "中文abc"; // D6 D0 CE C4 61 62 63
    // Right 4 of 中文abc would start on 文's second byte, so only abc comes back, and right 3 of a
    // plus the emoji starts inside the emoji and gives nothing. In ab中文cd, middle 4,4 starts on
    // 中's second byte, moves to 文 at 5 and still ends at byte 7, giving 文c. Middle 1,3 would end
    // on 中's first byte, so it stops at ab.
    const std::vector<Case> cases = {
        {"right 3", platform::TextGetRight(t, 3), "abc"},
        {"right 4 would cut 文", platform::TextGetRight(t, 4), "abc"},
        {"right 5", platform::TextGetRight(t, 5), "文abc"},
        {"right 7", platform::TextGetRight(t, 7), t},
        {"right 100", platform::TextGetRight(t, 100), t},
        {"right 0", platform::TextGetRight(t, 0), ""},
        {"right -1", platform::TextGetRight(t, -1), ""},
        {"right of empty", platform::TextGetRight("", 3), ""},
        {"right of emoji cut", platform::TextGetRight("a" + kEmoji, 3), ""},
        {"middle 3,4", platform::TextGetMiddle("ab中文cd", 3, 4), "中文"},
        {"middle from a second byte", platform::TextGetMiddle("ab中文cd", 4, 4), "文c"},
        {"middle ending in a character", platform::TextGetMiddle("ab中文cd", 1, 3), "ab"},
        {"middle past the end", platform::TextGetMiddle("abc", 2, 10), "bc"},
        {"middle start beyond", platform::TextGetMiddle("abc", 4, 1), ""},
        {"middle version text", platform::TextGetMiddle("<p>v1.25</p>", 4, 4), "v1.2"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

// After the search come the replacement (empty by default), the 1-based start, the most
// replacements to make (-1 for all) and a last flag whose false value ignores case.
TEST(Text, Replace) {
    struct Case {
        const char* what;
        std::string got, expected;
    };
    // After a replacement the scan resumes behind the matched text, so aaa with aa becomes ba. A
    // start of 2 inside 中 moves on to the hyphen at byte 3.
    const std::vector<Case> cases = {
        {"line break marker", platform::TextReplace("a#hhfb#hhfc", "#hhf", "\r\n"), "a\r\nb\r\nc"},
        {"default replacement removes", platform::TextReplace("a-b-c", "-"), "abc"},
        {"max count", platform::TextReplace("a-b-c", "-", "+", 1, 1), "a+b-c"},
        {"start", platform::TextReplace("a-b-c", "-", "+", 3), "a-b+c"},
        {"start inside a character", platform::TextReplace("中-", "-", "+", 2), "中+"},
        {"zero count", platform::TextReplace("a-b", "-", "+", 1, 0), "a-b"},
        {"case-sensitive by default", platform::TextReplace("#HHF", "#hhf", "x"), "#HHF"},
        {"ignoring case", platform::TextReplace("#HHF#hhf", "#hhf", "x", 1, -1, false), "xx"},
        {"Chinese search", platform::TextReplace("重量和成本", "和", "与"), "重量与成本"},
        {"never inside a character", platform::TextReplace(kTrailAt + "@", "@", "#"), kTrailAt + "#"},
        {"empty search", platform::TextReplace("abc", "", "x"), "abc"},
        {"no overlap", platform::TextReplace("aaa", "aa", "b"), "ba"},
        {"emoji kept", platform::TextReplace(kEmoji + "x", "x", "y"), kEmoji + "y"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.got, c.expected) << c.what;
}

// Adjacent separators give an empty field, as does a separator at either end. An empty text gives
// no fields, and an empty separator gives the text whole.
TEST(Text, Split) {
    using V = std::vector<std::string>;
    struct Case {
        std::string text, separator;
        V expected;
    };
    const std::vector<Case> cases = {
        {"Customer Requirements", " ", V{"Customer", "Requirements"}},
        {"a b  c", " ", V{"a", "b", "", "c"}},
        {" a ", " ", V{"", "a", ""}},
        {"abc", " ", V{"abc"}},
        {"", " ", V{}},
        {"abc", "", V{"abc"}},
        {"顾客 需求", " ", V{"顾客", "需求"}},
        {"a#hhfb", "#hhf", V{"a", "b"}},
        {kTrailAt + "@x", "@", V{kTrailAt, "x"}},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::TextSplit(c.text, c.separator), c.expected) << c.text;
}

// Tabs, ASCII blanks and the ideographic blank are trimmed from the chosen side, and a text made
// only of them trims to empty.
TEST(Text, Trim) {
    struct Case {
        std::string text, leading, trailing, both;
    };
    const std::vector<Case> cases = {
        {"  正相关 ", "正相关 ", "  正相关", "正相关"},
        {"\t a b \t", "a b \t", "\t a b", "a b"},
        {"　全角　", "全角　", "　全角", "全角"},
        {" 　 ", "", "", ""},
        {"", "", "", ""},
        {"a\r\n", "a\r\n", "a\r\n", "a\r\n"}, // line breaks are not blanks
    };
    for (const Case& c : cases) {
        EXPECT_EQ(platform::TextTrimLeading(c.text), c.leading) << "[" << c.text << "]";
        EXPECT_EQ(platform::TextTrimTrailing(c.text), c.trailing) << "[" << c.text << "]";
        EXPECT_EQ(platform::TextTrim(c.text), c.both) << "[" << c.text << "]";
    }
}

// TextQuoteShort counts characters, not bytes: up to 40 are kept whole, and a longer text is cut
// to 40 followed by an ellipsis. 39 a plus 中文 is 41 characters, so 文 goes; a four-byte character
// counts as one; and a 3 MiB text (3u << 20 = 3145728 bytes) is cut the same way.
TEST(Text, QuoteShortKeepsFortyCharactersWhole) {
    std::string chinese40;
    for (int i = 0; i < 40; ++i) chinese40 += "值";
    struct Case {
        std::string text, quoted;
    };
    const std::vector<Case> cases = {
        {"", ""},
        {std::string(40, 'a'), std::string(40, 'a')},
        {std::string(41, 'a'), std::string(40, 'a') + "…"},
        {chinese40, chinese40},
        {chinese40 + "x", chinese40 + "…"},
        {std::string(39, 'a') + "中文", std::string(39, 'a') + "中…"},
        {std::string(39, 'a') + "𠀀𠀀", std::string(39, 'a') + "𠀀…"}, // outside GBK: one character
        {std::string(3u << 20, 'A'), std::string(40, 'A') + "…"},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::TextQuoteShort(c.text), c.quoted) << c.text.substr(0, 60);
}

// The second argument sets the count in place of 40, so ab with 1 keeps a and adds the ellipsis.
TEST(Text, QuoteShortKeepsAsManyCharactersAsAsked) {
    std::string chinese1000;
    for (int i = 0; i < 1000; ++i) chinese1000 += "值";
    EXPECT_EQ(platform::TextQuoteShort(chinese1000, 1000), chinese1000);
    EXPECT_EQ(platform::TextQuoteShort(chinese1000 + "x", 1000), chinese1000 + "…");
    EXPECT_EQ(platform::TextQuoteShort("ab", 1), "a…");
}

// TextGetCharCode returns the byte at a 1-based position of the GB18030 form as a signed char. A
// position below 1 or past the end, or an empty text, gives 0.
TEST(Text, CharCodeIsASignedByte) {
    struct Case {
        std::string text;
        int pos, expected;
    };
    const std::vector<Case> cases = {
        {"8.0", 1, '8'},
        {"A", 1, 65},
        {"中", 1, static_cast<signed char>(0xD6)},
        {"中", 2, static_cast<signed char>(0xD0)},
        {"１", 1, static_cast<signed char>(0xA3)},
        {"", 1, 0},
        {"A", 2, 0},
        {"A", 0, 0},
        {"A", -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::TextGetCharCode(c.text, c.pos), c.expected) << c.text << " @" << c.pos;
    // The lead byte of 中 is above 0x7F, so as a signed char it reads as negative.
    EXPECT_LT(platform::TextGetCharCode("中", 1), 0);
}

} // namespace
