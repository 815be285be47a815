// Application run time: start, message loop, exit, pending events, time,
// screen and frame metrics, taskbar, mouse, clipboard, files, fatal errors.
#include "platform/runtime.h"

#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/fatal.h"
#include "platform/file_io.h"
#include "platform/http.h"
#include "platform/qt_support.h"
#include "platform/smtp.h"

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QStyle>
#include <QThread>
#include <QUrl>

#include <fontconfig/fontconfig.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <stdio.h>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>

namespace platform {
namespace fs = std::filesystem;

namespace {
std::string g_runDir;
std::function<DateTime()> g_clock;
std::function<std::uint64_t()> g_ticks;
std::function<void(int)> g_sleep;
int g_screenW = 0, g_screenH = 0, g_caption = -1, g_frameX = -1, g_frameY = -1;
void (*g_exitRoutine)() = nullptr;
bool g_exitRan = false;
bool g_exitRequested = false;
int g_exitCode = 0;
bool g_taskbarHidden = false;
void (*g_fatalHook)(const std::string&) = nullptr;
std::uint64_t g_lastProcess = 0;
bool g_processedOnce = false;

std::string executableDir() {
    std::error_code ec;
    fs::path p = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return fs::current_path(ec).string();
    return p.parent_path().string();
}

// The thread that reads the font configuration; joined before the program's
// first font and, at the latest, when the program ends.
struct FontConfigLoader {
    std::thread thread;
    ~FontConfigLoader() { await(); }
    void await() {
        if (thread.joinable()) thread.join();
    }
};
FontConfigLoader g_fontConfig;
} // namespace

void AppPrepareFontsInBackground() {
    if (g_fontConfig.thread.joinable()) return;
    try {
        // Parsing the configuration files is most of what the first font
        // costs; the font system then finds it loaded.
        g_fontConfig.thread = std::thread([] { FcInit(); });
    } catch (const std::system_error&) {
        // No thread: the first font reads the configuration as before.
    }
}

void AppInitRuntime() {
    g_fontConfig.await();
    if (g_runDir.empty()) g_runDir = executableDir();
    std::error_code ec;
    fs::current_path(g_runDir, ec);
    InstallFontSubstitutions();
}

void AppRegisterExitRoutine(void (*routine)()) {
    g_exitRoutine = routine;
}

void AppRunExitRoutine() {
    if (g_exitRan) return;
    g_exitRan = true;
    if (g_exitRoutine) g_exitRoutine();
}

int AppRunMessageLoop() {
    int code = QApplication::exec();
    DestroyAllWindows();
    AppRunExitRoutine();
    return code;
}

void AppExit(int code) {
    g_exitRequested = true;
    g_exitCode = code;
    Defer([code] { QCoreApplication::exit(code); });
}

bool AppExitRequested() {
    return g_exitRequested;
}
int AppExitRequestedCode() {
    return g_exitCode;
}

void AppProcessEvents() {
    // Painting and timers run at most once a frame: long operations call this
    // after every step, and a full pass per step would cost more than the step.
    // Under a test's clock, which stands still while the program works, every
    // call lets them run, so what runs does not depend on the machine's speed.
    if (!ManualClockForTesting()) {
        const std::uint64_t now = ClockNow();
        if (g_processedOnce && now - g_lastProcess < 15) return;
        g_processedOnce = true;
        g_lastProcess = now;
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void AppSleep(int ms) {
    if (g_sleep) g_sleep(ms);
    if (ManualClockForTesting()) {
        // Time passes, but nothing runs while the program sleeps.
        if (ms > 0) AdvanceClockWithoutEventsForTesting(static_cast<std::uint64_t>(ms));
        return;
    }
    if (g_sleep) return;
    if (ms > 0) QThread::msleep(static_cast<unsigned long>(ms));
}

void AppWaitProcessingEvents(int ms) {
    if (ManualClockForTesting()) {
        if (g_sleep) g_sleep(ms);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        if (ms > 0) AdvanceClockForTesting(static_cast<std::uint64_t>(ms));
        return;
    }
    if (g_sleep) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return g_sleep(ms);
    }
    auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        QThread::msleep(1);
    }
}

void SetSleepForTesting(std::function<void(int ms)> sleep) {
    g_sleep = std::move(sleep);
}

std::string AppGetRunDirectory() {
    if (g_runDir.empty()) g_runDir = executableDir();
    return g_runDir;
}

void SetRunDirectoryForTesting(const std::string& dir) {
    g_runDir = dir;
}

std::string AppGetCurrentDirectory() {
    std::error_code ec;
    auto p = fs::current_path(ec);
    return ec ? std::string() : p.string();
}

std::string PathJoin(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

std::uint64_t SystemGetTickCount() {
    if (g_ticks) return g_ticks();
    return ClockNow();
}

DateTime TimeGetNow() {
    if (g_clock) return g_clock();
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    return DateTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

void SetClockForTesting(std::function<DateTime()> clock) {
    g_clock = std::move(clock);
}

void SetTickCountForTesting(std::function<std::uint64_t()> ticks) {
    g_ticks = std::move(ticks);
}

int ScreenGetWidth() {
    if (g_screenW > 0) return g_screenW;
    if (auto* s = QGuiApplication::primaryScreen()) return s->geometry().width();
    return 1024;
}

int ScreenGetHeight() {
    if (g_screenH > 0) return g_screenH;
    if (auto* s = QGuiApplication::primaryScreen()) return s->geometry().height();
    return 768;
}

int GetSystemMetrics(int metric) {
    // The caption and frame of a top-level window as the style draws them.
    QStyle* st = qApp ? QApplication::style() : nullptr;
    switch (metric) {
    case SM_CYCAPTION:
        if (g_caption >= 0) return g_caption;
        return st ? st->pixelMetric(QStyle::PM_TitleBarHeight) : 23;
    case SM_CXFRAME:
        if (g_frameX >= 0) return g_frameX;
        return st ? st->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth) : 4;
    case SM_CYFRAME:
        if (g_frameY >= 0) return g_frameY;
        return st ? st->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth) : 4;
    default:
        return 0;
    }
}

void SetScreenForTesting(int width, int height, int caption, int frameX, int frameY) {
    g_screenW = width;
    g_screenH = height;
    g_caption = caption;
    g_frameX = frameX;
    g_frameY = frameY;
}

namespace {
Window* mainWindow() {
    // The main window is the first top-level window loaded.
    return WindowFromRef(ControlRef{1, 0});
}
} // namespace

void TaskbarHide() {
    g_taskbarHidden = true;
    if (Window* w = mainWindow()) w->setFullScreen(true);
}

void TaskbarShow() {
    g_taskbarHidden = false;
    if (Window* w = mainWindow()) w->setFullScreen(false);
}

bool TaskbarHidden() {
    return g_taskbarHidden;
}

int MouseGetX() {
    return QCursor::pos().x();
}
int MouseGetY() {
    return QCursor::pos().y();
}
void SetCursorPos(int x, int y) {
    NoteProgramPointerMove(QPoint(x, y));
    QCursor::setPos(x, y);
}

std::string ClipboardGetText() {
    if (!qApp) return {};
    return S(QGuiApplication::clipboard()->text());
}

void ClipboardSetText(const std::string& text) {
    if (!qApp) return;
    QGuiApplication::clipboard()->setText(Q(text));
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_regular_file(path, ec);
}

bool FileDelete(const std::string& path) {
    std::error_code ec;
    return fs::remove(path, ec);
}

bool FileRename(const std::string& from, const std::string& to) {
    if (from.empty() || to.empty()) return false;
    // One step that refuses an existing target, so a file created there after
    // any check of the caller's is never replaced.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // A file system without that rename: a new link (refused when the name is
    // taken), then the old name goes.
    if (link(from.c_str(), to.c_str()) != 0) return false;
    if (unlink(from.c_str()) != 0) {
        unlink(to.c_str());
        return false;
    }
    return true;
}

bool PathExists(const std::string& path) {
    struct stat st;
    return !path.empty() && lstat(path.c_str(), &st) == 0;
}

std::string FoldFileName(const std::string& name) {
    const QString text = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    if (text.toUtf8().toStdString() == name) return text.toCaseFolded().toUtf8().toStdString();
    std::string folded = name; // no valid UTF-8: its ASCII letters alone
    for (char& ch : folded)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return folded;
}

std::vector<std::string> FolderEntriesNamedLike(const std::string& folder, const std::string& name) {
    std::vector<std::string> found;
    if (folder.empty() || name.empty()) return found;
    const std::string folded = FoldFileName(name);
    std::error_code ec;
    for (fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec), end;
         !ec && it != end; it.increment(ec)) {
        std::string entry = it->path().filename().string();
        if (FoldFileName(entry) == folded) found.push_back(std::move(entry));
    }
    return found;
}

