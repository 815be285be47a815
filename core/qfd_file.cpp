/*
 * Turns the house in the main window into INI keys and back. Writing snapshots grid cells, heading
 * labels, roof mark colours and mode checkboxes as QfdKey records and merges them into the target
 * file through one batch commit. Reading checks the file's bytes and counts, parses those same
 * bytes into a QfdHouse, and ShowQfdHouse rebuilds the grid and fills it. Every read, write and
 * show holds a DocumentIoGuard, so callbacks given to WhenDocumentIdle wait until the outermost
 * guard ends. The file is the only link between writer and reader, so a key name changed in
 * SnapshotHouse must change in LoadQfdFile too.
 */
#include "core/qfd_file.h"

#include "core/globals.h"
#include "core/height_layout.h"
#include "core/house_layout.h"
#include "core/main_window.h"
#include "core/roof_cursors.h"
#include "platform/controls.h"
#include "platform/encoding.h"
#include "platform/events.h"
#include "platform/file_io.h"
#include "platform/grid.h"
#include "platform/ini_file.h"
#include "platform/number.h"
#include "platform/runtime.h"
#include "platform/text.h"

#include "resources/main_window.h"
#include "resources/start_window.h"
#include <cstdint>
#include <filesystem>
#include <system_error>
#include <utility>

namespace mw = resources::main_window;
namespace sw = resources::start_window;

namespace core {

const char* const kQfdMainSection = "质量功能展开(QFD)";
const char* const kQfdTableSection = "Table";
const char* const kQfdCountsSection = "QFD6";
const char* const kQfdTitleSection = "Title";
const char* const kQfdMemoSection = "Memo";

namespace {
namespace fs = std::filesystem;

// Used when a count or height key is empty, zero or out of range; they match the member defaults
// of QfdHouse and CheckedQfdFile.
constexpr int kDefaultTechnical = 20, kDefaultCustomers = 15, kDefaultRowHeight = 17,
              kDefaultRoofHeight = 160;
// Stands for one CR LF inside an escaped value; UnescapeLineBreaks skips 4 bytes after each match,
// so changing this marker's length means changing that step too.
constexpr char kEscape[] = "#hhf";

std::string num(int v) {
    return platform::ValueToText(v);
}

// ---- the read and write guard ----
int g_ioDepth = 0;
// Callbacks handed to WhenDocumentIdle while a guard is alive; they are deferred only when the
// depth returns to zero.
std::vector<std::function<void()>> g_idleWaiters;
} // namespace

bool DocumentIoRunning() {
    return g_ioDepth > 0;
}

DocumentIoGuard::DocumentIoGuard() {
    ++g_ioDepth;
}

DocumentIoGuard::~DocumentIoGuard() {
    // Guards nest: ReadQfdFile holds one while LoadQfdFile and ShowQfdHouse each take their own,
    // so the depth goes 1, 2, 1, 2, 1, 0 and the waiters are released only after ReadQfdFile's
    // guard ends.
    if (--g_ioDepth > 0) return;
    std::vector<std::function<void()>> waiters;
    // The swap empties the shared list before the callbacks are handed on, so a waiter queued
    // later starts a fresh list and none is deferred twice.
    waiters.swap(g_idleWaiters);
    for (auto& fn : waiters) platform::Defer(std::move(fn));
}

void WhenDocumentIdle(std::function<void()> fn) {
    // Even when idle, fn is deferred rather than called, so it never runs inside its caller.
    if (g_ioDepth > 0)
        g_idleWaiters.push_back(std::move(fn));
    else
        platform::Defer(std::move(fn));
}

// ---- values ----

std::string EscapeLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        // A CR LF pair becomes the marker and its LF is skipped; a lone CR or LF becomes a blank.
        // Example: "a\r\nb" gives "a#hhfb", "a\nb" gives "a b".
        if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            out += kEscape;
            ++i;
        } else if (ch == '\r' || ch == '\n') {
            out += ' ';
        } else {
            out += ch;
        }
    }
    return out;
}

