// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Every message box and file dialog of the main window goes through these functions, so that
// tests can answer them without a modal loop.

#include <QMessageBox>
#include <QString>
#include <functional>
#include <memory>

class QFileDialog;
class QWidget;

enum class PromptKind {
    Error,
    Notice,                // what a command did not do (an import that left generals out)
    SaveChanges,
    ReloadChangedFile,     // 是 / 否
    ChangedFileKeptEdits,  // a notice: the edits stay
    OverwriteChangedFile,  // 覆盖 = Yes, 另存为 = Save, 取消 = Cancel
    WriteProtectedFile,    // 另存为 = Save, 取消 = Cancel
    FileInUse,             // 重试 = Retry, 另存为 = Save, 取消 = Cancel
    GameUsesCopy,          // 打开游戏使用的副本 = Yes, 仍然打开此文件 = No
    ChooseGameFolder,      // 是 / 否: look for the game's folder now
    TraditionalSaves,      // Yes: the saves are the Traditional edition's, No: the Simplified one's
};

// Whether a prompt of this kind takes an answer (the others only tell something).
inline bool IsQuestion(PromptKind kind)
{
    return kind != PromptKind::Error && kind != PromptKind::Notice && kind != PromptKind::ChangedFileKeptEdits;
}

struct SPrompt {
    SPrompt(PromptKind promptKind = PromptKind::Error, QString promptText = {}, QString promptDetail = {})
        : kind(promptKind), text(std::move(promptText)), detail(std::move(promptDetail))
    {
    }
    PromptKind kind;
    QString text;
    QString detail;  // the file or folder concerned, shown below the text
};

// Answers Ok for a notice, the buttons named above for the questions.
using PromptHandler = std::function<QMessageBox::StandardButton(const SPrompt&)>;
// Answers a file dialog with a path, or an empty string for cancel; suggestedPath is the folder
// (or, saving as, the file) the dialog would open in.
using FileDialogHandler = std::function<QString(bool forSaving, const QString& suggestedPath)>;
// Answers the folder chooser with a folder, or an empty string for cancel.
using FolderDialogHandler = std::function<QString(const QString& suggestedFolder)>;

// Replace the real boxes and dialogs; an empty handler restores them.
void SetPromptHandler(PromptHandler handler);
void SetFileDialogHandler(FileDialogHandler handler);
void SetFolderDialogHandler(FolderDialogHandler handler);

void ShowError(QWidget* parent, const QString& text);
// Tells something the user should know about what was (not) done; only 确定.
void ShowNotice(QWidget* parent, const QString& text);
// "无法打开文件“path”。" with the reason on the next line: a file that cannot be read or is rejected.
void ShowOpenError(QWidget* parent, const QString& path, const QString& reason);
// 保存 / 不保存 / 取消 for a modified document.
QMessageBox::StandardButton AskSaveChanges(QWidget* parent, const QString& documentTitle);

// The folder a file dialog opens in: the open file's folder, else the folder of the file last
// chosen in a file dialog, else the game's folder; the first of them that exists. Empty when none
// does (the platform chooses).
QString FileDialogFolder(const QString& openFile, const QString& lastFolder, const QString& gameFolder);
// The folder of the file last chosen in any file dialog, remembered in the user's configuration.
QString LastFileDialogFolder();

// The file dialogs below open in `folder` (FileDialogFolder), and remember the folder of the file
// chosen. The open and save-as dialogs of the document template ("TarnEdit Files (*.sav)"); the
// save-as dialog opens on the file itself.
QString AskOpenFileName(QWidget* parent, const QString& folder);
QString AskSaveFileName(QWidget* parent, const QString& suggestedPath);
// 输出's save dialog: "文本文件(*.TXT)", then a CSV file and an Excel workbook; no initial name,
// a text file's name kept exactly as typed (no extension added; a spreadsheet's gets .csv or .xlsx
// when typed without one), a confirmation before an existing file is replaced.
QString AskExportFileName(QWidget* parent, const QString& folder);
// 从表格导入修改's open dialog: a CSV file or a workbook.
QString AskTableFileName(QWidget* parent, const QString& folder);
// 导入新武将's open dialog: a save or custom-general file to take generals from.
QString AskImportFileName(QWidget* parent, const QString& folder);

// What a file dialog asks for; the real dialog is built from it.
struct SFileDialogSpec {
    bool forSaving = false;
    QString title;
    QString filter;         // ";;"-separated
    QString defaultSuffix;  // added to a name typed without one; empty: none
    bool suffixFromFilter = false;  // a filter other than the first adds its own extension instead
    QString suggestedPath;          // a folder, or a file in the folder the dialog opens in
};
SFileDialogSpec ExportDialogSpec(const QString& folder = {});
SFileDialogSpec TableDialogSpec(const QString& folder = {});
SFileDialogSpec ImportDialogSpec(const QString& folder = {});
// The dialog as it is shown (not yet run).
std::unique_ptr<QFileDialog> CreateFileDialog(QWidget* parent, const SFileDialogSpec& spec);

// The open file was changed by another program: "文件已被其他程序修改，是否重新载入？" (Yes / No).
QMessageBox::StandardButton AskReloadChangedFile(QWidget* parent, const QString& path);
// The same, while there are unsaved edits: they are kept.
void ShowChangedFileKeptEdits(QWidget* parent, const QString& path);
// Saving over a file another program changed: Yes (覆盖), Save (另存为) or Cancel (取消).
QMessageBox::StandardButton AskOverwriteChangedFile(QWidget* parent, const QString& path);

// Saving over a file the user may not write: Save (另存为) or Cancel (取消).
QMessageBox::StandardButton AskSaveAsWriteProtected(QWidget* parent, const QString& path);

// Saving into a folder only administrators may change (Program Files): why, and where the game
// keeps its own copy when it has one (`copy`, else empty). Save (另存为) or Cancel (取消).
QMessageBox::StandardButton AskSaveAsProtectedFolder(QWidget* parent, const QString& path, const QString& copy);

// The file being opened lies in such a folder and the game reads and writes Windows' copy of it
// (`copy`) instead: both with their modification times. Yes (打开游戏使用的副本) or No (仍然打开此文件).
QMessageBox::StandardButton AskOpenGameCopy(QWidget* parent, const QString& path, const QString& copy);

// A save failed because another program (the game, a scanner, a sync client) kept the file open:
// `text` says so; Retry (重试), Save (另存为) or Cancel (取消).
QMessageBox::StandardButton AskRetryFileInUse(QWidget* parent, const QString& text);

// No game tables were found: explains why the game's folder is needed; true to choose it now.
bool AskChooseGameFolder(QWidget* parent, const QString& programDirectory);
// The first start in 繁體中文: whether the player's saves come from the game's Traditional edition
// (Yes), its Simplified one (No), or he answers later (Cancel).
QMessageBox::StandardButton AskTraditionalSaves(QWidget* parent);
// The folder chooser for the game's folder.
QString AskGameFolder(QWidget* parent, const QString& suggestedFolder);
