/*
 * Byte-counting text helpers. Each public function that measures, searches or cuts converts its
 * UTF-8 input to GB18030 with ToGb, walks that form one character at a time with GbCharLength so
 * no cut or match starts inside a multi-byte character, and turns any text result back with
 * FromGb. Positions given and returned are 1-based: StartOffset turns them into 0-based byte
 * offsets, and adding 1 turns them back. MatchesAt is the one comparison behind TextFind,
 * TextFindLast, TextReplace and TextSplit. The trim, quote and NUL helpers work on the UTF-8 bytes
 * directly.
 */
#include "platform/text.h"

#include "platform/encoding.h"

#include <cstddef>

namespace platform {
namespace {

// Folds only ASCII A to Z, by adding 32 ('A', 65, becomes 'a', 97). Every other byte passes
// unchanged, including GB lead and trail bytes.
unsigned char Fold(unsigned char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<unsigned char>(c + 32) : c;
}

// Whether search occurs in gb at byte offset pos (a character start). ASCII
// letters are folded only where gb holds a single-byte character, and the match
// must end at the end of a character of gb.
bool MatchesAt(std::string_view gb, std::size_t pos, std::string_view search, bool ignoreCase) {
    // Too few bytes are left for search. Example: gb of 5 bytes, pos 3 and a 3-byte search leave 2
    // < 3, so there is no match.
    if (gb.size() - pos < search.size()) return false;
    std::size_t j = 0;
    while (j < search.size()) {
        // The character length comes from gb, not from search, so the comparison steps along gb's
        // character boundaries.
        const std::size_t len = GbCharLength(gb, pos + j);
        if (len == 1) {
            auto a = static_cast<unsigned char>(gb[pos + j]);
            auto b = static_cast<unsigned char>(search[j]);
            if (ignoreCase ? Fold(a) != Fold(b) : a != b) return false;
        } else {
            // A multi-byte character of gb that runs past the end of search would leave the match
            // ending inside that character, so the match fails.
            if (j + len > search.size()) return false;
            if (gb.compare(pos + j, len, search, j, len) != 0) return false;
        }
        j += len;
    }
    return true;
}

// First character start at or after offset.
std::size_t BoundaryAtOrAfter(std::string_view gb, std::size_t offset) {
    // GB18030 trail bytes can look like lead or ASCII bytes, so a boundary can only be found by
    // stepping forward from the start. An offset inside a character gives the next character
    // start, and the walk stops once it reaches the end of gb.
    std::size_t i = 0;
    while (i < offset && i < gb.size()) i += GbCharLength(gb, i);
    return i;
}

// Last character start at or before offset (offset itself when it is the end).
std::size_t BoundaryAtOrBefore(std::string_view gb, std::size_t offset) {
    std::size_t i = 0;
    while (i < gb.size()) {
        const std::size_t next = i + GbCharLength(gb, i);
        // Stops before the character that would end past offset. Example: characters at 0 (1 byte)
        // and 1 (2 bytes) with offset 2: next is 3 > 2, so 1 is returned. With offset 3 the result
        // is 3.
        if (next > offset) break;
        i = next;
    }
    return i;
}

// Offset of the first match at or after from (a character start), or npos.
std::size_t FindFrom(std::string_view gb, std::string_view search, std::size_t from, bool ignoreCase) {
    if (search.empty()) return std::string_view::npos;
    for (std::size_t i = BoundaryAtOrAfter(gb, from); i < gb.size(); i += GbCharLength(gb, i))
        if (MatchesAt(gb, i, search, ignoreCase)) return i;
    return std::string_view::npos;
}

std::size_t StartOffset(int start) {
    // 0, negative values and 1 all give offset 0. Start 5 gives offset 4.
    return start <= 1 ? 0 : static_cast<std::size_t>(start) - 1;
}

bool IsAsciiBlank(char c) {
    return c == ' ' || c == '\t';
}
constexpr std::string_view kIdeographicBlank = "\xE3\x80\x80"; // U+3000

} // namespace

int TextGetLength(std::string_view text) {
    return static_cast<int>(ToGb(text).size());
}

int TextFind(std::string_view text, std::string_view search, int start, bool ignoreCase) {
    const std::string gb = ToGb(text);
    const std::size_t from = StartOffset(start);
    // A start past the last byte finds nothing, and search is then never converted.
    if (from >= gb.size()) return -1;
    const std::size_t at = FindFrom(gb, ToGb(search), from, ignoreCase);
    return at == std::string_view::npos ? -1 : static_cast<int>(at) + 1;
}

int TextFindLast(std::string_view text, std::string_view search) {
    const std::string gb = ToGb(text);
    const std::string s = ToGb(search);
    if (s.empty()) return -1;
    int last = -1;
    // Every character start is tried and the last hit is kept, so overlapping matches count: in
    // "aaa", "aa" gives position 2.
    for (std::size_t i = 0; i < gb.size(); i += GbCharLength(gb, i))
        if (MatchesAt(gb, i, s, false)) last = static_cast<int>(i) + 1;
    return last;
}

std::string TextGetRight(std::string_view text, int n) {
    if (n <= 0) return {};
    const std::string gb = ToGb(text);
    // When n reaches the GB length, the original UTF-8 is returned without a round trip.
    if (static_cast<std::size_t>(n) >= gb.size()) return std::string(text);
    // The cut is rounded forward to a character start. Example: "ab" followed by one 2-byte
    // character (4 bytes). n=3 starts at offset 1 and gives "b" plus the character. n=1 starts at
    // offset 3, inside the character, moves to 4, and gives an empty text.
    const std::size_t from = BoundaryAtOrAfter(gb, gb.size() - static_cast<std::size_t>(n));
    return FromGb(std::string_view(gb).substr(from));
}

std::string TextGetMiddle(std::string_view text, int start, int n) {
    if (n <= 0) return {};
    const std::string gb = ToGb(text);
    const std::size_t from = StartOffset(start);
    if (from >= gb.size()) return {};
    // limit is one past the last byte wanted, clamped to the end. The remaining size is compared
    // before n is added, so a large n cannot overflow from + n.
    const std::size_t limit =
        gb.size() - from <= static_cast<std::size_t>(n) ? gb.size() : from + static_cast<std::size_t>(n);
    // begin moves forward and end moves backward to character starts, so a character cut at either
    // end is dropped. Example: "a", a 2-byte character, then "b" (4 bytes), start 3, n 2: from 2,
    // limit 4, begin 3, end 4, giving "b".
    const std::size_t begin = BoundaryAtOrAfter(gb, from);
    if (begin >= limit) return {};
    const std::size_t end = BoundaryAtOrBefore(gb, limit);
    if (end <= begin) return {};
    return FromGb(std::string_view(gb).substr(begin, end - begin));
}

std::string TextReplace(std::string_view text, std::string_view search, std::string_view replacement,
                        int start, int maxCount, bool caseSensitive) {
    const std::string gb = ToGb(text);
    const std::string s = ToGb(search);
    // An empty search or a maxCount of 0 returns the input as it is.
    if (s.empty() || maxCount == 0) return std::string(text);
    const std::string r = ToGb(replacement);
    const std::size_t from = StartOffset(start);
    std::string out;
    out.reserve(gb.size());
    std::size_t i = 0;
    int done = 0;
    bool changed = false;
    while (i < gb.size()) {
        // A match is tried only at character starts at or after from, and only while the count
        // allows it. A negative maxCount never runs out.
        if (i >= from && (maxCount < 0 || done < maxCount) && MatchesAt(gb, i, s, !caseSensitive)) {
            out += r;
            // The whole match is skipped, so replacements never overlap and inserted text is never
            // rescanned. In "aaa" with search "aa", one replacement is made and the last "a" is
            // copied.
            i += s.size();
            ++done;
            changed = true;
            continue;
        }
        const std::size_t len = GbCharLength(gb, i);
        out.append(gb, i, len);
        i += len;
    }
    // When nothing changed, the original UTF-8 comes back without a conversion round trip.
    return changed ? FromGb(out) : std::string(text);
}

std::vector<std::string> TextSplit(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    if (text.empty()) return pieces;
    const std::string s = ToGb(separator);
    if (s.empty()) {
        pieces.emplace_back(text);
        return pieces;
    }
    const std::string gb = ToGb(text);
    std::size_t pieceStart = 0;
    std::size_t i = 0;
    while (i < gb.size()) {
        // Separators are matched case-sensitively at character starts and skipped whole, so "a,,b"
        // split at "," gives "a", "" and "b".
        if (MatchesAt(gb, i, s, false)) {
            pieces.push_back(FromGb(std::string_view(gb).substr(pieceStart, i - pieceStart)));
            i += s.size();
            pieceStart = i;
        } else {
            i += GbCharLength(gb, i);
        }
    }
    // The piece after the last separator is always added, and it is empty when the text ends with
    // a separator.
    pieces.push_back(FromGb(std::string_view(gb).substr(pieceStart)));
    return pieces;
}

std::string TextTrimLeading(std::string_view text) {
    for (;;) {
        // Works on the UTF-8 bytes. ASCII blanks and the three-byte U+3000 sequence are removed in
        // any mix until neither is at the front.
        if (!text.empty() && IsAsciiBlank(text.front()))
            text.remove_prefix(1);
        else if (text.substr(0, kIdeographicBlank.size()) == kIdeographicBlank)
            text.remove_prefix(kIdeographicBlank.size());
        else
            break;
    }
    return std::string(text);
}

std::string TextTrimTrailing(std::string_view text) {
    for (;;) {
        if (!text.empty() && IsAsciiBlank(text.back()))
            text.remove_suffix(1);
        else if (text.size() >= kIdeographicBlank.size() &&
                 text.substr(text.size() - kIdeographicBlank.size()) == kIdeographicBlank)
            text.remove_suffix(kIdeographicBlank.size());
        else
            break;
    }
    return std::string(text);
}

std::string TextTrim(std::string_view text) {
    return TextTrimTrailing(TextTrimLeading(text));
}

int TextGetCharCode(std::string_view text, int pos) {
    // Positions below 1, and past the end, give 0.
    if (pos < 1) return 0;
    const std::string gb = ToGb(text);
    if (static_cast<std::size_t>(pos) > gb.size()) return 0;
    // Going through signed char makes bytes 0x80 to 0xFF negative. For example, 0xB0 gives -80.
    return static_cast<signed char>(gb[static_cast<std::size_t>(pos) - 1]);
}

std::string TextQuoteShort(std::string_view text, int characters) {
    // Texts are UTF-8: a character starts at every byte that is no continuation byte.
    int seen = 0;
    // Counts characters by their UTF-8 lead bytes. At the lead byte of character number
    // characters+1, the text before it is kept and "…" is added. Example: characters 2 and "abc"
    // cut at i=2, giving "ab…". With characters 0, any non-empty text gives just "…".
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (seen == characters) return std::string(text.substr(0, i)) + "…";
        ++seen;
    }
    return std::string(text);
}

std::string StripNul(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text)
        if (ch != '\0') out += ch;
    return out;
}

} // namespace platform