std::string UnescapeLineBreaks(std::string_view text) {
    // '#' is never a byte inside a multi-byte character, so a byte search
    // finds exactly the occurrences that start on a character.
    std::string out;
    out.reserve(text.size());
    std::size_t pos = 0;
    while (true) {
        // Each match is replaced by CR LF and the search resumes after it, so "x#hhf#hhfy" gives
        // "x\r\n\r\ny".
        std::size_t at = text.find(kEscape, pos);
        if (at == std::string_view::npos) break;
        out.append(text.substr(pos, at - pos));
        out += "\r\n";
        pos = at + 4;
    }
    // The tail after the last match, or the whole text when there was none.
    out.append(text.substr(pos));
    return out;
}

std::string FlattenLineBreaks(std::string_view text) {
    // Text without any CR or LF is returned as an unchanged copy.
    if (text.find_first_of("\r\n") == std::string_view::npos) return std::string(text);
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        char ch = text[i];
        if (ch == '\r' || ch == '\n') {
            out += ' ';
            // A CR LF pair gives one blank, but LF then CR gives two: "a\r\nb" becomes "a b",
            // "a\n\rb" becomes "a  b".
            if (ch == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += ch;
        }
    }
    return out;
}

std::string RoofMarkValue(int slot, unsigned backColour) {
    // Any colour other than the two mark colours, the theme background included, gives "D"; the
    // reader maps only a trailing 'B' or 'Y' back to a mark.
    const char* letter = backColour == kPositiveMark ? "B" : backColour == kNegativeMark ? "Y" : "D";
    return RoofLabelTag(slot) + letter;
}

// ---- writing ----

