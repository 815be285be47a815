// FileBox over a QListWidget; the model holds the folder, the pattern, the
// names read and the selection.
#include "platform/file_box.h"

#include "platform/def_props.h"
#include "platform/qt_support.h"
#include "platform/runtime.h"

#include <QCoreApplication>
#include <QListWidget>
#include <QMouseEvent>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fnmatch.h>

namespace platform {

namespace {

// The program's own executable carries no extension here, so "*qfd" would
// match it beside the documents of its folder: it is never listed.
bool isThisProgram(const std::filesystem::path& p) {
    // Computed once, on the first call. An empty path matches nothing. equivalent reports false
    // when either path cannot be examined.
    static const std::filesystem::path self = QCoreApplication::applicationFilePath().toStdString();
    std::error_code ec;
    return !self.empty() && std::filesystem::equivalent(p, self, ec);
}

int keyStateOf(Qt::KeyboardModifiers m) {
    // The bits are the ones EventArgs::keyState uses.
    return (m & Qt::ControlModifier ? 1 : 0) | (m & Qt::ShiftModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}

class FileListWidget : public QListWidget {
public:
    FileListWidget(FileBox& box, QWidget* parent) : QListWidget(parent), box_(box) {}

protected:
    void mousePressEvent(QMouseEvent* e) override {
        // The base class runs first, so the click has already updated the selection when
        // RightButtonDown is raised. The position is mapped from the viewport into the list
        // widget's own coordinates.
        QListWidget::mousePressEvent(e);
        if (e->button() != Qt::RightButton) return;
        const QPoint at = viewport()->mapTo(this, e->position().toPoint());
        box_.userRightPressed(at.x(), at.y(), keyStateOf(e->modifiers()));
        e->accept();
    }
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        QListWidget::mouseDoubleClickEvent(e);
        if (e->button() != Qt::LeftButton) return;
        const QModelIndex index = indexAt(e->position().toPoint());
        // A double-click on empty space below the rows raises nothing.
        if (index.isValid()) box_.userDoubleClicked(index.row());
        e->accept();
    }

private:
    FileBox& box_;
};

// Both name and patterns in their folded forms: matched without regard to case.
bool matchesOne(const std::string& name, const std::string& pattern) {
    // An empty pattern matches nothing, so "a;;b" or a trailing ';' is harmless. With flags 0, '*'
    // also matches a leading dot.
    return !pattern.empty() && fnmatch(pattern.c_str(), name.c_str(), 0) == 0;
}

bool matches(const std::string& name, const std::string& patterns) {
    std::string::size_type start = 0;
    for (;;) {
        const auto end = patterns.find(';', start);
        // For "*.qfd;*.txt" the first pass tests "*.qfd" (start 0, end 5). The next starts at 6
        // and, with end npos, substr takes the rest, "*.txt".
        if (matchesOne(name, patterns.substr(start, end == std::string::npos ? end : end - start)))
            return true;
        if (end == std::string::npos) return false;
        start = end + 1;
    }
}

// By name as a reader sorts it: letters without regard to case, then bytes.
bool listedBefore(const std::string& a, const std::string& b) {
    const auto lower = [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); };
    std::string la(a.size(), ' '), lb(b.size(), ' ');
    std::transform(a.begin(), a.end(), la.begin(), lower);
    std::transform(b.begin(), b.end(), lb.begin(), lower);
    // Ties are broken by the raw bytes, so "A.qfd" and "a.qfd" still have a fixed order: 'A'
    // (0x41) before 'a'. "a.qfd" sorts before "B.qfd".
    return la != lb ? la < lb : a < b;
}

} // namespace

