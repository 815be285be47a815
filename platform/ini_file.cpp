#include "platform/ini_file.h"

#include "platform/encoding.h"
#include "platform/file_io.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <list>
#include <mutex>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {
namespace {

enum class LineKind { Blank, Comment, Header, Key, Other };

struct ParsedLine {
    LineKind kind = LineKind::Blank;
    std::string_view name;  // section or key name, without surrounding blanks
    std::string_view value; // key lines: the value without surrounding blanks
};

// None of these bytes can be part of a GB18030 multi-byte character, so they
// can be looked for byte by byte.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\v' || c == '\f';
}

// The first CR or LF at or after pos, or npos. A plain loop: find_first_of
// would look for each of the two separately at every byte.
std::size_t FindLineEnd(std::string_view s, std::size_t pos) {
    for (; pos < s.size(); ++pos) {
        const auto c = static_cast<unsigned char>(s[pos]);
        if (c <= '\r' && (c == '\r' || c == '\n')) return pos;
    }
    return std::string_view::npos;
}

std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
    while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
    return s;
}

ParsedLine ParseLine(std::string_view text) {
    ParsedLine p;
    std::size_t b = 0;
    while (b < text.size() && IsBlank(text[b])) ++b;
    if (b == text.size()) return p;
    if (text[b] == ';') {
        p.kind = LineKind::Comment;
        return p;
    }
    if (text[b] == '[') {
        // The last ']' closes the name; ']' is also a valid second byte of a
        // double-byte character, so only single-byte characters count.
        std::size_t close = std::string_view::npos;
        for (std::size_t i = b + 1; i < text.size(); i += GbCharLength(text, i))
            if (text[i] == ']') close = i; // ']' < 0x81: a byte that is a character of its own
        if (close != std::string_view::npos) {
            p.kind = LineKind::Header;
            p.name = TrimBlanks(text.substr(b + 1, close - b - 1));
            return p;
        }
    }
    // '=' (0x3D) never occurs inside a GB18030 character.
    const std::size_t eq = text.find('=');
    if (eq == std::string_view::npos) {
        p.kind = LineKind::Other;
        return p;
    }
    p.kind = LineKind::Key;
    p.name = TrimBlanks(text.substr(0, eq));
    p.value = TrimBlanks(text.substr(eq + 1));
    return p;
}

// The form names are compared in: ASCII letters of single-byte characters in lower case.
std::string FoldName(std::string_view gb) {
    std::string out(gb);
    for (std::size_t i = 0; i < out.size();) {
        const std::size_t len = GbCharLength(out, i);
        if (len == 1 && out[i] >= 'A' && out[i] <= 'Z') out[i] = static_cast<char>(out[i] + 32);
        i += len;
    }
    return out;
}

std::string NameToGb(const std::string& name) {
    return std::string(TrimBlanks(ToGb(name)));
}

// A read value: one pair of enclosing quotes removed; the rest is read whole.
std::string ValueFromGb(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value.remove_prefix(1);
        value.remove_suffix(1);
    }
    return FromGb(value);
}

enum class Load { Missing, Loaded, Failed };

// The outcome of a read of path; error says why it failed.
Load LoadOutcome(const std::string& path, const FileReadResult& read, std::string& error) {
    switch (read.status) {
    case FileReadStatus::Missing:
        return Load::Missing;
    case FileReadStatus::Ok:
        return Load::Loaded;
    case FileReadStatus::NotRegular:
        error = "cannot read " + path + ": it is not a regular file";
        break;
    case FileReadStatus::TooLarge:
        error = "cannot read " + path + ": the file is too large";
        break;
    case FileReadStatus::Unreadable:
        error = "cannot read " + path + ": " + std::strerror(read.error);
        break;
    }
    return Load::Failed;
}

// One read of the file, from the very descriptor that was checked to be a
// regular file within the limit.
Load LoadFile(const std::string& path, std::size_t maxBytes, std::string& bytes, std::string& error) {
    FileReadResult read = ReadRegularFile(path, maxBytes);
    const Load load = LoadOutcome(path, read, error);
    if (load == Load::Loaded) bytes = std::move(read.bytes);
    return load;
}

} // namespace