std::vector<QfdKey> SnapshotHouse() {
    platform::Window& w = MainWin();
    platform::AdvancedGrid& grid = Grid();
    // The layout turns the counts in force into row and column numbers; c, t and o bound every
    // loop below.
    const HouseLayout L = CurrentLayout();
    const int c = L.c, t = L.t, o = L.o;

    std::vector<QfdKey> keys;
    // Only a size estimate; push_back still grows the vector if it is short.
    keys.reserve(static_cast<std::size_t>(40 + c * (7 + t) + 4 * t + RoofSlotCount(t)));
    // add flattens line breaks so each value stays on one line of the file; addEscaped takes
    // values already passed through EscapeLineBreaks, whose CR LF pairs survive as the marker.
    auto add = [&keys](const char* section, std::string key, std::string_view value) {
        keys.push_back({section, std::move(key), FlattenLineBreaks(value)});
    };
    auto addEscaped = [&keys](const char* section, std::string key, std::string value) {
        keys.push_back({section, std::move(key), std::move(value)});
    };
    // Both return references into the grid and the labels; add copies the text at once, so nothing
    // is held past the call.
    auto cell = [&grid](int r, int k) -> const std::string& { return grid.cellText(r, k); };
    auto label = [&w](int n) -> const std::string& { return w.label(mw::HeadingLabelName(n)).caption(); };
    const char* M = kQfdMainSection;

    // Marking modes.
    add(M, "cor1", platform::BoolToText(w.checkBox(mw::kPositiveModeBox).checked()));
    add(M, "cor2", platform::BoolToText(w.checkBox(mw::kNegativeModeBox).checked()));
    add(M, "cor3", platform::BoolToText(w.checkBox(mw::kClearModeBox).checked()));
    // Corner texts.
    addEscaped(kQfdTableSection, "Content", "A" + EscapeLineBreaks(cell(L.headingRow(), L.nameColumn())));
    addEscaped(kQfdTableSection, "Content1",
               EscapeLineBreaks(w.label(mw::kTechnicalCornerCaption).caption()));
    addEscaped(kQfdTableSection, "Content2", EscapeLineBreaks(w.label(mw::kCustomerCornerCaption).caption()));
    // Counts and heights.
    add(kQfdCountsSection, "Qtyt", num(t));
    add(kQfdCountsSection, "Qtyc", num(c));
    add(kQfdCountsSection, "Qtyo", num(o));
    // The heights come from the globals, not from the layout.
    add(kQfdCountsSection, "Hg", num(g.rowHeight));
    add(kQfdCountsSection, "Rh", num(g.roofHeight));
    // Directions and the twenty technical heading labels.
    for (int k = 1; k <= t; ++k) add(M, "DI" + num(k), cell(L.directionRow(), L.technicalColumn(k)));
    // All twenty technical heading labels are written whatever t is; LoadQfdFile reads back only
    // T1 to Tt.
    for (int k = 1; k <= 20; ++k) add(M, "T" + num(k), label(HouseLayout::technicalHeading(k)));
    // Customer rows.
    for (int j = 1; j <= c; ++j) {
        const int r = L.customerRow(j);
        const std::string n = num(j);
        add(M, "C" + n, cell(r, L.nameColumn()));
        add(M, "CI" + n, cell(r, L.colImportance()));
        add(M, "CCA" + n, cell(r, L.colRatingA()));
        // With o == 1 the second competitor's keys are still written, as empty values, so a merge
        // into an older file overwrites whatever was stored there.
        add(M, "CCB" + n, o == 0 ? cell(r, L.colRatingB()) : std::string());
        add(M, "CS" + n, cell(r, L.colOwn()));
        add(M, "CT" + n, cell(r, L.colTarget()));
        add(M, "SP" + n, cell(r, L.colSalesPoint()));
        for (int k = 1; k <= t; ++k) add(M, "C" + n + "T" + num(k), cell(r, L.technicalColumn(k)));
    }
    // Competitor names and the row names of the technical evaluation.
    add(M, "CCA", label(HouseLayout::headingCompetitorA()));
    add(M, "CCB", o == 0 ? label(HouseLayout::headingCompetitorB()) : std::string());
    add(M, "CS", label(L.headingOwnCompany()));
    add(M, "TCA", cell(L.rowTechA(), L.nameColumn()));
    add(M, "TCB", o == 0 ? cell(L.rowTechB(), L.nameColumn()) : std::string());
    add(M, "TS", cell(L.rowTechOwn(), L.nameColumn()));
    // Technical evaluation and targets.
    for (int k = 1; k <= t; ++k) {
        const int col = L.technicalColumn(k);
        const std::string n = num(k);
        add(M, "TCA" + n, cell(L.rowTechA(), col));
        add(M, "TCB" + n, o == 0 ? cell(L.rowTechB(), col) : std::string());
        add(M, "TS" + n, cell(L.rowTechOwn(), col));
        add(M, "IT" + n, cell(L.rowImprovementTarget(), col));
    }
    // Roof marks, in slot order.
    for (int m = 1; m <= RoofSlotCount(t); ++m) {
        unsigned colour = g.themeBackColour;
        if (m <= g.roofLabels.size())
            if (auto* l = dynamic_cast<platform::Label*>(platform::ControlFromRef(g.roofLabels(m))))
                colour = l->backColor();
        add(M, "CORR" + num(m), RoofMarkValue(m, colour));
    }
    // Project description.
    addEscaped(kQfdTitleSection, "Content", EscapeLineBreaks(w.editBox(mw::kDescriptionBox).content()));
    return keys;
}