FileBox::FileBox(Window& w, const ControlDef& def, int id) : Control(w, def, id) {
    // Falls back to the value pattern_ held before, when the definition has no pattern.
    pattern_ = defprops::text(def, "pattern", pattern_);
    font_.size = defprops::integer(def, "fontSize", 9);
    auto* list = new FileListWidget(*this, hostWidget());
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    // The selection, not the current row: the view makes its first row current
    // when it takes the focus, without selecting it.
    QObject::connect(list, &QListWidget::itemSelectionChanged, list, [this, list] {
        // Selection changes made by renderItems itself are not fed back into the model.
        if (rendering_) return;
        const QList<QListWidgetItem*> chosen = list->selectedItems();
        userSelected(chosen.isEmpty() ? -1 : list->row(chosen.front()));
    });
    attachWidget(list);
}

void FileBox::setDirectory(const std::string& folder) {
    directory_ = folder;
    reread();
}

void FileBox::setPattern(const std::string& pattern) {
    pattern_ = pattern;
    reread();
}

std::string FileBox::selectedFile() const {
    return item(selected_);
}

void FileBox::setSelectedIndex(int index) {
    // Any index outside the list clears the selection.
    selected_ = index >= 0 && index < itemCount() ? index : -1;
    renderItems();
}

std::string FileBox::item(int index) const {
    // Out of range, including no selection, gives the empty string.
    if (index < 0 || index >= itemCount()) return {};
    return names_[static_cast<std::size_t>(index)];
}

void FileBox::setFontFace(const std::string& face) {
    font_.face = face;
    renderAll();
}

void FileBox::setFontSize(int points) {
    font_.size = points;
    renderAll();
}

void FileBox::reread() {
    names_.clear();
    // Every reread drops the selection, even if the same names come back.
    selected_ = -1;
    namespace fs = std::filesystem;
    std::error_code ec;
    // An empty folder name gives an empty list without touching the disk.
    if (!directory_.empty()) {
        const std::string patterns = FoldFileName(pattern_);
        for (fs::directory_iterator it(directory_, fs::directory_options::skip_permission_denied, ec), end;
             !ec && it != end; it.increment(ec)) {
            std::error_code typeError;
            // An entry whose type cannot be read is skipped.
            if (!it->is_regular_file(typeError)) continue; // follows links
            const std::string name = it->path().filename().string();
            // Matched in folded form but stored as read, so the list shows the names' real case.
            if (matches(FoldFileName(name), patterns) && !isThisProgram(it->path())) names_.push_back(name);
        }
    }
    std::sort(names_.begin(), names_.end(), listedBefore);
    renderItems();
}

void FileBox::renderItems() {
    auto* list = dynamic_cast<QListWidget*>(widget_);
    if (!list) return;
    rendering_ = true;
    // The list is rebuilt only when the count changed; otherwise the item texts are replaced in
    // place.
    if (list->count() != itemCount()) {
        list->clear();
        for (const std::string& n : names_) list->addItem(Q(n));
    } else {
        for (int i = 0; i < itemCount(); ++i) list->item(i)->setText(Q(names_[static_cast<std::size_t>(i)]));
    }
    list->setCurrentRow(selected_);
    // Clearing the current row alone need not clear the selection the view shows.
    if (selected_ < 0) list->clearSelection();
    rendering_ = false;
}

void FileBox::renderAll() {
    if (widget_) widget_->setFont(MakeQFont(font_.face, font_.size));
    renderItems();
}

void FileBox::userSelected(int index) {
    selected_ = index >= 0 && index < itemCount() ? index : -1;
}

void FileBox::userDoubleClicked(int index) {
    userSelected(index);
    EventArgs a;
    a.index = selected_;
    // Nothing is raised when the double-clicked row is not a valid item.
    if (selected_ >= 0) RaiseControlEvent(*this, Event::ItemDoubleClicked, a);
}

void FileBox::userRightPressed(int x, int y, int keyState) {
    EventArgs a;
    a.x = x;
    a.y = y;
    a.keyState = keyState;
    // Raised for every right press, on a row or not. x and y are in the list widget's coordinates.
    RaiseControlEvent(*this, Event::RightButtonDown, a);
}

std::unique_ptr<Control> MakeFileBox(Window& w, const ControlDef& def, int id) {
    return std::make_unique<FileBox>(w, def, id);
}

} // namespace platform
