#include "platform/ini_file.h"

#include "platform/encoding.h"
#include "platform/file_io.h"

#include <cstring>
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
        for (std::size_t i = b + 1; i < text.size();) {
            const std::size_t len = GbCharLength(text, i);
            if (len == 1 && text[i] == ']') close = i;
            i += len;
        }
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

// One read of the file, from the very descriptor that was checked to be a
// regular file within the limit.
Load LoadFile(const std::string& path, std::size_t maxBytes, std::string& bytes, std::string& error) {
    FileReadResult read = ReadRegularFile(path, maxBytes);
    switch (read.status) {
    case FileReadStatus::Missing:
        return Load::Missing;
    case FileReadStatus::Ok:
        bytes = std::move(read.bytes);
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
            std::size_t end = bytes.find_first_of("\r\n", pos);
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

    static bool HasLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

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

// ---- single calls ----------------------------------------------------------

std::string IniReadValue(const std::string& path, const std::string& section, const std::string& key) {
    return IniReader(path).read(section, key);
}

bool IniWriteValue(const std::string& path, const std::string& section, const std::string& key,
                   const std::string& value) {
    IniBatch batch(path);
    batch.write(section, key, value);
    return batch.commit();
}

// ---- IniReader -------------------------------------------------------------

IniReader::IniReader(const std::string& path, std::size_t maxFileBytes)
    : doc_(std::make_unique<IniDocument>()) {
    std::string bytes, error;
    switch (LoadFile(path, maxFileBytes, bytes, error)) {
    case Load::Missing:
        ok_ = true;
        break;
    case Load::Loaded:
        ok_ = exists_ = true;
        doc_->parse(bytes);
        break;
    case Load::Failed:
        exists_ = true;
        break;
    }
}

IniReader::IniReader(IniBytes content) : doc_(std::make_unique<IniDocument>()), ok_(true), exists_(true) {
    doc_->parse(content.bytes);
}

IniReader::~IniReader() = default;

std::string IniReader::read(const std::string& section, const std::string& key) const {
    const std::optional<std::string_view> raw = doc_->find(NameToGb(section), NameToGb(key));
    return raw ? ValueFromGb(*raw) : std::string();
}

bool IniReader::has(const std::string& section, const std::string& key) const {
    return doc_->find(NameToGb(section), NameToGb(key)).has_value();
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
    if (!WriteFileAtomic(path_, doc_->serialize(), error)) return false;
    pending_ = false;
    return true;
}

} // namespace platform
