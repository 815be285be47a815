#pragma once
// Text helpers that count in bytes. Texts are UTF-8 in memory, but lengths
// and positions are those of the text's GB18030 form, as they are in the
// files: positions start at 1, a Chinese character counts 2 bytes (a character
// outside GBK 4), and no helper ever cuts a character in half.

#include <string>
#include <string_view>
#include <vector>

namespace platform {

// Length in bytes; 0 for the empty text.
int TextGetLength(std::string_view text);

// Position of the first occurrence of search that begins at or after start,
// or -1. Only character starts are tried: a match never begins on the second
// byte of a double-byte character. ignoreCase folds ASCII letters only. An
// empty search is never found. A start below 1 counts as 1.
int TextFind(std::string_view text, std::string_view search, int start = 1, bool ignoreCase = false);

// Position of the last occurrence of search (case-sensitive), or -1.
int TextFindLast(std::string_view text, std::string_view search);

// The last n bytes (whole text when n >= length, empty when n <= 0). When the
// n-th byte from the end is inside a character, that character is left out,
// so the result has at most n bytes.
std::string TextGetRight(std::string_view text, int n);

// The n bytes from position start. A character cut at either end is left out.
std::string TextGetMiddle(std::string_view text, int start, int n);

// Replaces occurrences of search that begin at or after start, at most
// maxCount of them (negative: all), and returns the whole text. Case-insensitive
// matching folds ASCII letters only. An empty search changes nothing.
std::string TextReplace(std::string_view text, std::string_view search, std::string_view replacement = {},
                        int start = 1, int maxCount = -1, bool caseSensitive = true);

// Splits at every occurrence of separator. Consecutive separators give empty
// pieces, and a separator at either end an empty first or last piece. The
// empty text gives no pieces; an empty separator gives the whole text as one piece.
std::vector<std::string> TextSplit(std::string_view text, std::string_view separator);

// Remove blanks at the start, the end or both: ASCII space and tab and the
// full-width blank U+3000.
std::string TextTrimLeading(std::string_view text);
std::string TextTrimTrailing(std::string_view text);
std::string TextTrim(std::string_view text);

// The byte at position pos as a signed value (-128..127): a GBK lead byte is
// negative; 0 for the empty text or a position outside it.
int TextGetCharCode(std::string_view text, int pos);

// A value from a file as a message quotes it: whole when it has at most
// characters characters, else its first characters characters followed by
// "…". Characters are counted as such (a Chinese character is one), and only
// the part quoted is looked at.
inline constexpr int kQuoteCharacters = 40;
std::string TextQuoteShort(std::string_view text, int characters = kQuoteCharacters);

// The text without its NUL characters, which no text of the program may hold
// (the document file could not be read back).
std::string StripNul(std::string_view text);

} // namespace platform