namespace {
QfdMessage saveError(const std::string& path, const std::string& english, const std::string& chinese) {
    return {"The file could not be saved: " + path + "\r\n" + english,
            "文件保存失败：" + path + "\r\n" + chinese};
}

// Writes keys into the file at path with one atomic replacement. The keys of
// the file there are kept when the reader would take it as a document (a
// regular file within the size limit, without NUL bytes); any other file is
// replaced by the keys alone, or, with intoDocumentOnly, refused. What would
// be too large to be opened again is never written.
bool writeKeys(const std::string& path, const std::vector<QfdKey>& keys, bool intoDocumentOnly,
               QfdMessage* error) {
    auto fail = [&](const std::string& english, const std::string& chinese) {
        if (error) *error = saveError(path, english, chinese);
        return false;
    };
    if (path.empty()) return fail("No file name was given.", "没有文件名。");
    DocumentIoGuard guard;
    // One bounded read; its status tells a missing, too large, unreadable or non-regular target
    // apart.
    platform::FileReadResult target = platform::ReadRegularFile(path, kQfdMaxFileBytes);
    if (target.status == platform::FileReadStatus::NotRegular) {
        std::error_code ec;
        // The error_code form does not throw; when the check fails the generic non-regular message
        // is used.
        if (fs::is_directory(path, ec)) return fail("A folder of this name exists.", "已有同名的文件夹。");
        return fail("It is not a regular file (a pipe or a device, for example).",
                    "它不是普通文件（例如管道或设备）。");
    }
    // The same test CheckQfdFile applies: read whole and free of NUL bytes. A target that is too
    // large or unreadable is also no document here.
    const bool document =
        target.status == platform::FileReadStatus::Ok && target.bytes.find('\0') == std::string::npos;
    // A non-document's bytes are dropped, so the batch starts empty and the commit replaces the
    // file with the keys alone.
    if (!document) target.bytes.clear();
    // With intoDocumentOnly a missing file still passes and becomes a new file holding just the
    // key, but an existing non-document is refused.
    if (intoDocumentOnly && !document && target.status != platform::FileReadStatus::Missing)
        return fail("It is no QFD document that can be opened.", "它不是可以打开的QFD文件。");

    // The batch starts from the old bytes and overwrites or adds each key, leaving the others as
    // they were.
    platform::IniBatch batch(path, platform::IniBytes{target.bytes}, kQfdMaxFileBytes);
    for (const QfdKey& k : keys) batch.write(k.section, k.key, k.value);
    // Checked after every key is written but before the commit, so an oversize result leaves the
    // file on disk untouched.
    if (batch.size() > kQfdMaxFileBytes)
        return fail("The document would be larger than 4 MiB and could not be opened again.",
                    "文件将大于4 MiB，保存后无法再打开。");
    std::string reason;
    // The commit's reason text fills both languages of the message.
    if (!batch.commit(&reason)) return fail(reason, reason);
    return true;
}
} // namespace

bool WriteQfdKeys(const std::string& path, const std::vector<QfdKey>& keys, QfdMessage* error) {
    return writeKeys(path, keys, false, error);
}

bool WriteQfdKey(const std::string& path, const QfdKey& key, QfdMessage* error) {
    return writeKeys(path, {key}, true, error);
}

bool WriteQfdFile(QfdMessage* error, const std::vector<QfdKey>& extra) {
    // The guard spans the snapshot as well as the write, so idle waiters wait for the whole save.
    DocumentIoGuard guard;
    std::vector<QfdKey> keys = SnapshotHouse();
    keys.insert(keys.end(), extra.begin(), extra.end());
    return WriteQfdKeys(g.savePath, keys, error);
}

std::optional<std::string> ReadStoredMemo(const std::string& path) {
    // An empty path gives nullopt before any read; an unreadable file or a missing file, section
    // or key also gives nullopt.
    if (path.empty()) return std::nullopt;
    platform::IniReader ini(path, kQfdMaxFileBytes);
    if (!ini.ok() || !ini.exists() || !ini.has(kQfdMemoSection, "Content")) return std::nullopt;
    return ini.read(kQfdMemoSection, "Content");
}

// ---- reading ----

namespace {
// A count or height: empty gives the default, anything else its number
// truncated toward zero (saturated).
int numberOr(const std::string& text, int fallback) {
    // Example: "" gives the fallback, "12.7" gives 12 and "-3.9" gives -3.
    return text.empty() ? fallback : platform::ValueToInteger(text);
}

// The mark is the last byte the file holds for the value, so non-ASCII text is converted to GB
// before its last byte is taken; an empty value gives '\0', which is no mark.
char lastByteOf(const std::string& value) {
    if (value.empty()) return '\0';
    if (platform::IsAscii(value)) return value.back();
    std::string gb = platform::ToGb(value); // the byte the file holds
    return gb.empty() ? '\0' : gb.back();
}

QfdMessage openError(const std::string& path, const std::string& english, const std::string& chinese) {
    return {"The file cannot be opened: " + path + "\r\n" + english,
            "无法打开文件：" + path + "\r\n" + chinese};
}
} // namespace

