#pragma once
// The start window's list of the document folder's files: open, delete and
// rename of the selected file, the choice of another folder (remembered as
// [Settings] Dir), the popup menu and the tip. Every path is the list's own
// folder joined with the selected name.

#include <string>

namespace start {

// [Settings] Dir when it is not empty, else the program's directory.
std::string ListFolderSetting();

// Double click, or "&O. 打开" with a file selected: the save prompt, then the
// file opened as File > Open opens a chosen one.
void OpenListedFile();
// "&O. 打开": asks for a selection first.
void OpenSelectedFile();
void DeleteListedFile();
void RenameListedFile();
void ChooseListFolder();
void ShowFileListMenu();
void ShowFileListTip();
// Reads the folder again with the pattern given.
void RefreshFileList(const std::string& pattern);

void RegisterFolderListBindings();

} // namespace start
