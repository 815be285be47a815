#pragma once
// The run time the program calls outside its windows: start and end, pending
// events, time, screen, clipboard, files, threads, mouse. Tests replace the
// clock, the screen and the program directory through the seams below.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// ---- application -------------------------------------------------------
// Reads the system's font configuration on a thread of its own, so that it
// overlaps the making of the application object (called first thing in main).
// AppInitRuntime waits for it; without this call the first font reads it.
void AppPrepareFontsInBackground();
// Prepares the run time; the current directory becomes the program's directory.
void AppInitRuntime();
void AppRegisterExitRoutine(void (*routine)());
// Runs the registered exit routine once (also called when the loop ends).
void AppRunExitRoutine();
int AppRunMessageLoop();
// Ends the program with code after the running handler returns.
void AppExit(int code);
// Whether AppExit has been called, and with which code (tests).
bool AppExitRequested();
int AppExitRequestedCode();
// Lets timers and painting run, but no user input.
void AppProcessEvents();
// Waits ms milliseconds without processing events.
void AppSleep(int ms);
// Waits ms milliseconds while timers and painting run, but no user input.
void AppWaitProcessingEvents(int ms);
// Replaces the waiting of the two functions above (tests): sleep receives the
// milliseconds instead of the program waiting them (AppWaitProcessingEvents
// still lets pending events run once); null = real waits.
void SetSleepForTesting(std::function<void(int ms)> sleep);

// The program's directory, without a trailing separator.
std::string AppGetRunDirectory();
void SetRunDirectoryForTesting(const std::string& dir);
std::string AppGetCurrentDirectory();
// dir + separator + name.
std::string PathJoin(const std::string& dir, const std::string& name);

// ---- time --------------------------------------------------------------
// Milliseconds since an arbitrary start, monotonic, 64 bit.
std::uint64_t SystemGetTickCount();
void SetTickCountForTesting(std::function<std::uint64_t()> ticks); // null = the real counter
struct DateTime {
    int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;
};
DateTime TimeGetNow();
void SetClockForTesting(std::function<DateTime()> clock); // null = the real clock

// ---- screen and window metrics ------------------------------------------
int ScreenGetWidth();
int ScreenGetHeight();
enum SystemMetric { SM_CYCAPTION = 4, SM_CXFRAME = 32, SM_CYFRAME = 33 };
int GetSystemMetrics(int metric);
// Fixes the screen size and frame metrics (tests); width 0 = the real screen.
void SetScreenForTesting(int width, int height, int caption, int frameX, int frameY);

// The main window takes the whole screen (taskbar hidden) or leaves it.
void TaskbarHide();
void TaskbarShow();
bool TaskbarHidden();

// ---- mouse -------------------------------------------------------------
int MouseGetX();
int MouseGetY();
void SetCursorPos(int x, int y);

// ---- clipboard -----------------------------------------------------------
std::string ClipboardGetText();
void ClipboardSetText(const std::string& text);

// ---- threads -------------------------------------------------------------
// Starts a routine "on a new thread". The routines of this program touch
// widgets, which are not thread-safe, so the routine is queued onto the
// interface thread and runs after the handler that started it has returned.
void ThreadStart(std::function<void()> routine);
// Runs every queued routine now (tests and the message loop).
void RunQueuedRoutines();

// ---- files -----------------------------------------------------------------
bool FileExists(const std::string& path);
bool FileDelete(const std::string& path);
// Never replaces: false, with nothing changed, when anything exists at to.
bool FileRename(const std::string& from, const std::string& to);
// Whether anything (a file, a folder, a link, even a dangling one) is at the path, exactly as written.
bool PathExists(const std::string& path);
// File names are told apart without regard to case, as the Windows file
// functions do: two names are the same when their folded forms are equal
// (Unicode case folding; of a name that is no valid UTF-8, its ASCII letters).
std::string FoldFileName(const std::string& name);
// The names, as written on disk, of the entries of folder (files, folders,
// links) that are name without regard to case; empty when there is none.
std::vector<std::string> FolderEntriesNamedLike(const std::string& folder, const std::string& name);
// Whole file; nullopt when missing, no regular file, unreadable or larger
// than maxBytes. Never blocks on a FIFO or device at the path.
std::optional<std::string> FileReadAll(const std::string& path, std::size_t maxBytes = 64u << 20);
// Replaces the file atomically (temporary file in the same folder, then
// rename); refuses write-protected and non-regular targets (WriteFileAtomic).
bool FileWriteAtomic(const std::string& path, const std::string& bytes, std::string* error = nullptr);

// True when the file exists and neither its group nor other users may read it.
bool FileReadableByOwnerOnly(const std::string& path);

// ---- environment ---------------------------------------------------------------
// The value of an environment variable; nullopt when it is not set.
std::optional<std::string> EnvironmentValue(const std::string& name);

// Hands the address to the desktop's default browser and returns at once.
void BrowserOpenUrl(const std::string& url);
// Receives the addresses in place of the browser (tests); null = the browser.
void SetBrowserForTesting(std::function<void(const std::string&)> open);

// ---- between tests ---------------------------------------------------------
// Puts the run time back as a new process finds it: every window destroyed,
// no binding, no queued routine, no timer, every seam above back to the real
// thing (the run directory and the screen excepted) and no exit requested.
void ResetRunTimeForTesting();

} // namespace platform
