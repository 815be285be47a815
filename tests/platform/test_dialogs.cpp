// The dialog host: the scripted host's replies and records, the style rules,
// and the Qt host's real dialogs answered by a timer.
#include "platform/controls.h"
#include "platform/dialog_helpers.h"
#include "platform/dialogs.h"
#include "tests/support/fifo_watchdog.h"
#include "tests/support/files.h"
#include "tests/support/test_env.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace platform;

namespace {

// Runs fn on the modal dialog as soon as one is up (polled from the event loop
// that the dialog's exec() runs).
void whenModal(std::function<void(QWidget*)> fn) {
    // The timer is parented to qApp, so it outlives the caller. whenModal must be called before
    // the blocking dialog call, because this timer fires from inside the dialog's own exec() loop
    // and is the only thing that can answer the dialog.
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, fn] {
        QWidget* modal = QApplication::activeModalWidget();
        // Timeouts before a visible modal exists do nothing, so the timer keeps polling every 5 ms
        // until exec() has put the dialog up.
        if (!modal || !modal->isVisible()) return;
        // The timer stops before fn runs, so fn acts on a dialog only once even if the nested loop
        // spins again while fn works.
        timer->stop();
        timer->deleteLater();
        fn(modal);
    });
    timer->start();
}

// Registers and loads a window named DialogOwner so that dialogs record an owner name. Each caller
// destroys the window it gets back.
Window* ownerWindow() {
    WindowDef def;
    def.name = "DialogOwner";
    def.caption = "owner";
    def.width = 300;
    def.height = 200;
    RegisterWindowDef(def);
    return WindowLoad("DialogOwner");
}

} // namespace

// Replies are consumed first in, first out across all dialog kinds. The No button answers the
// message box, the two texts answer the input and file dialogs, nullopt cancels the folder
// chooser, and Cancel answers the last message box.
TEST(ScriptedDialogHost, AnswersInQueueOrderAndRecordsEveryDialog) {
    ScriptedDialogHost& host = qfdtest::dialogs();
    host.clearShown();
    host.queueButton(kIdNo);
    host.queueText("新名称");
    host.queueText("/tmp/a.qfd");
    host.queueText(std::nullopt);
    host.queueButton(kIdCancel);

    Window* owner = ownerWindow();
    EXPECT_EQ(
        MessageBoxShow("保存吗?\r\n第二行", MessageStyle::YesNo | MessageStyle::Question, "提示", owner),
        kIdNo);
    EXPECT_EQ(InputBoxShow("输入名称", "改名", "旧名称", owner), std::optional<std::string>("新名称"));
    EXPECT_EQ(FileDialogShow(1, "QFD文件(*.qfd)|*.qfd", "另存为", "/home", "QFD", nullptr),
              std::optional<std::string>("/tmp/a.qfd"));
    EXPECT_EQ(ShellBrowseFolder("选择文件夹", owner), std::nullopt);
    EXPECT_EQ(MessageBoxShow("继续?", MessageStyle::OkCancel, "", nullptr), kIdCancel);
    // A pending count of zero shows that each queued reply was used exactly once.
    EXPECT_EQ(host.pending(), 0u);

    const auto& shown = host.shown();
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].kind, "message");
    EXPECT_EQ(shown[0].owner, "DialogOwner");
    EXPECT_EQ(shown[0].caption, "提示");
    EXPECT_EQ(shown[0].text, "保存吗?\r\n第二行");
    // A style of 36 is YesNo (4) plus Question (32).
    EXPECT_EQ(shown[0].style, 36);
    EXPECT_EQ(shown[1].kind, "input");
    EXPECT_EQ(shown[1].caption, "改名");
    EXPECT_EQ(shown[1].text, "输入名称");
    EXPECT_EQ(shown[1].initial, "旧名称");
    EXPECT_EQ(shown[2].kind, "file");
    // A null owner is recorded as an empty owner name.
    EXPECT_EQ(shown[2].owner, "");
    EXPECT_EQ(shown[2].caption, "另存为");
    EXPECT_EQ(shown[2].style, 1);
    EXPECT_EQ(shown[2].initial, "/home");
    EXPECT_EQ(shown[2].filter, "QFD文件(*.qfd)|*.qfd");
    EXPECT_EQ(shown[2].defaultExtension, "QFD");
    EXPECT_EQ(shown[3].kind, "folder");
    EXPECT_EQ(shown[3].caption, "选择文件夹");
    EXPECT_EQ(shown[4].owner, "");
    host.clearShown();
    EXPECT_TRUE(host.shown().empty());
    WindowDestroy(owner);
    qfdtest::settle();
}