std::optional<CheckedQfdFile> CheckQfdFile(const std::string& path, QfdMessage* error) {
    auto refuse = [&](const std::string& english,
                      const std::string& chinese) -> std::optional<CheckedQfdFile> {
        if (error) *error = openError(path, english, chinese);
        return std::nullopt;
    };
    // What is there: nothing (the defaults), a file, or something that is no
    // file. One read, and the bytes checked are the bytes parsed.
    platform::FileReadResult file = platform::ReadRegularFile(path, kQfdMaxFileBytes);
    switch (file.status) {
    case platform::FileReadStatus::Missing:
    case platform::FileReadStatus::Ok:
        break;
    case platform::FileReadStatus::NotRegular:
        return refuse("It is not a file.", "它不是文件。");
    case platform::FileReadStatus::TooLarge:
        return refuse("The file is larger than 4 MiB; it is no QFD document.",
                      "文件大于4 MiB，不是QFD文件。");
    case platform::FileReadStatus::Unreadable:
        return refuse("The file cannot be read.", "文件无法读取。");
    }
    // Any NUL byte makes the file binary and refused; writeKeys uses the same test to decide
    // whether to keep an existing file.
    if (file.bytes.find('\0') != std::string::npos)
        return refuse("It is not a text file, so it is no QFD document.", "它不是文本文件，不是QFD文件。");
    CheckedQfdFile checked;
    // The bytes move into the result so LoadQfdFile parses exactly what was checked, without a
    // second read.
    checked.bytes = std::move(file.bytes);
    const platform::IniReader ini(platform::IniBytes{checked.bytes});
    checked.hasCounts = ini.has(kQfdCountsSection, "Qtyt") && ini.has(kQfdCountsSection, "Qtyc") &&
                        ini.has(kQfdCountsSection, "Qtyo");
    // Counts: 0 (also a text that is no number) stands for the default.
    const std::string qt = ini.read(kQfdCountsSection, "Qtyt"), qc = ini.read(kQfdCountsSection, "Qtyc"),
                      qo = ini.read(kQfdCountsSection, "Qtyo");
    checked.t = numberOr(qt, kDefaultTechnical);
    checked.c = numberOr(qc, kDefaultCustomers);
    checked.o = numberOr(qo, 0);
    // A zero count, whether written as 0 or converted from text that is no number, falls back to
    // the default, so "Qtyt=0" reads as 20 and passes the range check below.
    if (checked.t == 0) checked.t = kDefaultTechnical;
    if (checked.c == 0) checked.c = kDefaultCustomers;
    // The messages quote the file's value short: it may be megabytes long.
    if (checked.t < 3 || checked.t > 20) {
        const std::string quoted = platform::TextQuoteShort(qt);
        return refuse("The number of technical requirements (" + quoted + ") is not from 3 to 20.",
                      "技术需求的数量（" + quoted + "）不在3到20之间。");
    }
    if (checked.c < 3 || checked.c > 15) {
        const std::string quoted = platform::TextQuoteShort(qc);
        return refuse("The number of customer requirements (" + quoted + ") is not from 3 to 15.",
                      "客户需求的数量（" + quoted + "）不在3到15之间。");
    }
    // The competitor mode has no fallback beyond an empty key reading 0; any value other than 0 or
    // 1 is refused.
    if (checked.o != 0 && checked.o != 1) {
        const std::string quoted = platform::TextQuoteShort(qo);
        return refuse("The competitor mode (" + quoted + ") is neither 0 nor 1.",
                      "竞争对手模式（" + quoted + "）不是0或1。");
    }
    return checked;
}

