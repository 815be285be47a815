#include "platform/encoding.h"

#include <cerrno>
#include <iconv.h>

namespace platform {
namespace {

// One pair of descriptors per thread: iconv_t carries shift state and must not
// be shared between threads.
class Converters {
public:
    Converters() : toGb_(iconv_open("GB18030", "UTF-8")), fromGb_(iconv_open("UTF-8", "GB18030")) {}
    ~Converters() {
        if (toGb_ != invalid()) iconv_close(toGb_);
        if (fromGb_ != invalid()) iconv_close(fromGb_);
    }
    Converters(const Converters&) = delete;
    Converters& operator=(const Converters&) = delete;

    iconv_t toGb() const { return toGb_; }
    iconv_t fromGb() const { return fromGb_; }
    static iconv_t invalid() { return reinterpret_cast<iconv_t>(-1); }

private:
    iconv_t toGb_;
    iconv_t fromGb_;
};

Converters& ThreadConverters() {
    thread_local Converters converters;
    return converters;
}

// Appends the conversion of in to out. A byte that cannot be converted is
// replaced by `replacement` and skipped; the rest goes on.
void ConvertAppend(iconv_t cd, std::string_view in, std::string_view replacement, std::string& out) {
    if (in.empty()) return;
    if (cd == Converters::invalid()) { // no converter on this system: keep ASCII only
        for (char c : in) {
            if (static_cast<unsigned char>(c) < 0x80)
                out.push_back(c);
            else
                out.append(replacement);
        }
        return;
    }
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* inPtr = const_cast<char*>(in.data());
    std::size_t inLeft = in.size();
    std::size_t start = out.size();
    out.resize(start + in.size() * 3 + 16);
    char* outPtr = out.data() + start;
    std::size_t outLeft = out.size() - start;
    while (inLeft > 0) {
        std::size_t rc = iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft);
        if (rc != static_cast<std::size_t>(-1)) break;
        if (errno == E2BIG) {
            std::size_t used = static_cast<std::size_t>(outPtr - out.data());
            out.resize(out.size() * 2 + 16);
            outPtr = out.data() + used;
            outLeft = out.size() - used;
            continue;
        }
        // EILSEQ (invalid sequence) or EINVAL (sequence cut at the end): replace one byte.
        if (outLeft < replacement.size()) {
            std::size_t used = static_cast<std::size_t>(outPtr - out.data());
            out.resize(out.size() * 2 + 16);
            outPtr = out.data() + used;
            outLeft = out.size() - used;
        }
        for (char c : replacement) {
            *outPtr++ = c;
            --outLeft;
        }
        ++inPtr;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(static_cast<std::size_t>(outPtr - out.data()));
}

constexpr std::string_view kEuroUtf8 = "\xE2\x82\xAC";
constexpr std::string_view kReplacementUtf8 = "\xEF\xBF\xBD"; // U+FFFD

} // namespace

bool IsAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

std::string ToGb(std::string_view utf8) {
    if (IsAscii(utf8)) return std::string(utf8);
    std::string out;
    out.reserve(utf8.size() + 8);
    iconv_t cd = ThreadConverters().toGb();
    // GB18030 would write the euro sign as A2 E3; code page 936 writes 0x80,
    // which the GB18030 decoder also reads as the euro sign.
    while (!utf8.empty()) {
        std::size_t euro = utf8.find(kEuroUtf8);
        ConvertAppend(cd, utf8.substr(0, euro), "?", out);
        if (euro == std::string_view::npos) break;
        out.push_back('\x80');
        utf8.remove_prefix(euro + kEuroUtf8.size());
    }
    return out;
}

std::string FromGb(std::string_view gb) {
    if (IsAscii(gb)) return std::string(gb);
    std::string out;
    out.reserve(gb.size() * 3 / 2 + 8);
    iconv_t cd = ThreadConverters().fromGb();
    // The single byte 0x80 is the euro sign of code page 936; GB18030 has no
    // single-byte 0x80 (it is only a second byte there).
    std::size_t segment = 0;
    for (std::size_t i = 0; i < gb.size();) {
        const std::size_t len = GbCharLength(gb, i);
        if (len == 1 && gb[i] == '\x80') {
            ConvertAppend(cd, gb.substr(segment, i - segment), kReplacementUtf8, out);
            out.append(kEuroUtf8);
            segment = i + 1;
        }
        i += len;
    }
    ConvertAppend(cd, gb.substr(segment), kReplacementUtf8, out);
    return out;
}

std::size_t GbLeadCharLength(std::string_view gb, std::size_t pos) {
    auto at = [&](std::size_t i) { return static_cast<unsigned char>(gb[i]); };
    const std::size_t left = gb.size() - pos;
    const unsigned lead = at(pos);
    if (lead < 0x81 || lead == 0xFF) return 1;
    if (left >= 2) {
        const unsigned second = at(pos + 1);
        if ((second >= 0x40 && second <= 0x7E) || (second >= 0x80 && second <= 0xFE)) return 2;
        if (second >= 0x30 && second <= 0x39 && left >= 4) {
            const unsigned third = at(pos + 2), fourth = at(pos + 3);
            if (third >= 0x81 && third <= 0xFE && fourth >= 0x30 && fourth <= 0x39) return 4;
        }
    }
    return 1;
}

} // namespace platform
