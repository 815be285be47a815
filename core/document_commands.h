#pragma once
// New, Open, Save, Save as, autosave, quitting and the main window's caption.

#include <string>

namespace platform {
class Control;
}

namespace core {
// The caption for a document path (empty = untitled) in the current language.
std::string MainWindowCaption(const std::string& path);
// "Do you want to save the changes?": 5 Yes, 6 No, 1 Cancel.
int SavePrompt();
// "Are you sure you want to quit?": 0 OK, 1 Cancel.
int QuitPrompt();
// "Last time (Manual): " or "Last time (Autosave): " (or the Chinese text) and hh:mm:ss.
std::string LastSaveText(bool autosave);

void ShowStartWindow();
void OpenWithSavePrompt();
// The start window's open button.
void OpenFromStartWindow();
void OpenDocument();
// Opens the document at path as File > Open opens the chosen file: a pending
// update check is cancelled, the file is read and checked (a refused one is
// reported and changes nothing), then the house, caption and paths are the
// file's, the marks cleared, the undo history emptied, Save disabled. True
// when the file was opened.
bool OpenDocumentFile(const std::string& path);
// Both return true when the house was written; a failed write is reported
// and leaves the document modified.
bool SaveDocument();
bool SaveDocumentAs();
void ExitProgram();
// False keeps the window open.
bool MainWindowCanClose();

// Autosave: the timer's tick, and the interval box's handlers.
void AutosaveTick();
void SetAutosaveInterval();
void ClearAutosaveInterval();
void ShowAutosaveTip(platform::Control& hovered);

void RegisterDocumentBindings();
} // namespace core