// Both file dialog types append the default extension when the chosen name has none, and a dot in
// a folder name such as a.b does not count. An empty default extension appends nothing, and a
// cancelled dialog stays nullopt.
TEST(FileDialogShow, ANameTypedWithoutExtensionGetsTheDefaultOne) {
    ScriptedDialogHost& host = qfdtest::dialogs();
    const std::pair<std::string, std::string> cases[] = {
        {"/tmp/house", "/tmp/house.QFD"},
        {"/tmp/house.qfd", "/tmp/house.qfd"},
        {"/tmp/a.b/house", "/tmp/a.b/house.QFD"},
    };
    for (int type : {0, 1}) {
        for (const auto& [typed, chosen] : cases) {
            host.queueText(typed);
            EXPECT_EQ(FileDialogShow(type, "QFD文件(*.qfd)|*.qfd", "", "/tmp", "QFD", nullptr),
                      std::optional<std::string>(chosen))
                << typed;
        }
    }
    host.queueText("/tmp/house");
    EXPECT_EQ(FileDialogShow(1, "", "", "/tmp", "", nullptr), std::optional<std::string>("/tmp/house"));
    host.queueText(std::nullopt);
    EXPECT_EQ(FileDialogShow(1, "", "", "/tmp", "QFD", nullptr), std::nullopt);
}

TEST(ScriptedDialogHost, AnswersTheColourDialogWithAQueuedColourOrCancel) {
    ScriptedDialogHost& host = qfdtest::dialogs();
    host.clearShown();
    host.queueColor(0x0060C0);
    host.queueColor(std::nullopt);
    host.queueButton(kIdOk); // no colour queued: cancel
    Window* owner = ownerWindow();
    EXPECT_EQ(ColorDialogShow(0xECECEC, owner), std::optional<std::uint32_t>(0x0060C0));
    EXPECT_EQ(ColorDialogShow(0, nullptr), std::nullopt);
    EXPECT_EQ(ColorDialogShow(0x808080, owner), std::nullopt);
    // The button queued for the third colour dialog was consumed even though that dialog was
    // treated as cancelled.
    EXPECT_EQ(host.pending(), 0u);
    const auto& shown = host.shown();
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].kind, "color");
    EXPECT_EQ(shown[0].owner, "DialogOwner");
    // The request records the starting colour passed to ColorDialogShow, and a null owner is
    // recorded as an empty name.
    EXPECT_EQ(shown[0].color, 0xECECECu);
    EXPECT_EQ(shown[1].owner, "");
    EXPECT_EQ(shown[2].color, 0x808080u);
    host.clearShown();
    WindowDestroy(owner);
    qfdtest::settle();
}