// The file as lines with their exact bytes, grouped by section, with indexes
// of the first section of each name and the first key of each name in it.
class IniDocument {
public:
    void parse(std::string_view bytes) {
        sections_.clear();
        index_.clear();
        sections_.emplace_back(); // lines before the first section header
        std::size_t pos = 0;
        while (pos < bytes.size()) {
            std::size_t end = FindLineEnd(bytes, pos);
            IniLine line;
            if (end == std::string_view::npos) {
                line.text.assign(bytes.substr(pos));
                pos = bytes.size();
            } else {
                line.text.assign(bytes.substr(pos, end - pos));
                std::size_t eolLen =
                    (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n') ? 2 : 1;
                line.eol.assign(bytes.substr(end, eolLen));
                pos = end + eolLen;
            }
            addParsedLine(std::move(line));
        }
    }

    std::size_t size() const {
        std::size_t total = 0;
        for (const Section& s : sections_)
            for (const IniLine& l : s.lines) total += l.text.size() + l.eol.size();
        return total;
    }

    std::string serialize() const {
        std::string out;
        out.reserve(size());
        for (const Section& s : sections_)
            for (const IniLine& l : s.lines) {
                out += l.text;
                out += l.eol;
            }
        return out;
    }

    // The raw value (GB18030, blanks trimmed, quotes still on) or nullopt.
    std::optional<std::string_view> find(const std::string& gbSection, const std::string& gbKey) const {
        auto sec = index_.find(FoldName(gbSection));
        if (sec == index_.end()) return std::nullopt;
        const Section& s = sections_[sec->second];
        auto key = s.keys.find(FoldName(gbKey));
        if (key == s.keys.end()) return std::nullopt;
        return ParseLine(s.lines[key->second].text).value;
    }

    void set(const std::string& gbSection, const std::string& gbKey, const std::string& gbValue) {
        const std::string foldedKey = FoldName(gbKey);
        auto sec = index_.find(FoldName(gbSection));
        if (sec == index_.end()) {
            endLastLine();
            addParsedLine(IniLine{"[" + gbSection + "]", "\r\n"});
            addParsedLine(IniLine{gbKey + "=" + gbValue, "\r\n"});
        } else {
            Section& s = sections_[sec->second];
            auto key = s.keys.find(foldedKey);
            if (key != s.keys.end()) {
                IniLine& line = s.lines[key->second];
                line.text = std::string(ParseLine(line.text).name) + "=" + gbValue;
            } else {
                // After the section's last non-blank line; only blank lines
                // follow it, so no key index moves.
                std::size_t at = s.lines.size();
                while (at > 1 && ParseLine(s.lines[at - 1].text).kind == LineKind::Blank) --at;
                if (s.lines[at - 1].eol.empty()) s.lines[at - 1].eol = "\r\n";
                s.lines.insert(s.lines.begin() + static_cast<std::ptrdiff_t>(at),
                               IniLine{gbKey + "=" + gbValue, "\r\n"});
                s.keys.emplace(foldedKey, at);
            }
        }
        // A line that does not read back as the key it was written for (a line
        // break in it, '=' in the key, a key that looks like a comment or a
        // section) changes the structure: take it from the bytes, as the next
        // write of the same file would.
        if (HasLineBreak(gbSection) || HasLineBreak(gbKey) || HasLineBreak(gbValue) ||
            gbKey.find('=') != std::string::npos || (!gbKey.empty() && (gbKey[0] == ';' || gbKey[0] == '[')))
            parse(serialize());
    }

private:
    struct IniLine {
        std::string text; // without the line end
        std::string eol;  // "\r\n", "\n", "\r" or empty for a last line without one
    };
    struct Section {
        std::vector<IniLine> lines; // lines[0] is the header, except in the first section
        std::unordered_map<std::string, std::size_t> keys;
    };

    static bool HasLineBreak(const std::string& s) { return FindLineEnd(s, 0) != std::string_view::npos; }

    void addParsedLine(IniLine line) {
        const ParsedLine p = ParseLine(line.text);
        if (p.kind == LineKind::Header) {
            index_.emplace(FoldName(p.name), sections_.size());
            sections_.emplace_back();
        } else if (p.kind == LineKind::Key && sections_.size() > 1) {
            sections_.back().keys.emplace(FoldName(p.name), sections_.back().lines.size());
        }
        sections_.back().lines.push_back(std::move(line));
    }

    // Gives the file's last line a line end before something is appended.
    void endLastLine() {
        for (auto s = sections_.rbegin(); s != sections_.rend(); ++s) {
            if (s->lines.empty()) continue;
            if (s->lines.back().eol.empty()) s->lines.back().eol = "\r\n";
            return;
        }
    }

    std::vector<Section> sections_{1};
    std::unordered_map<std::string, std::size_t> index_;
};

// The reads of a file without its bytes: the first section of each name and
// the first key of each name in it, in two hash tables, with the folded names
// and the values in one block of memory. Built from the bytes in pieces as
// they are read, so that a file of 3 MiB in 300,000 sections costs a few
// megabytes touched once, not a copy of each line; it answers exactly as
// IniDocument::find.
class IniIndex {
public:
    // expectedBytes: the file's size, when known, to reserve memory for.
    explicit IniIndex(std::size_t expectedBytes = 0) { arena_.reserve(expectedBytes + expectedBytes / 2); }
    // Keeps only the first section of that name (GB18030): the rest of the
    // file costs no memory.
    explicit IniIndex(std::string_view gbOnlySection) : only_(FoldName(gbOnlySection)), filtered_(true) {}
    IniIndex(const IniIndex&) = delete;
    IniIndex& operator=(const IniIndex&) = delete;

