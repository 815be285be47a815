// The dialog host: the Qt host shows real modal dialogs, the scripted host
// answers from queued replies (tests). The free functions go through whichever
// host is current.

#include "platform/dialogs.h"
#include "platform/text.h"

#include "platform/controls.h"
#include "platform/dialog_helpers.h"
#include "platform/qt_support.h"

#include <QColorDialog>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QIcon>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QMimeDatabase>
#include <QPushButton>
#include <QTranslator>
#include <QVBoxLayout>

#include <cstdio>

namespace platform {

// ---- pure rules ------------------------------------------------------------

MessageBoxLayout MessageBoxLayoutForStyle(int style) {
    // The button set comes from the bits under kMessageButtonsMask and the icon from the bits
    // under kMessageIconMask, each chosen on its own. For example, OkCancel combined with Warning
    // gives buttons {kIdOk, kIdCancel}, Enter pressing kIdOk, Escape giving kIdCancel, and the
    // Warning icon.
    MessageBoxLayout l;
    switch (static_cast<MessageStyle>(style & kMessageButtonsMask)) {
    case MessageStyle::OkCancel:
        l.buttons = {kIdOk, kIdCancel};
        l.escapeButton = kIdCancel;
        break;
    case MessageStyle::YesNoCancel:
        l.buttons = {kIdYes, kIdNo, kIdCancel};
        l.escapeButton = kIdCancel;
        break;
    case MessageStyle::YesNo:
        // Windows offers no close button on a Yes/No box: one of the two must be chosen.
        l.buttons = {kIdYes, kIdNo};
        l.escapeButton = -1;
        break;
    default:
        l.buttons = {kIdOk};
        l.escapeButton = kIdOk;
        break;
    }
    // Every branch above leaves at least one button, so front() always has an element, and the
    // first button shown is the one Enter presses.
    l.defaultButton = l.buttons.front();
    switch (static_cast<MessageStyle>(style & kMessageIconMask)) {
    case MessageStyle::Stop:
        l.icon = MessageIcon::Stop;
        break;
    case MessageStyle::Question:
        l.icon = MessageIcon::Question;
        break;
    case MessageStyle::Warning:
        l.icon = MessageIcon::Warning;
        break;
    case MessageStyle::Information:
        l.icon = MessageIcon::Information;
        break;
    default:
        l.icon = MessageIcon::None;
        break;
    }
    return l;
}

namespace {

// Empty pieces are kept, so n separators always give n + 1 parts: "a||b" gives "a", "", "b", and
// an empty string gives one empty part.
std::vector<std::string> splitOn(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::string::size_type start = 0;
    for (;;) {
        auto pos = s.find(sep, start);
        parts.push_back(s.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos) break;
        start = pos + 1;
    }
    return parts;
}

// Only blanks and tabs are stripped; a string made only of them comes back empty.
std::string trimmed(const std::string& s) {
    auto b = s.find_first_not_of(" \t");
    if (b == std::string::npos) return {};
    auto e = s.find_last_not_of(" \t");
    return s.substr(b, e - b + 1);
}

} // namespace

// The input is read as description/pattern pairs, and a trailing description with no pattern part
// is ignored. For example, "Text files (*.txt)|*.txt; *.log|" splits into three parts, so only the
// first pair is used, and the result is "Text files (*.txt *.log)".
std::string QtFileFilter(const std::string& windowsFilter) {
    if (windowsFilter.empty()) return {};
    std::vector<std::string> parts = splitOn(windowsFilter, '|');
    std::string out;
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        std::string desc = trimmed(parts[i]);
        std::vector<std::string> pats;
        for (const std::string& p : splitOn(parts[i + 1], ';'))
            if (!trimmed(p).empty()) pats.push_back(trimmed(p));
        // A pair whose patterns are all blank is dropped together with its description.
        if (pats.empty()) continue;
        std::string patterns;
        for (const std::string& p : pats) patterns += (patterns.empty() ? "" : " ") + p;
        // The description usually repeats the patterns in parentheses; Qt wants
        // them once, after a blank, so the repeated ones are dropped.
        if (!desc.empty() && desc.back() == ')') {
            // The last '(' is taken, so "Logs (old) (*.x)" keeps "Logs (old)".
            auto open = desc.rfind('(');
            if (open != std::string::npos) desc = trimmed(desc.substr(0, open));
        }
        if (!out.empty()) out += ";;";
        // A pair with no description still gets its patterns, in the form "(*.b *.c)".
        out += desc.empty() ? "(" + patterns + ")" : desc + " (" + patterns + ")";
    }
    return out;
}