TEST(ScriptedDialogHost, ReportsADialogWithoutAQueuedReply) {
    // A local host rather than the shared one keeps its onUnexpected reports and records apart
    // from other tests.
    ScriptedDialogHost host;
    std::vector<std::string> reports;
    host.onUnexpected = [&](const std::string& what) { reports.push_back(what); };
    DialogRequest msg;
    msg.kind = "message";
    msg.caption = "错误";
    msg.text = "单元格不能为空";
    msg.style = 16;
    // With no reply queued, the host reports the dialog's kind, caption and text through
    // onUnexpected and answers with a default: OK for a message, nullopt for an input box.
    EXPECT_EQ(host.message(msg), kIdOk);
    DialogRequest in;
    in.kind = "input";
    in.caption = "字号";
    in.text = "输入字号";
    EXPECT_EQ(host.input(in), std::nullopt);
    ASSERT_EQ(reports.size(), 2u);
    for (const char* part : {"message", "错误", "单元格不能为空"})
        EXPECT_NE(reports[0].find(part), std::string::npos) << reports[0];
    for (const char* part : {"input", "字号", "输入字号"})
        EXPECT_NE(reports[1].find(part), std::string::npos) << reports[1];
    EXPECT_EQ(host.shown().size(), 2u) << "unexpected dialogs are recorded as well";

    // Told to, it answers silently.
    host.setAnswerUnexpected(true);
    EXPECT_EQ(host.message(msg), kIdOk);
    EXPECT_EQ(host.file(in), std::nullopt);
    EXPECT_EQ(reports.size(), 2u);
    // Silent answers are still recorded, bringing the count from 2 to 4 while the reports stay at
    // 2.
    EXPECT_EQ(host.shown().size(), 4u);
}

// Each case sets a button set from 0 to 4 and an icon in steps of 16: 16 Stop, 32 Question, 48
// Warning, 64 Information. The first button is always the default. Escape maps to Cancel when
// present, to OK when OK stands alone, and to -1 for Yes/No, so 16 + 3 gives Yes, No, Cancel with
// Stop and Escape on Cancel.
TEST(MessageBoxStyle, ButtonsAndIconFollowTheStyle) {
    struct Case {
        int style;
        std::vector<int> buttons;
        int escape;
        MessageIcon icon;
    } cases[] = {
        {0, {kIdOk}, kIdOk, MessageIcon::None},
        {1, {kIdOk, kIdCancel}, kIdCancel, MessageIcon::None},
        {3, {kIdYes, kIdNo, kIdCancel}, kIdCancel, MessageIcon::None},
        {4, {kIdYes, kIdNo}, -1, MessageIcon::None},
        {16, {kIdOk}, kIdOk, MessageIcon::Stop},
        {32 + 4, {kIdYes, kIdNo}, -1, MessageIcon::Question},
        {48 + 1, {kIdOk, kIdCancel}, kIdCancel, MessageIcon::Warning},
        {64, {kIdOk}, kIdOk, MessageIcon::Information},
        {16 + 3, {kIdYes, kIdNo, kIdCancel}, kIdCancel, MessageIcon::Stop},
        {2, {kIdOk}, kIdOk, MessageIcon::None}, // button sets the program never uses show OK
    };
    for (const Case& c : cases) {
        MessageBoxLayout l = MessageBoxLayoutForStyle(c.style);
        EXPECT_EQ(l.buttons, c.buttons) << c.style;
        EXPECT_EQ(l.defaultButton, c.buttons.front()) << c.style;
        EXPECT_EQ(l.escapeButton, c.escape) << c.style;
        EXPECT_EQ(l.icon, c.icon) << c.style;
    }
}

// A Windows filter alternates descriptions and patterns separated by |. Each pair becomes
// "description (patterns)" with ; turned into spaces, and pairs are joined with ;;.
// "Documents|*.qfd;*.txt" thus gives "Documents (*.qfd *.txt)", while a description with no
// pattern gives an empty filter.
TEST(FileDialogRules, FiltersBecomeQtFilters) {
    const std::pair<std::string, std::string> cases[] = {
        {"QFD文件(*.qfd)|*.qfd", "QFD文件 (*.qfd)"},
        {"Documents|*.qfd;*.txt|All files (*.*)|*.*", "Documents (*.qfd *.txt);;All files (*.*)"},
        {"|*.jpg", "(*.jpg)"},
        {"", ""},
        {"Broken", ""},
    };
    for (const auto& [windows, qt] : cases) EXPECT_EQ(QtFileFilter(windows), qt) << windows;
}

