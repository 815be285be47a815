#pragma once
// Conversion between the UTF-8 texts held in memory and the GB18030 bytes of
// files. GB18030 reads every GBK (code page 936) file the same and writes a
// text of GBK characters byte for byte as GBK would, while characters outside
// GBK survive in its four-byte forms.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// UTF-8 -> GB18030. Invalid UTF-8 bytes become '?'. The euro sign is written
// as the single byte 0x80, as code page 936 writes it (FromGb reads it back).
std::string ToGb(std::string_view utf8);

// GB18030 -> UTF-8, also reading the code page 936 euro sign 0x80. Bytes that
// form no character become U+FFFD; decoding goes on after them.
std::string FromGb(std::string_view gb);

// GbCharLength for a byte of 0x81 or more, which may lead a multi-byte character.
std::size_t GbLeadCharLength(std::string_view gb, std::size_t pos);

// Length in bytes of the GB18030 character that starts at gb[pos] (1, 2 or 4).
// A byte that starts no valid character counts as one byte, so walking a text
// with this function always makes progress and never splits a valid character.
// Single-byte characters, most of any file's bytes, are told without a call.
inline std::size_t GbCharLength(std::string_view gb, std::size_t pos) {
    return static_cast<unsigned char>(gb[pos]) < 0x81 ? 1 : GbLeadCharLength(gb, pos);
}

// True when every byte is below 0x80; such texts read the same in both encodings.
bool IsAscii(std::string_view text);

} // namespace platform
