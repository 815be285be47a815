#pragma once
// New, Open, Save, Save as, autosave, quitting and the main window's caption.

#include <string>

namespace core {
// The caption for a document path (empty = untitled) in the current language.
std::string MainWindowCaption(const std::string& path);
void ShowStartWindow();
void OpenWithSavePrompt();
void OpenDocument();
void SaveDocument();
void SaveDocumentAs();
void ExitProgram();
bool MainWindowCanClose();
void AutosaveTick();
void RegisterDocumentBindings();
} // namespace core