// Only a last path component with no dot gains the extension. house.v2 keeps its own, a.dir/house
// gains .QFD, and a leading dot in the default extension is not doubled. An empty path or an empty
// extension is returned unchanged.
TEST(FileDialogRules, DefaultExtensionOnlyWhenTheNameHasNone) {
    struct Case {
        const char* path;
        const char* ext;
        const char* result;
    } cases[] = {
        {"/tmp/house", "QFD", "/tmp/house.QFD"},
        {"/tmp/house.qfd", "QFD", "/tmp/house.qfd"},
        {"/tmp/house.v2", "QFD", "/tmp/house.v2"},
        {"/tmp/a.dir/house", "QFD", "/tmp/a.dir/house.QFD"},
        {"C:\\docs\\house", ".qfd", "C:\\docs\\house.qfd"},
        {"/tmp/house", "", "/tmp/house"},
        {"", "QFD", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(WithDefaultExtension(c.path, c.ext), c.result) << c.path;
}

// The Qt host, driven as a user would answer it.

TEST(QtDialogHost, MessageBoxShowsTheStyleAndReturnsTheChosenButton) {
    // Each case gives a style, the buttons and icon the real QMessageBox must show, the button to
    // press, and the id expected back. Style 16 maps to the Critical icon.
    struct Case {
        int style;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon;
        QMessageBox::StandardButton press;
        int result;
    } cases[] = {
        {0, QMessageBox::Ok, QMessageBox::NoIcon, QMessageBox::Ok, kIdOk},
        {1 + 48, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Warning, QMessageBox::Cancel, kIdCancel},
        {3 + 32, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Question,
         QMessageBox::No, kIdNo},
        {4 + 16, QMessageBox::Yes | QMessageBox::No, QMessageBox::Critical, QMessageBox::Yes, kIdYes},
        {64, QMessageBox::Ok, QMessageBox::Information, QMessageBox::Ok, kIdOk},
    };
    auto host = MakeQtDialogHost();
    for (const Case& c : cases) {
        QString title, text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        // A modal that is not a QMessageBox is closed instead of answered, so an unexpected dialog
        // cannot hang the test.
        whenModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            if (!box) {
                w->close();
                return;
            }
            title = box->windowTitle();
            text = box->text();
            buttons = box->standardButtons();
            icon = box->icon();
            box->button(c.press)->click();
        });
        DialogRequest r;
        r.kind = "message";
        r.caption = "标题";
        r.text = "第一行\r\n第二行";
        r.style = c.style;
        EXPECT_EQ(host->message(r), c.result) << c.style;
        EXPECT_EQ(title, QStringLiteral("标题"));
        // The request's \r\n line break reaches the Qt box as a plain \n.
        EXPECT_EQ(text, QStringLiteral("第一行\n第二行"));
        EXPECT_EQ(buttons, c.buttons) << c.style;
        EXPECT_EQ(icon, c.icon) << c.style;
    }
}

