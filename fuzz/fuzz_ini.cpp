// The INI engine on any file: the parse and reads of config.ini, install.ini
// and documents, and writes into such a file. The input is the file; the
// names read are the program's own and those the file's lines seem to hold,
// and the key written is picked by a hash of the input.
// Checked beyond the sanitizers:
// - a file reads the same through IniReader on its path as on its bytes,
//   through IniReadValue and through a batch (the writer's own parse), a
//   reader of one section reads that section alike, and no value read holds a
//   line break;
// - a batch without writes leaves the file as it was;
// - a key whose value a read does not trim or unquote, written into any file,
//   reads back as written, from the batch and from the replaced file; every
//   other key read stays as it was; writing it again changes no byte.
#include "fuzz/fuzz_files.h"
#include "platform/encoding.h"
#include "platform/file_io.h"
#include "platform/ini_file.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

void require(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz_ini: %s\n", what);
    std::abort();
}

const std::string& filePath() {
    static const std::string path = fuzz::MakeTemporaryDirectory("qfd-fuzz-ini") + "/input.ini";
    return path;
}

void writeFile(const std::string& bytes) {
    std::ofstream out(filePath(), std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string readFile() {
    std::optional<std::string> bytes = platform::ReadFileBytes(filePath(), platform::kIniMaxFileBytes);
    require(bytes.has_value(), "the file cannot be read back");
    return *bytes;
}

// Names the program reads: its settings, the installation's and a document's.
const std::vector<std::pair<std::string, std::string>>& knownNames() {
    static const std::vector<std::pair<std::string, std::string>> names = {
        {"Settings", "Lan"},
        {"Settings", "Theme"},
        {"Settings", "ThemeB"},
        {"Settings", "Fonts"},
        {"Settings", "Start"},
        {"Settings", "Update"},
        {"Install", "homePageUrl"},
        {"Install", "feedbackSmtpPort"},
        {"质量功能展开(QFD)", "C1"},
        {"质量功能展开(QFD)", "CI1"},
        {"质量功能展开(QFD)", "CORR1"},
        {"QFD6", "Qtyt"},
        {"QFD6", "Qtyc"},
        {"QFD6", "Qtyo"},
        {"Table", "Content1"},
        {"Title", "Content"},
        {"Memo", "Content"},
    };
    return names;
}

// Section and key names as the file's lines seem to spell them: the last
// bracketed line before each line with '=' (a rough view, only for reading).
std::vector<std::pair<std::string, std::string>> namesInFile(const std::string& bytes) {
    std::vector<std::pair<std::string, std::string>> names;
    std::string section;
    std::size_t pos = 0;
    while (pos < bytes.size() && names.size() < 40) {
        std::size_t end = bytes.find_first_of("\r\n", pos);
        if (end == std::string::npos) end = bytes.size();
        const std::string line = bytes.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.front() == '[' && line.find(']') != std::string::npos)
            section = platform::FromGb(line.substr(1, line.rfind(']') - 1));
        else if (const std::size_t eq = line.find('='); eq != std::string::npos)
            names.emplace_back(section, platform::FromGb(line.substr(0, eq)));
    }
    return names;
}

std::uint32_t hashOf(const std::uint8_t* data, std::size_t size) {
    std::uint32_t h = 2166136261u;
    for (std::size_t i = 0; i < size; ++i) h = (h ^ data[i]) * 16777619u;
    return h;
}

// Values a read gives back unchanged: no line break, no blank at either end,
// not enclosed in a pair of quotes, far below the length limit.
const char* const kValues[] = {"", "5", "真", "a=b", "[x]", ";x", "\"a\"b", "'a", "需求 #hhf 1", "€1.5"};

// Whether a key name of the input names the written one: blanks around it
// and the case of ASCII letters do not count (the written one is ASCII).
bool sameName(std::string a, const std::string& plain) {
    auto blank = [](char ch) { return ch == ' ' || ch == '\t' || ch == '\v' || ch == '\f'; };
    while (!a.empty() && blank(a.front())) a.erase(0, 1);
    while (!a.empty() && blank(a.back())) a.pop_back();
    if (a.size() != plain.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = plain[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
        if (x != y) return false;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    std::vector<std::pair<std::string, std::string>> names = knownNames();
    for (auto& n : namesInFile(bytes)) names.push_back(std::move(n));
    // The key written: one the program reads (often in the file) or a new one.
    const std::uint32_t h = hashOf(data, size);
    const std::size_t pick = h % (knownNames().size() + 2);
    const std::string section = pick < knownNames().size() ? knownNames()[pick].first : "New";
    const std::string key =
        pick < knownNames().size() ? knownNames()[pick].second : "k" + std::to_string(pick);
    const std::string value = kValues[(h >> 8) % std::size(kValues)];

    // The same reads from the bytes and from a file of them.
    const platform::IniReader memory(platform::IniBytes{bytes});
    std::vector<std::string> before;
    for (const auto& [s, k] : names) {
        before.push_back(memory.read(s, k));
        require(before.back().find_first_of("\r\n") == std::string::npos, "a value read spans two lines");
    }
    writeFile(bytes);
    {
        const platform::IniReader file(filePath());
        require(file.ok() && file.exists(), "a readable file is refused");
        platform::IniBatch untouched(filePath());
        const platform::IniReader one(filePath(), platform::IniOneSection{section});
        for (std::size_t i = 0; i < names.size(); ++i) {
            const auto& [s, k] = names[i];
            require(file.read(s, k) == before[i], "the file reads unlike its bytes");
            require(platform::IniReadValue(filePath(), s, k) == before[i], "a single read differs");
            require(untouched.read(s, k) == before[i], "the writer parses the file unlike the reader");
            const std::string inOne = one.read(s, k);
            require(inOne == before[i] || (inOne.empty() && s != section),
                    "the reader of one section reads it otherwise");
        }
        require(untouched.commit(), "a batch without writes fails");
        require(readFile() == bytes, "a batch without writes changed the file");
    }

    // The key written into the file.
    {
        platform::IniBatch batch(filePath());
        batch.write(section, key, value);
        require(batch.read(section, key) == value, "a written key reads back otherwise from the batch");
        std::string error;
        require(batch.commit(&error), "a batch write fails");
    }
    const std::string written = readFile();
    {
        const platform::IniReader file(filePath());
        require(file.read(section, key) == value, "a written key reads back otherwise from the file");
        for (std::size_t i = 0; i < names.size(); ++i)
            if (!sameName(names[i].second, key))
                require(file.read(names[i].first, names[i].second) == before[i],
                        "a write changed another key");
    }
    require(platform::IniWriteValue(filePath(), section, key, value), "writing the key again fails");
    require(readFile() == written, "writing the same key again changed the file");
    return 0;
}