// Only the part after the last '/' or '\' is checked for a dot. So "dir.v1/report" with "txt"
// gives "dir.v1/report.txt", while ".bashrc" or a path ending in a slash comes back unchanged. A
// leading dot on the extension is accepted, so ".txt" and "txt" act the same.
std::string WithDefaultExtension(const std::string& path, const std::string& extension) {
    std::string ext = extension;
    if (!ext.empty() && ext.front() == '.') ext.erase(0, 1);
    if (ext.empty() || path.empty()) return path;
    auto slash = path.find_last_of("/\\");
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    if (name.empty() || name.find('.') != std::string::npos) return path;
    return path + "." + ext;
}

// ---- the current host -------------------------------------------------------

namespace {

// This holds the current host. SetDialogHost replaces it, and CurrentDialogHost fills it with a Qt
// host when it is empty.
std::unique_ptr<DialogHost>& hostSlot() {
    static std::unique_ptr<DialogHost> host;
    return host;
}

// Without an owner, the request names no owner and the dialog gets no parent widget.
std::string ownerName(Window* owner) {
    return owner ? owner->name() : std::string();
}

QWidget* ownerWidget(Window* owner) {
    return owner ? static_cast<QWidget*>(owner->qwindow()) : nullptr;
}

// The Qt host needs the owner's widget, which a DialogRequest (names only) does
// not carry: the free functions hand it over here for the duration of one call.
QWidget* g_pendingParent = nullptr;

// The previous parent is saved and restored on destruction. A dialog call made while another one
// is running therefore hands the outer call its own parent back when it ends.
struct ParentScope {
    explicit ParentScope(QWidget* w) : saved(g_pendingParent) { g_pendingParent = w; }
    ~ParentScope() { g_pendingParent = saved; }
    QWidget* saved;
};

// Icons and type names for the file dialogs from what the file system says
// about an entry (folder, file, link) and from its name, never from its
// contents. Qt's own provider asks the MIME database, which reads the start of
// a file whose name decides nothing, on the interface thread, for every entry
// listed and every path typed: a file such as /proc/kmsg never answers, and
// no file is to be opened before the program's own checks.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    NameOnlyIconProvider() { setOptions(DontUseCustomDirectoryIcons); }

    using QFileIconProvider::icon; // the icons of the kinds

    // Roots are shown as drives and folders as folders. A file gets the theme icon for the MIME
    // type its name suggests, then the generic icon for that type, then the plain file icon. Any
    // other kind of entry also gets the plain file icon.
    QIcon icon(const QFileInfo& info) const override {
        if (info.isRoot()) return icon(Drive);
        if (info.isDir()) return icon(Folder);
        if (info.isFile()) {
            const QMimeType type = byName(info);
            QIcon themed = QIcon::fromTheme(type.iconName());
            if (themed.isNull()) themed = QIcon::fromTheme(type.genericIconName());
            if (!themed.isNull()) return themed;
        }
        return icon(File);
    }

    // For a file, this gives the MIME type's readable comment, or the type's name when there is no
    // comment.
    QString type(const QFileInfo& info) const override {
        if (!info.isRoot() && info.isFile()) {
            const QMimeType type = byName(info);
            return type.comment().isEmpty() ? type.name() : type.comment();
        }
        // Folders, drives and other entries: named by their kind alone.
        return QFileIconProvider::type(info);
    }

private:
    QMimeType byName(const QFileInfo& info) const {
        // MatchExtension makes the database decide from the file name alone.
        return names_.mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    }
    QMimeDatabase names_;
};

// Every file dialog of the program takes the provider above; the dialog's
// file system model, which its list and its name completion share, then
// never opens an entry.
void useNameOnlyIcons(QFileDialog& dialog) {
    // One provider, created on the first call, is shared by every file dialog and never deleted.
    static auto* provider = new NameOnlyIconProvider; // lives as long as the program
    dialog.setIconProvider(provider);
    // If the dialog has no QFileSystemModel child, only the provider is set.
    if (auto* model = dialog.findChild<QFileSystemModel*>())
        model->setOption(QFileSystemModel::DontUseCustomDirectoryIcons);
}