TEST(QtDialogHost, InputBoxReturnsTheEditedTextOrNothingOnCancel) {
    auto host = MakeQtDialogHost();
    DialogRequest r;
    r.kind = "input";
    r.caption = "字号";
    r.text = "请输入字号\r\n(7-13)";
    r.initial = "9";

    QString prompt, initial, title;
    whenModal([&](QWidget* w) {
        title = w->windowTitle();
        // The prompt's \r\n also becomes \n, and the line edit starts with the request's initial
        // text.
        prompt = w->findChild<QLabel*>()->text();
        auto* edit = w->findChild<QLineEdit*>();
        initial = edit->text();
        edit->setText(QStringLiteral("11"));
        qobject_cast<QDialog*>(w)->accept();
    });
    EXPECT_EQ(host->input(r), std::optional<std::string>("11"));
    EXPECT_EQ(title, QStringLiteral("字号"));
    EXPECT_EQ(prompt, QStringLiteral("请输入字号\n(7-13)"));
    EXPECT_EQ(initial, QStringLiteral("9"));

    whenModal([](QWidget* w) {
        w->findChild<QLineEdit*>()->setText(QStringLiteral("12"));
        qobject_cast<QDialog*>(w)->reject();
    });
    // Rejecting after editing returns nullopt, so text typed before Cancel is discarded.
    EXPECT_EQ(host->input(r), std::nullopt);

    // An emptied box is still an answer, unlike Cancel.
    whenModal([](QWidget* w) {
        w->findChild<QLineEdit*>()->clear();
        qobject_cast<QDialog*>(w)->accept();
    });
    EXPECT_EQ(host->input(r), std::optional<std::string>(""));
}

TEST(QtDialogHost, SaveDialogAppendsTheDefaultExtension) {
    namespace fs = std::filesystem;
    // The folder is created under the program directory so the save dialog opens on a real
    // directory.
    const std::string dir = (fs::path(qfdtest::programDir()) / "docs").string();
    fs::create_directories(dir);
    auto host = MakeQtDialogHost();
    DialogRequest r;
    r.kind = "file";
    r.caption = "保存";
    r.style = 1;
    r.initial = dir;
    r.filter = "QFD文件(*.qfd)|*.qfd";
    r.defaultExtension = "QFD";

    QStringList filters;
    QString startDir;
    bool saving = false;
    whenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        if (!dlg) return;
        filters = dlg->nameFilters();
        startDir = dlg->directory().absolutePath();
        saving = dlg->acceptMode() == QFileDialog::AcceptSave;
        // The name is selected without an extension, so the returned path ending in .QFD shows
        // that the Qt host appends the default extension too.
        dlg->selectFile(QString::fromStdString(dir + "/house"));
        static_cast<QDialog*>(dlg)->accept(); // QFileDialog::accept is protected
    });
    EXPECT_EQ(host->file(r), std::optional<std::string>(dir + "/house.QFD"));
    EXPECT_EQ(filters, QStringList{QStringLiteral("QFD文件 (*.qfd)")});
    // Both sides are compared as canonical paths because the dialog reports an absolute, resolved
    // directory.
    EXPECT_EQ(startDir.toStdString(), fs::canonical(dir).string());
    EXPECT_TRUE(saving);

    whenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(host->file(r), std::nullopt);
}

TEST(QtDialogHost, ColourDialogStartsAtTheColourAndReturnsTheChosenOne) {
    auto host = MakeQtDialogHost();
    DialogRequest r;
    r.kind = "color";
    r.color = 0x0060C0; // red 192, green 96, blue 0
    QColor initial;
    whenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QColorDialog*>(w);
        if (!dlg) return;
        initial = dlg->currentColor();
        // Red 0x56, green 0x34 and blue 0x12 come back as 0x123456 in the low-byte-red layout.
        dlg->setCurrentColor(QColor(0x56, 0x34, 0x12));
        dlg->accept();
    });
    EXPECT_EQ(host->color(r), std::optional<std::uint32_t>(0x123456));
    EXPECT_EQ(initial, QColor(192, 96, 0));

    whenModal([](QWidget* w) {
        // White is set before rejecting to show that a cancelled dialog returns nothing, not its
        // current colour.
        if (auto* dlg = qobject_cast<QColorDialog*>(w)) dlg->setCurrentColor(Qt::white);
        qobject_cast<QDialog*>(w)->reject();
    });
    EXPECT_EQ(host->color(r), std::nullopt);
}