    // The next bytes of the file. Every CR and LF ends a line: the empty line
    // between the two of a CR LF reads as nothing.
    void feed(std::string_view bytes) {
        if (done_) return;
        std::size_t pos = 0;
        while (pos < bytes.size()) {
            const std::size_t end = FindLineEnd(bytes, pos);
            if (end == std::string_view::npos) {
                partial_.append(bytes.substr(pos));
                return;
            }
            if (partial_.empty()) {
                if (end > pos) addLine(bytes.substr(pos, end - pos)); // an empty line adds nothing
            } else {
                partial_.append(bytes.substr(pos, end - pos));
                addLine(partial_);
                partial_.clear();
            }
            if (done_) return;
            // The LF of a CR LF would end an empty line, which adds nothing.
            pos = end + (bytes[end] == '\r' && end + 1 < bytes.size() && bytes[end + 1] == '\n' ? 2 : 1);
        }
    }

    // After the last piece: a last line without a line end.
    void finish() {
        if (!partial_.empty() && !done_) addLine(partial_);
        partial_.clear();
        partial_.shrink_to_fit();
    }

    // The raw value (GB18030, blanks trimmed, quotes still on) or nullopt.
    std::optional<std::string_view> find(std::string_view gbSection, std::string_view gbKey) const {
        const std::optional<std::uint32_t> section = findSection(FoldName(gbSection));
        if (!section) return std::nullopt;
        const std::string key = FoldName(gbKey);
        if (keySlots_.empty()) return std::nullopt;
        const std::size_t mask = keySlots_.size() - 1;
        for (std::size_t slot = keyHash(*section, key) & mask; keySlots_[slot]; slot = (slot + 1) & mask) {
            const KeyRecord k = keyAt(keySlots_[slot] - 1);
            if (k.section == *section && k.name == key) return k.value;
        }
        return std::nullopt;
    }

private:
    struct KeyRecord {
        std::uint32_t section;
        std::string_view name, value;
    };

    static std::uint64_t Mix(std::uint64_t h) {
        h ^= h >> 31;
        h *= 0xBF58476D1CE4E5B9ull;
        return h ^ (h >> 29);
    }
    static std::uint64_t Hash(std::string_view folded) {
        std::uint64_t h = 14695981039346656037ull;
        for (const char c : folded) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return Mix(h);
    }
    static std::uint64_t keyHash(std::uint32_t section, std::string_view folded) {
        return Mix(Hash(folded) ^ (static_cast<std::uint64_t>(section) * 0x9E3779B97F4A7C15ull));
    }