// Each method builds a modal dialog under g_pendingParent and blocks in exec(). Cancelling or
// closing gives std::nullopt, except in message, which always returns a result code.
class QtDialogHost : public DialogHost {
public:
    int message(const DialogRequest& r) override {
        MessageBoxLayout layout = MessageBoxLayoutForStyle(r.style);
        QMessageBox box(g_pendingParent);
        box.setWindowTitle(Q(r.caption));
        // Texts name files and requirements the user wrote: never markup.
        box.setTextFormat(Qt::PlainText);
        box.setText(QDisplay(r.text));
        switch (layout.icon) {
        case MessageIcon::Stop:
            box.setIcon(QMessageBox::Critical);
            break;
        case MessageIcon::Question:
            box.setIcon(QMessageBox::Question);
            break;
        case MessageIcon::Warning:
            box.setIcon(QMessageBox::Warning);
            break;
        case MessageIcon::Information:
            box.setIcon(QMessageBox::Information);
            break;
        case MessageIcon::None:
            box.setIcon(QMessageBox::NoIcon);
            break;
        }
        // Each Qt button is paired with its result code so the button that was clicked can be
        // mapped back. Any code other than Ok, Cancel or Yes is shown as No.
        std::vector<std::pair<QAbstractButton*, int>> buttons;
        for (int code : layout.buttons) {
            QMessageBox::StandardButton sb = code == kIdOk       ? QMessageBox::Ok
                                             : code == kIdCancel ? QMessageBox::Cancel
                                             : code == kIdYes    ? QMessageBox::Yes
                                                                 : QMessageBox::No;
            QPushButton* b = box.addButton(sb);
            buttons.emplace_back(b, code);
            if (code == layout.defaultButton) box.setDefaultButton(b);
            if (code == layout.escapeButton) box.setEscapeButton(b);
        }
        box.exec();
        QAbstractButton* clicked = box.clickedButton();
        for (auto& [b, code] : buttons)
            if (b == clicked) return code;
        // No button was clicked, for example because the box was closed. The escape code is used,
        // or the default one when there is none: a Yes/No box closed this way answers kIdYes.
        return layout.escapeButton >= 0 ? layout.escapeButton : layout.defaultButton;
    }