TEST(QtDialogHost, FolderChooserReturnsTheChosenDirectory) {
    namespace fs = std::filesystem;
    const std::string dir = (fs::path(qfdtest::programDir()) / "chosen").string();
    fs::create_directories(dir);
    auto host = MakeQtDialogHost();
    DialogRequest r;
    r.kind = "folder";
    r.caption = "选择文件夹";
    QString title;
    whenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        if (!dlg) return;
        title = dlg->windowTitle();
        // The dialog moves into the folder and selects the folder itself. The result is compared
        // canonically because the host may return it in another spelling.
        dlg->setDirectory(QString::fromStdString(dir));
        dlg->selectFile(QString::fromStdString(dir));
        static_cast<QDialog*>(dlg)->accept(); // QFileDialog::accept is protected
    });
    auto chosen = host->folder(r);
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(fs::canonical(*chosen), fs::canonical(dir));
    EXPECT_EQ(title, QStringLiteral("选择文件夹"));

    whenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(host->folder(r), std::nullopt);
}

namespace {

// The names of the files in the watched folders that someone opened or read
// since the watch began; the kernel records each open as it happens.
class OpenWatch {
public:
    // The inotify descriptor is nonblocking so opened() can drain it without waiting. Each folder
    // is watched for opens and reads, and a failed call counts as a test failure.
    explicit OpenWatch(const std::vector<std::string>& folders)
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        EXPECT_GE(fd_, 0);
        for (const std::string& f : folders)
            EXPECT_GE(inotify_add_watch(fd_, f.c_str(), IN_OPEN | IN_ACCESS), 0);
    }
    // Copying is deleted so the descriptor is closed exactly once.
    ~OpenWatch() { ::close(fd_); }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;
    // Reads until read returns nothing, which the nonblocking descriptor does once no events
    // remain. Each record is an inotify_event header followed by e->len name bytes, so the offset
    // advances by both. Events with no name, meaning the watched folder itself, and directory
    // events are skipped. Names accumulate across calls.
    std::set<std::string> opened() {
        // The alignment lets the buffer be read through inotify_event pointers.
        alignas(inotify_event) char buffer[8192];
        for (;;) {
            const ssize_t n = ::read(fd_, buffer, sizeof buffer);
            if (n <= 0) break;
            for (ssize_t at = 0; at < n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(buffer + at);
                if (e->len > 0 && !(e->mask & IN_ISDIR)) names_.insert(e->name);
                at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
            }
        }
        return names_;
    }

private:
    int fd_;
    std::set<std::string> names_;
};

// name also names the case's folders and the test instance.
struct ListingCase {
    const char* name;
    const char* kind; // "file" or "folder"
    int style;        // file dialogs: 0 open, 1 save
};
// Prints a case by its name in gtest's failure messages.
void PrintTo(const ListingCase& c, std::ostream* os) {
    *os << c.name;
}

class QtFileDialogListing : public ::testing::TestWithParam<ListingCase> {};

} // namespace