    // Records in the arena: a length as 7-bit groups, then the bytes.
    void putText(std::string_view text) {
        std::size_t n = text.size();
        do {
            arena_ += static_cast<char>((n & 0x7F) | (n > 0x7F ? 0x80 : 0));
            n >>= 7;
        } while (n);
        arena_.append(text);
    }
    std::string_view textAt(std::size_t& at) const {
        std::size_t n = 0;
        for (int shift = 0;; shift += 7) {
            const auto b = static_cast<unsigned char>(arena_[at++]);
            n |= static_cast<std::size_t>(b & 0x7F) << shift;
            if (!(b & 0x80)) break;
        }
        const std::string_view text(arena_.data() + at, n);
        at += n;
        return text;
    }
    std::string_view sectionAt(std::uint32_t offset) const {
        std::size_t at = offset;
        return textAt(at);
    }
    // A key record: the section's offset in 4 bytes, the folded name, the value.
    KeyRecord keyAt(std::uint32_t offset) const {
        KeyRecord k{};
        std::memcpy(&k.section, arena_.data() + offset, sizeof k.section);
        std::size_t at = offset + sizeof k.section;
        k.name = textAt(at);
        k.value = textAt(at);
        return k;
    }

    // The offset of the first section of that folded name.
    std::optional<std::uint32_t> findSection(std::string_view folded) const {
        if (sectionSlots_.empty()) return std::nullopt;
        const std::size_t mask = sectionSlots_.size() - 1;
        for (std::size_t slot = Hash(folded) & mask; sectionSlots_[slot]; slot = (slot + 1) & mask)
            if (sectionAt(sectionSlots_[slot] - 1) == folded) return sectionSlots_[slot] - 1;
        return std::nullopt;
    }

    // The arena's end as a record's offset; offsets are kept in 32 bits, which
    // the file limit leaves room for.
    std::uint32_t nextOffset() const { return static_cast<std::uint32_t>(arena_.size()); }

    void addLine(std::string_view line) {
        const ParsedLine p = ParseLine(line);
        if (p.kind == LineKind::Header) {
            if (filtered_) {
                // Past the section kept, nothing more is read; folding keeps a name's length.
                done_ = sectionCount_ > 0;
                reachable_ = !done_ && p.name.size() == only_.size() && FoldName(p.name) == only_;
                if (!reachable_) return;
                folded_ = only_;
            } else {
                folded_ = FoldName(p.name);
                // Keys of a later section of a name already seen are never read.
                reachable_ = !findSection(folded_);
                if (!reachable_) return;
            }
            section_ = nextOffset();
            putText(folded_);
            insert(sectionSlots_, ++sectionCount_, section_ + 1,
                   [this](std::uint32_t entry) { return Hash(sectionAt(entry - 1)); });
        } else if (p.kind == LineKind::Key && reachable_) {
            folded_ = FoldName(p.name);
            if (keySlots_.size()) {
                const std::size_t mask = keySlots_.size() - 1;
                for (std::size_t slot = keyHash(section_, folded_) & mask; keySlots_[slot];
                     slot = (slot + 1) & mask) {
                    const KeyRecord k = keyAt(keySlots_[slot] - 1);
                    if (k.section == section_ && k.name == folded_) return; // the first of the name is read
                }
            }
            const std::uint32_t offset = nextOffset();
            arena_.append(reinterpret_cast<const char*>(&section_), sizeof section_);
            putText(folded_);
            putText(p.value);
            insert(keySlots_, ++keyCount_, offset + 1, [this](std::uint32_t entry) {
                const KeyRecord k = keyAt(entry - 1);
                return keyHash(k.section, k.name);
            });
        }
    }

    // Puts entry (a record's offset + 1) into an open-addressing table that
    // then holds count entries, doubling it first when it would be more than
    // half full.
    template <typename HashOf>
    static void insert(std::vector<std::uint32_t>& slots, std::size_t count, std::uint32_t entry,
                       HashOf hashOf) {
        auto put = [&slots](std::uint64_t hash, std::uint32_t e) {
            const std::size_t mask = slots.size() - 1;
            std::size_t slot = hash & mask;
            while (slots[slot]) slot = (slot + 1) & mask;
            slots[slot] = e;
        };
        if (2 * count > slots.size()) {
            std::vector<std::uint32_t> old(std::max<std::size_t>(16, 2 * slots.size()), 0);
            old.swap(slots);
            for (const std::uint32_t e : old)
                if (e) put(hashOf(e), e);
        }
        put(hashOf(entry), entry);
    }