    std::optional<std::string> input(const DialogRequest& r) override {
        QDialog dlg(g_pendingParent);
        dlg.setWindowTitle(Q(r.caption));
        auto* layout = new QVBoxLayout(&dlg);
        auto* prompt = new QLabel(QDisplay(r.text), &dlg);
        prompt->setTextFormat(Qt::PlainText);
        prompt->setWordWrap(true);
        auto* edit = new QLineEdit(Q(r.initial), &dlg);
        // The initial text starts selected, so typing replaces it. An accepted empty field returns
        // "", not std::nullopt.
        edit->selectAll();
        auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dlg);
        QObject::connect(buttons, &QDialogButtonBox::accepted, &dlg, &QDialog::accept);
        QObject::connect(buttons, &QDialogButtonBox::rejected, &dlg, &QDialog::reject);
        layout->addWidget(prompt);
        layout->addWidget(edit);
        layout->addWidget(buttons);
        dlg.setMinimumWidth(360);
        edit->setFocus();
        if (dlg.exec() != QDialog::Accepted) return std::nullopt;
        return edit->text().toStdString();
    }

    std::optional<std::string> file(const DialogRequest& r) override {
        QFileDialog dlg(g_pendingParent, Q(r.caption), Q(r.initial));
        dlg.setOption(QFileDialog::DontUseNativeDialog, true);
        useNameOnlyIcons(dlg);
        // Style 1 asks for a save dialog, which allows names that do not exist yet. Any other
        // value opens an existing file only.
        const bool save = r.style == 1;
        dlg.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
        dlg.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
        std::string filter = QtFileFilter(r.filter);
        // QtFileFilter joins the filters with ";;", and splitting on that gives the list
        // setNameFilters takes.
        if (!filter.empty()) dlg.setNameFilters(Q(filter).split(QStringLiteral(";;")));
        if (!r.defaultExtension.empty()) dlg.setDefaultSuffix(Q(r.defaultExtension));
        if (dlg.exec() != QDialog::Accepted) return std::nullopt;
        QStringList files = dlg.selectedFiles();
        if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
        // A name that already has an extension, such as one given the dialog's suffix, passes
        // through WithDefaultExtension unchanged.
        return WithDefaultExtension(files.front().toStdString(), r.defaultExtension);
    }

    std::optional<std::string> folder(const DialogRequest& r) override {
        // What QFileDialog::getExistingDirectory shows, with the provider.
        QFileDialog dlg(g_pendingParent, Q(r.caption));
        dlg.setOption(QFileDialog::DontUseNativeDialog, true);
        dlg.setOption(QFileDialog::ShowDirsOnly, true);
        dlg.setFileMode(QFileDialog::Directory);
        useNameOnlyIcons(dlg);
        if (dlg.exec() != QDialog::Accepted) return std::nullopt;
        const QStringList dirs = dlg.selectedFiles();
        if (dirs.isEmpty() || dirs.front().isEmpty()) return std::nullopt;
        return dirs.front().toStdString();
    }

    std::optional<std::uint32_t> color(const DialogRequest& r) override {
        QColorDialog dlg(ToQColor(r.color), g_pendingParent);
        dlg.setOption(QColorDialog::DontUseNativeDialog, true);
        if (!r.caption.empty()) dlg.setWindowTitle(Q(r.caption));
        if (dlg.exec() != QDialog::Accepted) return std::nullopt;
        const QColor c = dlg.selectedColor();
        if (!c.isValid()) return std::nullopt;
        // The colour is packed with red in the low byte, then green, then blue. For example, red
        // 255, green 128, blue 0 gives 0x000080FF, which is 33023.
        return static_cast<std::uint32_t>(c.red()) | static_cast<std::uint32_t>(c.green()) << 8 |
               static_cast<std::uint32_t>(c.blue()) << 16;
    }
};

// This builds the one-line report for a dialog that had no queued reply. The style appears only
// for messages and the colour only for colour dialogs, for example: unexpected input dialog over
// Main: caption "Name", text "Your name?".
std::string describe(const DialogRequest& r) {
    std::string s = "unexpected " + r.kind + " dialog";
    if (!r.owner.empty()) s += " over " + r.owner;
    s += ": caption \"" + r.caption + "\", text \"" + r.text + "\"";
    if (r.kind == "message") s += ", style " + std::to_string(r.style);
    if (!r.initial.empty()) s += ", initial \"" + r.initial + "\"";
    if (r.kind == "color") s += ", colour " + std::to_string(r.color);
    return s;
}

} // namespace

// Assigning a new host destroys the previous one. Passing null makes the next CurrentDialogHost
// call create a Qt host.
void SetDialogHost(std::unique_ptr<DialogHost> host) {
    hostSlot() = std::move(host);
}

DialogHost& CurrentDialogHost() {
    auto& host = hostSlot();
    if (!host) host = MakeQtDialogHost();
    return *host;
}

std::unique_ptr<DialogHost> MakeQtDialogHost() {
    return std::make_unique<QtDialogHost>();
}

// ---- the free functions -------------------------------------------------------

int MessageBoxShow(const std::string& text, MessageStyle style, const std::string& caption, Window* owner) {
    DialogRequest r;
    r.kind = "message";
    r.owner = ownerName(owner);
    r.caption = caption;
    r.text = text;
    r.style = static_cast<int>(style);
    // The request itself carries only names. The owner's widget reaches the Qt host through
    // g_pendingParent until the scope ends, after the host returns.
    ParentScope scope(ownerWidget(owner));
    return CurrentDialogHost().message(r);
}

std::optional<std::string> InputBoxShow(const std::string& prompt, const std::string& title,
                                        const std::string& initial, Window* owner) {
    DialogRequest r;
    r.kind = "input";
    r.owner = ownerName(owner);
    r.caption = title;
    r.text = prompt;
    r.initial = initial;
    ParentScope scope(ownerWidget(owner));
    std::optional<std::string> typed = CurrentDialogHost().input(r);
    // Captions and names never hold a NUL character.
    if (typed) *typed = StripNul(*typed);
    return typed;
}

