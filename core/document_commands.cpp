#include "core/document_commands.h"

#include "core/globals.h"
#include "core/main_window.h"

namespace core {
// Completed with the document file and its commands.
std::string MainWindowCaption(const std::string& path) {
    std::string prefix = IsEnglish() ? "Quality Function Deployment (QFD  " + g.versionText + ") - "
                                     : "质量功能展开（QFD  " + g.versionText + "）- ";
    if (path.empty()) return prefix + (IsEnglish() ? "Untitled.qfd" : "未命名.qfd");
    return prefix + path;
}
void ShowStartWindow() {}
void OpenWithSavePrompt() {}
void OpenDocument() {}
void SaveDocument() {}
void SaveDocumentAs() {}
void ExitProgram() {}
bool MainWindowCanClose() { return true; }
void AutosaveTick() {}
void RegisterDocumentBindings() {}
} // namespace core