    std::string arena_;
    std::vector<std::uint32_t> sectionSlots_, keySlots_; // record offset + 1, 0 = free
    std::size_t sectionCount_ = 0, keyCount_ = 0;
    std::uint32_t section_ = 0; // offset of the current section's record
    bool reachable_ = false;    // the current section is the first of its name
    std::string partial_;       // a line not yet ended in the pieces so far
    std::string only_;          // the folded name of the one section kept, when filtered_
    bool filtered_ = false;
    bool done_ = false; // filtered_ and past the section kept
    std::string folded_;
};

namespace {

// The file indexed as it is read, piece by piece (only one section of it when
// onlySection is given); index is set when it was read.
Load LoadIndex(const std::string& path, std::size_t maxBytes, std::shared_ptr<const IniIndex>& index,
               std::string& error, FileIdentity* identity = nullptr,
               const std::optional<std::string>& onlySection = std::nullopt) {
    // Record offsets are kept in 32 bits, which this limit leaves room for.
    maxBytes = std::min(maxBytes, kIniMaxFileBytes);
    std::shared_ptr<IniIndex> building;
    if (onlySection) {
        building = std::make_shared<IniIndex>(std::string_view(NameToGb(*onlySection)));
    } else {
        std::optional<std::size_t> size;
        if (std::optional<FileIdentity> id = FileIdentityOf(path)) size = static_cast<std::size_t>(id->size);
        building = std::make_shared<IniIndex>(size && *size <= maxBytes ? *size : 0);
    }
    const FileReadResult read =
        ReadRegularFileInPieces(path, maxBytes, [&](std::string_view piece) { building->feed(piece); });
    const Load load = LoadOutcome(path, read, error);
    if (load != Load::Loaded) return load;
    building->finish();
    index = std::move(building);
    if (identity) *identity = read.identity;
    return load;
}

// ---- parses kept for IniReadValue ------------------------------------------

// A file counts as settled when its modification time lies this long before
// the read: file systems stamp writes with a clock that advances in ticks (up
// to two seconds on FAT), so a write in the same tick as the one read could
// leave size and time as they were.
constexpr std::int64_t kSettledNs = 3'000'000'000;
constexpr std::size_t kCachedFiles = 4;

std::int64_t WallClockNs() {
    timespec ts{};
    clock_gettime(CLOCK_REALTIME, &ts);
    return static_cast<std::int64_t>(ts.tv_sec) * 1000000000 + ts.tv_nsec;
}

struct CachedParse {
    std::string path;
    FileIdentity identity;
    bool settled = false;
    std::shared_ptr<const IniIndex> index;
};

std::mutex g_cacheMutex;
std::list<CachedParse> g_cache; // most recently read first

// The parse of the file at path (null when it is missing or unreadable).
std::shared_ptr<const IniIndex> ParseOf(const std::string& path) {
    const std::lock_guard<std::mutex> lock(g_cacheMutex);
    auto it = g_cache.begin();
    while (it != g_cache.end() && it->path != path) ++it;
    if (it != g_cache.end()) {
        if (it->settled && FileIdentityOf(path) == it->identity) {
            g_cache.splice(g_cache.begin(), g_cache, it);
            return it->index;
        }
        g_cache.erase(it);
    }
    std::string error;
    std::shared_ptr<const IniIndex> index;
    FileIdentity identity;
    if (LoadIndex(path, kIniMaxFileBytes, index, error, &identity) != Load::Loaded) return nullptr;
    const bool settled = identity.modifiedNs < WallClockNs() - kSettledNs;
    g_cache.push_front({path, identity, settled, index});
    if (g_cache.size() > kCachedFiles) g_cache.pop_back();
    return index;
}

void DropParse(const std::string& path) {
    const std::lock_guard<std::mutex> lock(g_cacheMutex);
    g_cache.remove_if([&](const CachedParse& c) { return c.path == path; });
}

} // namespace

// ---- single calls ----------------------------------------------------------

std::string IniReadValue(const std::string& path, const std::string& section, const std::string& key) {
    const std::shared_ptr<const IniIndex> index = ParseOf(path);
    if (!index) return std::string();
    const std::optional<std::string_view> raw = index->find(NameToGb(section), NameToGb(key));
    return raw ? ValueFromGb(*raw) : std::string();
}

bool IniWriteValue(const std::string& path, const std::string& section, const std::string& key,
                   const std::string& value) {
    IniBatch batch(path);
    batch.write(section, key, value);
    return batch.commit();
}

// ---- IniReader -------------------------------------------------------------

IniReader::IniReader(const std::string& path, std::size_t maxFileBytes)
    : IniReader(path, std::nullopt, maxFileBytes) {}

IniReader::IniReader(const std::string& path, IniOneSection section)
    : IniReader(path, std::optional<std::string>(std::move(section.name)), kIniMaxFileBytes) {}

IniReader::IniReader(const std::string& path, const std::optional<std::string>& onlySection,
                     std::size_t maxFileBytes) {
    std::string error;
    switch (LoadIndex(path, maxFileBytes, index_, error, nullptr, onlySection)) {
    case Load::Missing:
        ok_ = true;
        break;
    case Load::Loaded:
        ok_ = exists_ = true;
        break;
    case Load::Failed:
        exists_ = true;
        break;
    }
}

IniReader::IniReader(IniBytes content) : ok_(true), exists_(true) {
    // As a file over the limit would be.
    if (content.bytes.size() > kIniMaxFileBytes) {
        ok_ = false;
        return;
    }
    auto index = std::make_shared<IniIndex>(content.bytes.size());
    index->feed(content.bytes);
    index->finish();
    index_ = std::move(index);
}

IniReader::~IniReader() = default;

std::string IniReader::read(const std::string& section, const std::string& key) const {
    if (!index_) return std::string();
    const std::optional<std::string_view> raw = index_->find(NameToGb(section), NameToGb(key));
    return raw ? ValueFromGb(*raw) : std::string();
}

bool IniReader::has(const std::string& section, const std::string& key) const {
    return index_ && index_->find(NameToGb(section), NameToGb(key)).has_value();
}

// ---- IniBatch --------------------------------------------------------------

IniBatch::IniBatch(const std::string& path, std::size_t maxFileBytes)
    : path_(path), maxFileBytes_(maxFileBytes), doc_(std::make_unique<IniDocument>()) {
    std::string bytes;
    const Load load = LoadFile(path, maxFileBytes, bytes, loadError_);
    if (load == Load::Loaded) doc_->parse(bytes);
    loadFailed_ = load == Load::Failed;
}

IniBatch::IniBatch(const std::string& path, IniBytes content, std::size_t maxFileBytes)
    : path_(path), maxFileBytes_(maxFileBytes), doc_(std::make_unique<IniDocument>()) {
    doc_->parse(content.bytes);
}

IniBatch::~IniBatch() = default;

void IniBatch::write(const std::string& section, const std::string& key, const std::string& value) {
    doc_->set(NameToGb(section), NameToGb(key), ToGb(value));
    pending_ = true;
}

std::string IniBatch::read(const std::string& section, const std::string& key) const {
    const std::optional<std::string_view> raw = doc_->find(NameToGb(section), NameToGb(key));
    return raw ? ValueFromGb(*raw) : std::string();
}

bool IniBatch::has(const std::string& section, const std::string& key) const {
    return doc_->find(NameToGb(section), NameToGb(key)).has_value();
}

std::size_t IniBatch::size() const {
    return doc_->size();
}

bool IniBatch::commit(std::string* error) {
    if (loadFailed_) {
        // Rewriting a file that could not be read would lose its content.
        if (error) *error = loadError_;
        return false;
    }
    if (!pending_) return true;
    // A file too large to be read again is not written.
    if (doc_->size() > maxFileBytes_) {
        if (error)
            *error = "cannot write " + path_ + ": the file would be larger than " +
                     std::to_string(maxFileBytes_) + " bytes";
        return false;
    }
    // Whatever the outcome, a parse kept of the file may be out of date.
    const bool written = WriteFileAtomic(path_, doc_->serialize(), error);
    DropParse(path_);
    if (!written) return false;
    pending_ = false;
    return true;
}

} // namespace platform