std::optional<std::string> FileReadAll(const std::string& path, std::size_t maxBytes) {
    return ReadFileBytes(path, maxBytes);
}

bool FileWriteAtomic(const std::string& path, const std::string& bytes, std::string* error) {
    return WriteFileAtomic(path, bytes, error);
}

bool FileReadableByOwnerOnly(const std::string& path) {
    struct stat st {};
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return false;
    return (st.st_mode & (S_IRGRP | S_IROTH)) == 0;
}

std::optional<std::string> EnvironmentValue(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

namespace {
std::function<void(const std::string&)> g_browser;
}

void BrowserOpenUrl(const std::string& url) {
    if (g_browser) return g_browser(url);
    QDesktopServices::openUrl(QUrl(Q(url)));
}

void SetBrowserForTesting(std::function<void(const std::string&)> open) {
    g_browser = std::move(open);
}

void ResetRunTimeForTesting() {
    DestroyAllWindows();
    // What no window owns (the tip window, a test's own widgets) is hidden too.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) w->hide();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RestartWindowIdsForTesting();
    ResetEventsForTesting();
    ResetManualClockForTesting();
    g_clock = nullptr;
    g_ticks = nullptr;
    g_sleep = nullptr;
    g_browser = nullptr;
    g_fatalHook = nullptr;
    g_exitRoutine = nullptr;
    g_exitRan = false;
    g_exitRequested = false;
    g_exitCode = 0;
    g_taskbarHidden = false;
    g_processedOnce = false;
    SetHttpClientSettingsForTesting(std::nullopt);
    SetSmtpClientSettingsForTesting(std::nullopt);
}

void SetFatalErrorHookForTesting(void (*hook)(const std::string&)) {
    g_fatalHook = hook;
}

void FatalError(const std::string& message) {
    std::fprintf(stderr, "fatal: %s\n", message.c_str());
    if (g_fatalHook) g_fatalHook(message);
    if (qApp && QGuiApplication::platformName() != QStringLiteral("offscreen"))
        QMessageBox::critical(nullptr, QStringLiteral("错误"), Q(message));
    std::_Exit(3);
}

} // namespace platform