// The dialogs list a folder and complete a typed path from the names and the
// kinds of its entries alone: no file is opened before the program's own
// checks, however its name reads. A file whose reading never ends (a FIFO
// here, /proc/kmsg for root) would otherwise hold the interface for good.
TEST_P(QtFileDialogListing, NeverOpensAListedOrTypedFile) {
    namespace fs = std::filesystem;
    const ListingCase& c = GetParam();
    // Each case gets its own folders, so the three instances do not share entries.
    const std::string listed = (fs::path(qfdtest::programDir()) / (std::string(c.name) + "_listed")).string();
    const std::string elsewhere =
        (fs::path(qfdtest::programDir()) / (std::string(c.name) + "_other")).string();
    fs::create_directories(listed + "/sub");
    fs::create_directories(elsewhere);
    // Names that tell the MIME database nothing, so only the contents could.
    qfdtest::WriteBytes(listed + "/notes.qfd", "[QFD6]\r\nQtyt=5\r\n");
    qfdtest::WriteBytes(listed + "/journal", "just some text\n");
    qfdtest::WriteBytes(elsewhere + "/typed.qfd", "[QFD6]\r\nQtyc=5\r\n");
    // The FIFO lives in the watched program directory and is linked into the listed folder under a
    // .qfd name. Opening it for reading would wait for a writer that never comes.
    ASSERT_EQ(mkfifo((qfdtest::programDir() + "/pipe.qfd").c_str(), 0600), 0);
    ASSERT_EQ(symlink((qfdtest::programDir() + "/pipe.qfd").c_str(), (listed + "/pipe.qfd").c_str()), 0);
    OpenWatch watch({listed, elsewhere, qfdtest::programDir()});
    // stop() returning true is reported below as a dialog having blocked on the FIFO.
    qfdtest::FifoWatchdog watchdog;

    auto host = MakeQtDialogHost();
    DialogRequest r;
    r.kind = c.kind;
    r.style = c.style;
    r.initial = listed;
    r.filter = "QFD文件(*.qfd)|*.qfd";
    r.defaultExtension = "QFD";

    bool listedSeen = false, typedSeen = false;
    whenModal([&](QWidget* w) {
        auto* dlg = qobject_cast<QFileDialog*>(w);
        if (!dlg) return;
        // The folder chooser starts where the program stands; it is sent to the folder.
        dlg->setDirectory(QString::fromStdString(listed));
        // The model and the line edit named fileNameEdit belong to Qt's own dialog widgets, and
        // the test cannot drive the dialog without them.
        auto* model = dlg->findChild<QFileSystemModel*>();
        auto* name = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_TRUE(model && name);
        // A folder counts as loaded once the model shows at least one row under it, and both
        // folders hold entries.
        auto loaded = [model](const std::string& dir) {
            const QModelIndex folder = model->index(QString::fromStdString(dir));
            return folder.isValid() && model->rowCount(folder) > 0;
        };
        auto* poll = new QTimer(dlg);
        poll->setInterval(5);
        // Shared pointers let the by-value lambda keep mutable state across timeouts.
        auto since = std::make_shared<QElapsedTimer>();
        since->start();
        auto typed = std::make_shared<bool>(false);
        QObject::connect(poll, &QTimer::timeout, dlg, [=, &listedSeen, &typedSeen] {
            // Step one: once the listed folder is loaded, typing a path into the other folder
            // makes completion load that folder as well.
            if (!*typed && loaded(listed)) {
                listedSeen = true;
                *typed = true;
                name->clear();
                QTest::keyClicks(name, QString::fromStdString(elsewhere + "/typed.qfd"));
                return;
            }
            if (*typed && loaded(elsewhere)) {
                typedSeen = true;
                poll->stop();
                dlg->reject();
                return;
            }
            // A listing that never ends fails below instead of hanging.
            if (since->elapsed() > 20000) {
                poll->stop();
                dlg->reject();
            }
        });
        poll->start();
    });
    // Every path through the poll rejects the dialog, so each case expects nullopt.
    if (std::string(c.kind) == "folder")
        EXPECT_EQ(host->folder(r), std::nullopt);
    else
        EXPECT_EQ(host->file(r), std::nullopt);

    EXPECT_TRUE(listedSeen) << "the dialog listed the folder";
    EXPECT_TRUE(typedSeen) << "the dialog completed the typed path";
    EXPECT_FALSE(watchdog.stop()) << "a dialog blocked on the FIFO";
    // An empty set means no file in the three watched folders, FIFO included, was opened or read
    // while the dialog ran.
    EXPECT_EQ(watch.opened(), std::set<std::string>{});
}

// The last argument names each instance by its case name: open, save or folder.
INSTANTIATE_TEST_SUITE_P(Dialogs, QtFileDialogListing,
                         ::testing::Values(ListingCase{"open", "file", 0}, ListingCase{"save", "file", 1},
                                           ListingCase{"folder", "folder", 0}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });
