#pragma once
// The document file (*.qfd): an INI file in GB18030 that holds every input
// value of a house, its headings, corner captions, roof marks, marking mode
// and project description. The writer takes the house out of the main window
// and the reader puts it back; there is no document object in between.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace core {

// Section names.
extern const char* const kQfdMainSection; // "质量功能展开(QFD)"
extern const char* const kQfdTableSection;
extern const char* const kQfdCountsSection;
extern const char* const kQfdTitleSection;
extern const char* const kQfdMemoSection;

// Larger files are no house: refused unread, and never written.
inline constexpr std::size_t kQfdMaxFileBytes = 4u << 20;
// Heights outside 1 to this read as the defaults (keeps the layout's pixel sums in range).
inline constexpr int kQfdMaxHeight = 10000;

// The five escaped values: every CR LF becomes "#hhf"; a lone CR or LF becomes
// a blank, so a value never spans two lines of the file.
std::string EscapeLineBreaks(std::string_view text);
// Every "#hhf" becomes CR LF.
std::string UnescapeLineBreaks(std::string_view text);
// Every other value: each CR LF, CR or LF becomes one blank.
std::string FlattenLineBreaks(std::string_view text);

// The value of a roof slot's key: the slot's RoofLabelTag followed by "B" (positive), "Y"
// (negative) or "D" (no correlation) from the label's background.
std::string RoofMarkValue(int slot, unsigned backColour);

// A message in both interface languages.
struct QfdMessage {
    std::string english, chinese;
};

struct QfdKey {
    std::string section, key, value;
};

// The house in the main window as the keys of its file, in writing order.
// Taken in one pass, without letting other events run.
std::vector<QfdKey> SnapshotHouse();
// Writes the keys into the file with one atomic replacement. The keys of an
// existing file that are not written stay as they were when the reader would
// open that file (a regular file of at most kQfdMaxFileBytes without NUL
// bytes); any other file is replaced by the keys alone. Refused, with nothing
// written: a result larger than kQfdMaxFileBytes, a target that is no regular
// file, and a write-protected one.
bool WriteQfdKeys(const std::string& path, const std::vector<QfdKey>& keys, QfdMessage* error);
// Writes one key into the document at path (or a new file), keeping the rest
// of it; refused like WriteQfdKeys and also when the file there is one the
// reader would not open.
bool WriteQfdKey(const std::string& path, const QfdKey& key, QfdMessage* error);
// Writes the house to savePath, with the extra keys after its own. False (the
// file unchanged) with the reason when it could not be written.
bool WriteQfdFile(QfdMessage* error = nullptr, const std::vector<QfdKey>& extra = {});
// The memo stored in a document file ([Memo] Content, as stored), or nullopt
// when the file holds none or cannot be read as a document.
std::optional<std::string> ReadStoredMemo(const std::string& path);

// Everything the reader puts into the main window.
struct QfdHouse {
    int t = 20, c = 15, o = 0;
    int rowHeight = 17, roofHeight = 160;
    bool modes[3] = {false, false, false};               // positive, negative, clear marking mode
    std::string technicalCaption, customerCaption;       // unescaped; empty = the language's default
    std::vector<std::string> directions, technicalNames; // per technical requirement
    struct CustomerRow {
        std::string name, importance, ratingA, ratingB, ratingOwn, target, salesPoint;
        std::vector<std::string> relations; // per technical requirement
    };
    std::vector<CustomerRow> rows;
    std::string competitorA, competitorB, ownCompany; // heading names
    std::string techRowA, techRowB, techRowOwn;       // row names of the technical evaluation
    struct TechnicalColumn {
        std::string ratingA, ratingB, ratingOwn, target;
    };
    std::vector<TechnicalColumn> columns;
    std::vector<char> marks; // per roof slot: 'B', 'Y' or anything else (none)
    std::string description;
};

// A file that passed the checks of a document: a regular text file of at most
// 4 MiB (or none at all) whose counts lie in range; its bytes as read.
struct CheckedQfdFile {
    std::string bytes;
    int t = 20, c = 15, o = 0;
    bool hasCounts = false; // the file holds all three counts (every saved document does)
};
// The checks of File > Open, with the reason (a message naming the file) when refused.
std::optional<CheckedQfdFile> CheckQfdFile(const std::string& path, QfdMessage* error);
// Reads and checks a document file. A missing file, section or key reads as
// empty, which gives the defaults. A file that is no house (unreadable, not
// text, too large, counts or competitor mode out of range) gives nullopt and
// the reason.
std::optional<QfdHouse> LoadQfdFile(const std::string& path, QfdMessage* error);
// Builds the house of the counts read and fills it; computed cells keep the
// empty house's values.
void ShowQfdHouse(const QfdHouse& house);
// LoadQfdFile(openedPath) and ShowQfdHouse; false, with nothing changed, when refused.
bool ReadQfdFile(QfdMessage* error = nullptr);

// True while a document is being read, written or built.
bool DocumentIoRunning();
// Marks a read, write or build for its lifetime.
class DocumentIoGuard {
public:
    DocumentIoGuard();
    ~DocumentIoGuard();
    DocumentIoGuard(const DocumentIoGuard&) = delete;
    DocumentIoGuard& operator=(const DocumentIoGuard&) = delete;
};
// Runs fn after the running read or write has ended (queued at once when none runs).
void WhenDocumentIdle(std::function<void()> fn);

} // namespace core
