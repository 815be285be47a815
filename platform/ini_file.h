#pragma once
// INI files with the semantics of the Windows profile-string functions:
// - the first section and the first key of that section whose names match
//   are used; names match case-insensitively for ASCII letters only (never
//   inside a double-byte character), blanks around names are ignored;
// - a read value loses the blanks around it and one pair of matching single
//   or double quotes that encloses all of it; it is read whole, however long
//   (unlike the Windows functions, which cut it at 10,239 bytes), so that what
//   is written reads back;
// - lines whose first non-blank character is ';' are comments; lines end with
//   CR, LF or CR LF;
// - a missing file, section or key reads as the empty text;
// - a write replaces the key's line in place (keeping the file's spelling of
//   the key), or adds "key=value" after the last non-blank line of the first
//   matching section, or adds the section and the key at the end of the file;
//   new lines end with CR LF; values are written as they are, without escaping.
// Files hold GB18030 bytes; names and values are UTF-8 at this interface.
// Lines that a write does not change keep their bytes exactly, and a file is
// always replaced atomically (temporary file in the same folder, then rename).
// Only regular files are read or replaced; a FIFO or device at the path is
// never opened for reading in a way that could block.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// Larger files are refused: not read, not rewritten, and never written (a
// reader's larger limit counts as this one).
inline constexpr std::size_t kIniMaxFileBytes = 64u << 20;

// The bytes of a file that the caller has already read (and checked), to be
// parsed instead of reading the file again.
struct IniBytes {
    std::string_view bytes;
};

// Answers from the parse of an earlier read while the file keeps its identity
// (inode, size, modification time) and was already settled then (last
// modified a few seconds before that read: a later write within the same tick
// of the file system's clock could keep both size and time); otherwise the
// file is read and parsed again. A few files are kept; a write through this
// engine drops its file's parse.
std::string IniReadValue(const std::string& path, const std::string& section, const std::string& key);
// False when the file exists but cannot be read, or cannot be replaced.
bool IniWriteValue(const std::string& path, const std::string& section, const std::string& key,
                   const std::string& value);

class IniDocument;
class IniIndex;

// The one section an IniReader is to keep.
struct IniOneSection {
    std::string name;
};

// Reads many keys of one file from a single parse.
class IniReader {
public:
    explicit IniReader(const std::string& path, std::size_t maxFileBytes = kIniMaxFileBytes);
    // Keeps only the first section of that name: reads of any other give the
    // empty text, and a large file costs no memory for the rest of it.
    IniReader(const std::string& path, IniOneSection section);
    // Reads from bytes already read; ok() and exists() are true, unless the
    // bytes are more than kIniMaxFileBytes, which a file could not be.
    explicit IniReader(IniBytes content);
    ~IniReader();
    IniReader(const IniReader&) = delete;
    IniReader& operator=(const IniReader&) = delete;

    // False when the file exists but is unreadable or larger than the limit
    // (every read then gives the empty text). A missing file is ok.
    bool ok() const { return ok_; }
    bool exists() const { return exists_; }
    std::string read(const std::string& section, const std::string& key) const;
    // Whether the file holds the key (a missing key and an empty value read alike).
    bool has(const std::string& section, const std::string& key) const;

private:
    IniReader(const std::string& path, const std::optional<std::string>& onlySection,
              std::size_t maxFileBytes);
    std::shared_ptr<const IniIndex> index_;
    bool ok_ = false;
    bool exists_ = false;
};

// Many writes with one read and one replacement of the file. The result is
// the same as writing the keys one by one with IniWriteValue in the same order.
class IniBatch {
public:
    // maxFileBytes limits both the file read and the file written.
    explicit IniBatch(const std::string& path, std::size_t maxFileBytes = kIniMaxFileBytes);
    // Starts from content (the file's bytes as the caller read them, or empty
    // for a new file) instead of reading the file at path.
    IniBatch(const std::string& path, IniBytes content, std::size_t maxFileBytes = kIniMaxFileBytes);
    ~IniBatch();
    IniBatch(const IniBatch&) = delete;
    IniBatch& operator=(const IniBatch&) = delete;

    void write(const std::string& section, const std::string& key, const std::string& value);
    // Sees the writes not yet committed.
    std::string read(const std::string& section, const std::string& key) const;
    bool has(const std::string& section, const std::string& key) const;
    // Bytes of the file that commit would write.
    std::size_t size() const;
    // Replaces the file with the result of all writes (nothing to do when
    // there were none). False when the file existed but could not be read,
    // when the result would be larger than maxFileBytes, or when the file
    // could not be replaced; error then says why.
    bool commit(std::string* error = nullptr);

private:
    std::string path_;
    std::size_t maxFileBytes_;
    std::unique_ptr<IniDocument> doc_;
    bool loadFailed_ = false;
    std::string loadError_;
    bool pending_ = false;
};

} // namespace platform