std::optional<QfdHouse> LoadQfdFile(const std::string& path, QfdMessage* error) {
    DocumentIoGuard guard;
    const std::optional<CheckedQfdFile> checked = CheckQfdFile(path, error);
    if (!checked) return std::nullopt;
    // Parses the bytes CheckQfdFile read and kept, not the file again.
    const platform::IniReader ini(platform::IniBytes{checked->bytes});
    const char* M = kQfdMainSection;
    auto value = [&](const std::string& key) { return ini.read(M, key); };

    QfdHouse h;
    h.t = checked->t;
    h.c = checked->c;
    h.o = checked->o;
    // Heights: a value that is no usable height reads as the default.
    h.rowHeight = numberOr(ini.read(kQfdCountsSection, "Hg"), kDefaultRowHeight);
    h.roofHeight = numberOr(ini.read(kQfdCountsSection, "Rh"), kDefaultRoofHeight);
    // A height below 1 or above kQfdMaxHeight falls back: Hg=0 or Hg=20000 both give 17.
    if (h.rowHeight < 1 || h.rowHeight > kQfdMaxHeight) h.rowHeight = kDefaultRowHeight;
    if (h.roofHeight < 1 || h.roofHeight > kQfdMaxHeight) h.roofHeight = kDefaultRoofHeight;

    const int t = h.t, c = h.c, o = h.o;
    // A mode is on only when its value is exactly "真"; empty or any other text reads as off.
    for (int i = 0; i < 3; ++i) h.modes[i] = value("cor" + num(i + 1)) == "真";
    h.technicalCaption = UnescapeLineBreaks(ini.read(kQfdTableSection, "Content1"));
    h.customerCaption = UnescapeLineBreaks(ini.read(kQfdTableSection, "Content2"));
    // directions and technicalNames get exactly t entries, and each row and column below gets t as
    // well; the show functions index them by k - 1.
    for (int k = 1; k <= t; ++k) {
        h.directions.push_back(value("DI" + num(k)));
        h.technicalNames.push_back(value("T" + num(k)));
    }
    for (int j = 1; j <= c; ++j) {
        const std::string n = num(j);
        QfdHouse::CustomerRow row;
        row.name = value("C" + n);
        row.importance = value("CI" + n);
        row.ratingA = value("CCA" + n);
        // With o == 1 the second competitor's values are not read and stay empty.
        if (o == 0) row.ratingB = value("CCB" + n);
        row.ratingOwn = value("CS" + n);
        row.target = value("CT" + n);
        row.salesPoint = value("SP" + n);
        for (int k = 1; k <= t; ++k) row.relations.push_back(value("C" + n + "T" + num(k)));
        h.rows.push_back(std::move(row));
    }
    h.competitorA = value("CCA");
    if (o == 0) h.competitorB = value("CCB");
    h.ownCompany = value("CS");
    h.techRowA = value("TCA");
    if (o == 0) h.techRowB = value("TCB");
    h.techRowOwn = value("TS");
    for (int k = 1; k <= t; ++k) {
        const std::string n = num(k);
        QfdHouse::TechnicalColumn col;
        col.ratingA = value("TCA" + n);
        if (o == 0) col.ratingB = value("TCB" + n);
        col.ratingOwn = value("TS" + n);
        col.target = value("IT" + n);
        h.columns.push_back(std::move(col));
    }
    // One mark byte per roof slot, so marks has RoofSlotCount(t) entries.
    for (int m = 1; m <= RoofSlotCount(t); ++m) h.marks.push_back(lastByteOf(value("CORR" + num(m))));
    h.description = UnescapeLineBreaks(ini.read(kQfdTitleSection, "Content"));
    return h;
}

// The values come from memory, so filling the built house takes a moment and
// lets no other events run (the build itself keeps the window painting).
namespace {

// Null when the slot's control is missing or not a Label; every caller skips such slots.
platform::Label* roofLabelOfSlot(int m) {
    return dynamic_cast<platform::Label*>(platform::ControlFromRef(g.roofLabels(m)));
}

// The document's corner captions, or the language's defaults for empty ones.
void showCornerCaptions(const QfdHouse& h, bool chinese) {
    platform::Window& w = MainWin();
    auto& l4 = w.label(mw::kTechnicalCornerCaption);
    l4.setVisible(false);
    l4.setCaption(!h.technicalCaption.empty() ? h.technicalCaption
                  : chinese                   ? "技术\r\n需求"
                                              : "Technical\r\nRequirements");
    l4.setVisible(true);
    auto& l5 = w.label(mw::kCustomerCornerCaption);
    l5.setVisible(false);
    l5.setCaption(!h.customerCaption.empty() ? h.customerCaption
                  : chinese                  ? "客户\r\n需求"
                                             : "Customer\r\nRequirements");
    l5.setVisible(true);
}

// Marking modes; the pointers of the clear mode depend on the marks and follow them.
void showMarkingModes(const QfdHouse& h, int slots) {
    platform::Window& w = MainWin();
    const char* boxes[3] = {mw::kPositiveModeBox, mw::kNegativeModeBox, mw::kClearModeBox};
    for (int i = 0; i < 3; ++i) {
        w.checkBox(boxes[i]).setChecked(h.modes[i]);
        // Only the positive and negative modes set pointers here; the clear mode's pointers depend
        // on marks not yet painted, so showRoofMarks sets them. When both are on, the negative
        // cursor is set last and stays.
        if (!h.modes[i] || i == 2) continue;
        const std::string& cursor = i == 0 ? PositiveMarkCursor() : NegativeMarkCursor();
        for (int m = 1; m <= slots; ++m)
            if (auto* l = roofLabelOfSlot(m)) l->setMousePointer(cursor);
    }
}

// Directions and technical requirement names.
void showTechnicalRequirements(const QfdHouse& h, const HouseLayout& L) {
    platform::AdvancedGrid& grid = Grid();
    for (int k = 1; k <= L.t; ++k) {
        grid.setCellText(L.directionRow(), L.technicalColumn(k),
                         h.directions[static_cast<std::size_t>(k - 1)]);
        platform::Label& hl = HeadingLabel(HouseLayout::technicalHeading(k));
        hl.setCaption(h.technicalNames[static_cast<std::size_t>(k - 1)]);
        // The heading row cell takes the label's caption after it was set.
        grid.setCellText(L.headingRow(), L.technicalColumn(k), hl.caption());
    }
}

// Customer rows; a sales point of 0 (or none) keeps the empty house's "1.0".
void showCustomerRows(const QfdHouse& h, const HouseLayout& L) {
    platform::AdvancedGrid& grid = Grid();
    for (int j = 1; j <= L.c; ++j) {
        const QfdHouse::CustomerRow& row = h.rows[static_cast<std::size_t>(j - 1)];
        const int r = L.customerRow(j);
        grid.setCellText(r, L.nameColumn(), row.name);
        grid.setCellText(r, L.colImportance(), row.importance);
        grid.setCellText(r, L.colRatingA(), row.ratingA);
        if (L.o == 0) grid.setCellText(r, L.colRatingB(), row.ratingB);
        grid.setCellText(r, L.colOwn(), row.ratingOwn);
        grid.setCellText(r, L.colTarget(), row.target);
        // Any text whose number is within 1e-7 of zero is skipped: "0" leaves the built default,
        // while "1.5" and "-2" are written as given.
        double sp = platform::ValueToNumber(row.salesPoint);
        if (sp > 1e-7 || sp < -1e-7) grid.setCellText(r, L.colSalesPoint(), row.salesPoint);
        for (int k = 1; k <= L.t; ++k)
            grid.setCellText(r, L.technicalColumn(k), row.relations[static_cast<std::size_t>(k - 1)]);
    }
}

// Competitor names, also into the heading row; the technical evaluation.
void showEvaluation(const QfdHouse& h, const HouseLayout& L) {
    platform::AdvancedGrid& grid = Grid();
    HeadingLabel(HouseLayout::headingCompetitorA()).setCaption(h.competitorA);
    if (L.o == 0) HeadingLabel(HouseLayout::headingCompetitorB()).setCaption(h.competitorB);
    HeadingLabel(L.headingOwnCompany()).setCaption(h.ownCompany);
    // The rating columns' heading cells take each competitor heading's caption after the captions
    // above were set.
    for (int e = 1; e <= L.competitorCount(); ++e)
        grid.setCellText(L.headingRow(), L.ratingColumn(e),
                         HeadingLabel(HouseLayout::competitorHeading(e)).caption());

    grid.setCellText(L.rowTechA(), L.nameColumn(), h.techRowA);
    if (L.o == 0) grid.setCellText(L.rowTechB(), L.nameColumn(), h.techRowB);
    grid.setCellText(L.rowTechOwn(), L.nameColumn(), h.techRowOwn);
    for (int k = 1; k <= L.t; ++k) {
        const QfdHouse::TechnicalColumn& col = h.columns[static_cast<std::size_t>(k - 1)];
        grid.setCellText(L.rowTechA(), L.technicalColumn(k), col.ratingA);
        if (L.o == 0) grid.setCellText(L.rowTechB(), L.technicalColumn(k), col.ratingB);
        grid.setCellText(L.rowTechOwn(), L.technicalColumn(k), col.ratingOwn);
        grid.setCellText(L.rowImprovementTarget(), L.technicalColumn(k), col.target);
    }
}

// Roof marks, then the clear mode's pointers on exactly the marked pairs.
void showRoofMarks(const QfdHouse& h, int slots) {
    for (int m = 1; m <= slots; ++m) {
        platform::Label* l = roofLabelOfSlot(m);
        if (!l) continue;
        char mark = h.marks[static_cast<std::size_t>(m - 1)];
        // Only 'B' and 'Y' give a mark colour; any other byte, '\0' included, sets the theme
        // background.
        l->setBackColor(mark == 'B' ? kPositiveMark : mark == 'Y' ? kNegativeMark : g.themeBackColour);
    }
    // The clear mode's pointers follow the colours just applied: a marked label gets the clear
    // cursor, any other the default pointer.
    if (!h.modes[2]) return;
    for (int m = 1; m <= slots; ++m) {
        platform::Label* l = roofLabelOfSlot(m);
        if (!l) continue;
        bool marked = l->backColor() == kPositiveMark || l->backColor() == kNegativeMark;
        l->setMousePointer(marked ? ClearMarkCursor() : DefaultPointer());
    }
}

} // namespace

void ShowQfdHouse(const QfdHouse& h) {
    DocumentIoGuard guard;
    const bool chinese = IsChinese();
    // The counts and heights go into the globals before BuildHouse so the house is built with the
    // document's sizes.
    g.technicalCount = h.t;
    g.customerCount = h.c;
    g.singleCompetitor = h.o;
    g.rowHeight = h.rowHeight;
    g.roofHeight = h.roofHeight;
    WriteStartWindowHeights(chinese); // the heights of the open document
    if (!BuildHouse()) return;        // the counts were checked when the file was read
    const HouseLayout L = CurrentLayout();
    // Taken from the built layout's t, the count that LoadQfdFile used to fill marks.
    const int slots = RoofSlotCount(L.t);
    showCornerCaptions(h, chinese);
    showMarkingModes(h, slots);
    showTechnicalRequirements(h, L);
    showCustomerRows(h, L);
    showEvaluation(h, L);
    showRoofMarks(h, slots);
    MainWin().editBox(mw::kDescriptionBox).setContent(h.description);
}

bool ReadQfdFile(QfdMessage* error) {
    DocumentIoGuard guard;
    // The window changes only when the load succeeds; a refused file leaves the open house as it
    // was.
    std::optional<QfdHouse> house = LoadQfdFile(g.openedPath, error);
    if (!house) return false;
    ShowQfdHouse(*house);
    return true;
}

} // namespace core