std::optional<std::string> FileDialogShow(int type, const std::string& filter, const std::string& title,
                                          const std::string& initialDirectory,
                                          const std::string& defaultExtension, Window* owner) {
    DialogRequest r;
    r.kind = "file";
    r.owner = ownerName(owner);
    r.caption = title;
    r.initial = initialDirectory;
    // The dialog type travels in style, where the Qt host reads the value 1 as a save dialog.
    r.style = type;
    r.filter = filter;
    r.defaultExtension = defaultExtension;
    ParentScope scope(ownerWidget(owner));
    // The dialog adds the default extension to a name typed without one,
    // whichever host answered.
    std::optional<std::string> chosen = CurrentDialogHost().file(r);
    if (chosen) *chosen = WithDefaultExtension(*chosen, defaultExtension);
    return chosen;
}

bool DialogsSetLanguage(bool chinese) {
    // One translator for the program's life, installed while the interface is Chinese.
    static QTranslator* translator = nullptr;
    static bool loaded = false, installed = false;
    if (!translator) {
        translator = new QTranslator(qApp);
        loaded = translator->load(QStringLiteral("qtbase_zh_CN"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    }
    // When nothing changes, switching off reports true, and Chinese reports whether the
    // translation file loaded.
    if (chinese == installed) return !chinese || loaded;
    if (!chinese) {
        QCoreApplication::removeTranslator(translator);
        installed = false;
        return true;
    }
    // If the file did not load, nothing is installed and false is returned. A later request for
    // Chinese then tries again and returns false again.
    installed = loaded && QCoreApplication::installTranslator(translator);
    return installed;
}

std::optional<std::string> ShellBrowseFolder(const std::string& title, Window* owner) {
    DialogRequest r;
    r.kind = "folder";
    r.owner = ownerName(owner);
    r.caption = title;
    ParentScope scope(ownerWidget(owner));
    return CurrentDialogHost().folder(r);
}

std::optional<std::uint32_t> ColorDialogShow(std::uint32_t initial, Window* owner) {
    DialogRequest r;
    r.kind = "color";
    r.owner = ownerName(owner);
    // No caption is set, so the Qt host keeps the colour dialog's own title.
    r.color = initial;
    ParentScope scope(ownerWidget(owner));
    return CurrentDialogHost().color(r);
}

// ---- the scripted host ------------------------------------------------------------

std::optional<ScriptedDialogHost::Reply> ScriptedDialogHost::next(const DialogRequest& r) {
    // Every request is recorded and passed to onShown before it is answered, including requests
    // with no reply queued.
    shown_.push_back(r);
    if (onShown) onShown(r);
    // Replies are used in the order they were queued, whatever the dialog's kind, so a queued
    // reply answers the next dialog of any kind.
    if (!replies_.empty()) {
        Reply reply = std::move(replies_.front());
        replies_.pop_front();
        return reply;
    }
    // Unless answerUnexpected_ is set, the request is reported through onUnexpected or else to
    // stderr. In either case no reply is returned.
    if (!answerUnexpected_) {
        std::string what = describe(r);
        if (onUnexpected)
            onUnexpected(what);
        else
            std::fprintf(stderr, "%s\n", what.c_str());
    }
    return std::nullopt;
}

int ScriptedDialogHost::message(const DialogRequest& r) {
    auto reply = next(r);
    // A message with no queued reply is answered with kIdOk.
    return reply ? reply->button : kIdOk;
}

std::optional<std::string> ScriptedDialogHost::input(const DialogRequest& r) {
    auto reply = next(r);
    // An input with no queued reply is treated as cancelled.
    return reply ? reply->text : std::nullopt;
}

std::optional<std::string> ScriptedDialogHost::file(const DialogRequest& r) {
    auto reply = next(r);
    return reply ? reply->text : std::nullopt;
}

std::optional<std::string> ScriptedDialogHost::folder(const DialogRequest& r) {
    auto reply = next(r);
    return reply ? reply->text : std::nullopt;
}

std::optional<std::uint32_t> ScriptedDialogHost::color(const DialogRequest& r) {
    auto reply = next(r);
    // A colour dialog with no queued reply is treated as cancelled.
    return reply ? reply->color : std::nullopt;
}

} // namespace platform
