// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UserPrompts.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <vector>

#include "app/AppStrings.h"
#include "app/FileDialogDates.h"

// The context of the texts below for Qt's translation tools.
class Prompts {
    // Q_DECLARE_TR_FUNCTIONS gives this class a static tr(), so every text below is looked up in
    // the translations under the context "Prompts".
    Q_DECLARE_TR_FUNCTIONS(Prompts)
};

namespace {

// Each hook is a function-local static, built on first use; while the std::function is empty the
// real box or dialog is shown, and the Set...Handler functions assign into it.
PromptHandler& PromptHook()
{
    static PromptHandler handler;
    return handler;
}

FileDialogHandler& FileDialogHook()
{
    static FileDialogHandler handler;
    return handler;
}

FolderDialogHandler& FolderDialogHook()
{
    static FolderDialogHandler handler;
    return handler;
}

// One button of a box: the standard role that exec() reports when it is clicked, and the text
// shown on it in place of Qt's own.
struct SButton {
    QMessageBox::StandardButton button;
    QString text;
};

// A message box of the program's own, or the test's answer.
QMessageBox::StandardButton Ask(QWidget* parent, const SPrompt& prompt, QMessageBox::Icon icon,
                                const std::vector<SButton>& buttons, QMessageBox::StandardButton escape)
{
    // A test handler answers in place of the box; the icon, buttons and escape are not passed to
    // it, so it must return one of the buttons the header names for the prompt's kind.
    if (PromptHook())
        return PromptHook()(prompt);
    // NoButton at construction, so only the buttons listed by the caller appear.
    QMessageBox box(icon, AppStrings::AppTitle(), prompt.text, QMessageBox::NoButton, parent);
    // The detail, usually a path, is shown with native separators: "C:/Games/a.sav" becomes
    // "C:\Games\a.sav" on Windows.
    box.setInformativeText(QDir::toNativeSeparators(prompt.detail));
    for (const SButton& entry : buttons)
        box.addButton(entry.button)->setText(entry.text);
    // The first listed button is the default, so Enter picks it; `buttons` must hold at least one
    // entry, as every caller here passes.
    box.setDefaultButton(buttons.front().button);
    // Esc or closing the box gives this button; AskSaveChanges, for example, passes Cancel.
    box.setEscapeButton(escape);
    // With standard buttons only, exec() returns the clicked button's StandardButton value, which
    // the cast recovers.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

// The template's own filter first, so it is the one selected, then all files, joined with ";;" as
// QFileDialog expects.
QString TemplateFilter() { return AppStrings::FileFilter() + QStringLiteral(";;") + AppStrings::AllFilesFilter(); }

SFileDialogSpec TemplateDialogSpec(bool forSaving, const QString& suggestedPath)
{
    SFileDialogSpec spec;
    spec.forSaving = forSaving;
    spec.title = forSaving ? Prompts::tr("另存为") : Prompts::tr("打开");
    spec.filter = TemplateFilter();
    // Only a save dialog adds the template's extension to a name typed without one.
    spec.defaultSuffix = forSaving ? QString::fromUtf8(AppStrings::kDefaultExtension) : QString();
    spec.suggestedPath = suggestedPath;
    return spec;
}

// Where the folder of the file last chosen is remembered.
const QString kLastFolderKey = QStringLiteral("FileDialog/LastFolder");
// A new QSettings on each call, always on the same organization and application names, so
// RunFileDialog's write and LastFileDialogFolder's read reach the same store.
QSettings Profile() { return QSettings(QStringLiteral("Orvane"), QStringLiteral("TarnEdit")); }

QString AskFileDialog(QWidget* parent, const SFileDialogSpec& spec)
{
    // A test handler gets only the mode and the suggested path; the title and filter never reach
    // it.
    if (FileDialogHook())
        return FileDialogHook()(spec.forSaving, spec.suggestedPath);
    const std::unique_ptr<QFileDialog> dialog = CreateFileDialog(parent, spec);
    // Cancelling, or accepting with nothing selected, gives an empty string, which every caller
    // reads as cancel.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    // Only the first selected file counts; both modes set by CreateFileDialog choose a single
    // file.
    return dialog->selectedFiles().constFirst();
}

QString RunFileDialog(QWidget* parent, const SFileDialogSpec& spec)
{
    const QString path = AskFileDialog(parent, spec);
    // The folder is remembered only when a path came back, so a cancel leaves the last folder
    // unchanged; a test handler's answer is remembered too. "D:/saves/a.sav" stores "D:/saves".
    if (!path.isEmpty())
        Profile().setValue(kLastFolderKey, QFileInfo(path).absolutePath());
    return path;
}

}  // namespace

// Passing an empty handler empties the hook and brings the real boxes back; the same holds for the
// two setters below.
void SetPromptHandler(PromptHandler handler) { PromptHook() = std::move(handler); }

void SetFileDialogHandler(FileDialogHandler handler) { FileDialogHook() = std::move(handler); }

void SetFolderDialogHandler(FolderDialogHandler handler) { FolderDialogHook() = std::move(handler); }

void ShowError(QWidget* parent, const QString& text)
{
    // An error has a single 确定 that is both the default and the escape button, so every way of
    // closing the box returns Ok.
    Ask(parent, {PromptKind::Error, text}, QMessageBox::Warning, {{QMessageBox::Ok, Prompts::tr("确定")}},
        QMessageBox::Ok);
}

void ShowNotice(QWidget* parent, const QString& text)
{
    Ask(parent, {PromptKind::Notice, text}, QMessageBox::Information, {{QMessageBox::Ok, Prompts::tr("确定")}},
        QMessageBox::Ok);
}

void ShowOpenError(QWidget* parent, const QString& path, const QString& reason)
{
    // The path in native separators goes into %1 and the reason into %2, on its own line after the
    // "\n".
    ShowError(parent, Prompts::tr("无法打开文件“%1”。\n%2").arg(QDir::toNativeSeparators(path), reason));
}

QMessageBox::StandardButton AskSaveChanges(QWidget* parent, const QString& documentTitle)
{
    // Save is listed first, so Enter saves, while Esc gives Cancel and leaves the document open.
    return Ask(parent, {PromptKind::SaveChanges, Prompts::tr("是否保存对“%1”的更改？").arg(documentTitle)},
               QMessageBox::Question,
               {{QMessageBox::Save, Prompts::tr("保存(&S)")},
                {QMessageBox::Discard, Prompts::tr("不保存(&N)")},
                {QMessageBox::Cancel, Prompts::tr("取消")}},
               QMessageBox::Cancel);
}

std::unique_ptr<QFileDialog> CreateFileDialog(QWidget* parent, const SFileDialogSpec& spec)
{
    auto dialog = std::make_unique<QFileDialog>(parent, spec.title, spec.suggestedPath, spec.filter);
    ShowDatesInUiLanguage(*dialog);
    if (spec.forSaving) {
        // Qt asks before an existing file is replaced unless told otherwise.
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        // An empty suffix adds nothing; the export spec leaves it empty, so a text file's name
        // stays exactly as typed.
        dialog->setDefaultSuffix(spec.defaultSuffix);
        if (spec.suffixFromFilter) {
            // The raw pointer is safe to capture because the connection's context object is the
            // dialog itself, so the lambda is disconnected when the dialog is destroyed.
            QFileDialog* shown = dialog.get();
            // The first filter of the ";;" list, for the export dialog "文本文件(*.TXT)".
            const QString first = spec.filter.section(QStringLiteral(";;"), 0, 0);
            // The first filter's suffix is spec.defaultSuffix, so switching back to the first
            // filter restores it.
            const QString firstSuffix = spec.defaultSuffix;
            QObject::connect(shown, &QFileDialog::filterSelected, shown,
                             [shown, first, firstSuffix](const QString& filter) {
                                 // "Excel 工作簿(*.xlsx)" -> "xlsx"
                                 const QString suffix = filter.section(QStringLiteral("*."), 1).chopped(1);
                                 shown->setDefaultSuffix(filter == first ? firstSuffix : suffix);
                             });
        }
    } else {
        // An open dialog accepts only a file that exists.
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    dialog->setLabelText(QFileDialog::Accept, spec.forSaving ? Prompts::tr("保存(&S)") : Prompts::tr("打开(&O)"));
    dialog->setLabelText(QFileDialog::Reject, Prompts::tr("取消"));
    dialog->setLabelText(QFileDialog::LookIn, Prompts::tr("查找范围:"));
    dialog->setLabelText(QFileDialog::FileName, Prompts::tr("文件名(&N):"));
    dialog->setLabelText(QFileDialog::FileType, Prompts::tr("文件类型:"));
    return dialog;
}

QString FileDialogFolder(const QString& openFile, const QString& lastFolder, const QString& gameFolder)
{
    // An empty openFile gives an empty folder, which the loop skips, rather than QFileInfo's
    // answer for an empty path.
    const QString openFolder = openFile.isEmpty() ? QString() : QFileInfo(openFile).absolutePath();
    // Tried in order: the open file's folder, the last folder, the game folder. If the open file's
    // folder was deleted but the last folder exists, the last folder wins.
    for (const QString& folder : {openFolder, lastFolder, gameFolder})
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath());
    // Empty when none is an existing directory, so the dialog opens where the platform chooses.
    return {};
}

// An empty string until some file dialog has returned a path.
QString LastFileDialogFolder() { return Profile().value(kLastFolderKey).toString(); }

QString AskOpenFileName(QWidget* parent, const QString& folder)
{
    // Open mode: `folder` is where the dialog starts.
    return RunFileDialog(parent, TemplateDialogSpec(false, folder));
}

QString AskSaveFileName(QWidget* parent, const QString& suggestedPath)
{
    // Save mode: suggestedPath is the file itself, and the dialog adds the template extension.
    return RunFileDialog(parent, TemplateDialogSpec(true, suggestedPath));
}

SFileDialogSpec ExportDialogSpec(const QString& folder)
{
    SFileDialogSpec spec;
    spec.suggestedPath = folder;
    spec.forSaving = true;
    // The program gives no title of its own: the platform's save dialog is called 另存为.
    spec.title = Prompts::tr("另存为");
    // Three filters; the first has no default suffix, so a text file's name is kept as typed,
    // while suffixFromFilter gives the other two ".csv" or ".xlsx".
    spec.filter = Prompts::tr("文本文件(*.TXT);;CSV 文件(*.csv);;Excel 工作簿(*.xlsx)");
    spec.suffixFromFilter = true;
    return spec;
}

QString AskExportFileName(QWidget* parent, const QString& folder)
{
    return RunFileDialog(parent, ExportDialogSpec(folder));
}

SFileDialogSpec TableDialogSpec(const QString& folder)
{
    SFileDialogSpec spec;
    spec.suggestedPath = folder;
    // forSaving stays false, so this is an open dialog for an existing file, with no default
    // suffix.
    spec.title = Prompts::tr("从表格导入修改");
    spec.filter = Prompts::tr("表格文件(*.csv *.xlsx);;") + AppStrings::AllFilesFilter();
    return spec;
}

QString AskTableFileName(QWidget* parent, const QString& folder)
{
    return RunFileDialog(parent, TableDialogSpec(folder));
}

SFileDialogSpec ImportDialogSpec(const QString& folder)
{
    SFileDialogSpec spec;
    spec.suggestedPath = folder;
    spec.title = AppStrings::ImportTitle();
    spec.filter = AppStrings::ImportFilter();
    return spec;
}

QString AskImportFileName(QWidget* parent, const QString& folder)
{
    return RunFileDialog(parent, ImportDialogSpec(folder));
}

QMessageBox::StandardButton AskReloadChangedFile(QWidget* parent, const QString& path)
{
    // The path goes in the detail; 重新载入 is the default, and Esc gives No, so nothing is reloaded.
    return Ask(parent, {PromptKind::ReloadChangedFile, Prompts::tr("文件已被其他程序修改，是否重新载入？"), path},
               QMessageBox::Question,
               {{QMessageBox::Yes, Prompts::tr("重新载入(&R)")}, {QMessageBox::No, Prompts::tr("不载入(&N)")}},
               QMessageBox::No);
}

void ShowChangedFileKeptEdits(QWidget* parent, const QString& path)
{
    // Nothing is asked; the returned button is ignored.
    Ask(parent,
        {PromptKind::ChangedFileKeptEdits,
         Prompts::tr("文件已被其他程序修改。您尚未保存的更改仍保留在编辑器中；"
                     "保存时会先询问是否覆盖磁盘上的新文件。"),
         path},
        QMessageBox::Information, {{QMessageBox::Ok, Prompts::tr("确定")}}, QMessageBox::Ok);
}

QMessageBox::StandardButton AskOverwriteChangedFile(QWidget* parent, const QString& path)
{
    // Cancel is listed first, so Enter does not overwrite the newer file on disk; only an explicit
    // 覆盖 gives Yes.
    return Ask(parent,
               {PromptKind::OverwriteChangedFile,
                Prompts::tr("文件在打开后已被其他程序（例如游戏）修改。保存将覆盖磁盘上的新内容。"), path},
               QMessageBox::Warning,
               {{QMessageBox::Cancel, Prompts::tr("取消")},
                {QMessageBox::Yes, Prompts::tr("覆盖")},
                {QMessageBox::Save, Prompts::tr("另存为")}},
               QMessageBox::Cancel);
}

QMessageBox::StandardButton AskSaveAsWriteProtected(QWidget* parent, const QString& path)
{
    return Ask(parent,
               {PromptKind::WriteProtectedFile,
                Prompts::tr("文件是只读的（您没有写入它的权限），不能覆盖。是否另存为其他文件？"), path},
               QMessageBox::Warning,
               {{QMessageBox::Save, Prompts::tr("另存为(&A)...")}, {QMessageBox::Cancel, Prompts::tr("取消")}},
               QMessageBox::Cancel);
}

QMessageBox::StandardButton AskSaveAsProtectedFolder(QWidget* parent, const QString& path, const QString& copy)
{
    QString text = Prompts::tr("这个文件所在的文件夹（例如 Program Files）需要管理员权限才能修改，不能在这里保存。"
                               "是否另存为其他文件？");
    // The paragraph about the game's copy appears only when a copy path was given.
    if (!copy.isEmpty())
        text += Prompts::tr("\n\n游戏读写的是 Windows 为它保存的副本：\n%1\n可以把修改另存到那里。")
                    .arg(QDir::toNativeSeparators(copy));
    return Ask(parent, {PromptKind::WriteProtectedFile, text, path}, QMessageBox::Warning,
               {{QMessageBox::Save, Prompts::tr("另存为(&A)...")}, {QMessageBox::Cancel, Prompts::tr("取消")}},
               QMessageBox::Cancel);
}

QMessageBox::StandardButton AskOpenGameCopy(QWidget* parent, const QString& path, const QString& copy)
{
    const auto modified = [](const QString& file) {
        return QFileInfo(file).lastModified().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    };
    const QString text = Prompts::tr("游戏使用的不是这个文件。\n"
                                     "它位于受保护的文件夹中，游戏在那里保存时，Windows 把修改存进了一个副本，"
                                     "此后游戏读取和保存的都是那个副本。修改这个文件，游戏中不会看到变化。");
    // %1 and %2 are the copy's time and path, %3 and %4 this file's; both go in the detail below
    // the explanation.
    const QString files =
        Prompts::tr("游戏使用的副本（修改于 %1）：\n%2\n\n此文件（修改于 %3）：\n%4")
            .arg(modified(copy), QDir::toNativeSeparators(copy), modified(path), QDir::toNativeSeparators(path));
    // Opening the game's copy is the default; Esc keeps this file.
    return Ask(
        parent, {PromptKind::GameUsesCopy, text, files}, QMessageBox::Question,
        {{QMessageBox::Yes, Prompts::tr("打开游戏使用的副本")}, {QMessageBox::No, Prompts::tr("仍然打开此文件")}},
        QMessageBox::No);
}

QMessageBox::StandardButton AskRetryFileInUse(QWidget* parent, const QString& text)
{
    // Retry is the default, so Enter tries the save again.
    return Ask(parent, {PromptKind::FileInUse, text}, QMessageBox::Warning,
               {{QMessageBox::Retry, Prompts::tr("重试")},
                {QMessageBox::Save, Prompts::tr("另存为")},
                {QMessageBox::Cancel, Prompts::tr("取消")}},
               QMessageBox::Cancel);
}

bool AskChooseGameFolder(QWidget* parent, const QString& programDirectory)
{
    const QMessageBox::StandardButton answer =
        Ask(parent,
            {PromptKind::ChooseGameFolder,
             Prompts::tr("在程序所在的文件夹中找不到游戏的文本表（city.txt、GeneralName.txt 等），"
                         "没有它们，武将、城市、物品等名称只能显示为“未知”。\n\n"
                         "请选择游戏的安装文件夹。TarnEdit 会记住它，以后可在“视图 → 游戏目录...”中更改。"),
             Prompts::tr("程序所在的文件夹：%1").arg(QDir::toNativeSeparators(programDirectory))},
            QMessageBox::Question,
            {{QMessageBox::Yes, Prompts::tr("选择文件夹(&C)...")}, {QMessageBox::No, Prompts::tr("暂不选择")}},
            QMessageBox::No);
    // Only Yes gives true; No, Esc, or any other answer from a test handler gives false.
    return answer == QMessageBox::Yes;
}

QMessageBox::StandardButton AskTraditionalSaves(QWidget* parent)
{
    // 以后再说 is the escape button, so closing the box leaves the question for later.
    return Ask(parent,
               {PromptKind::TraditionalSaves, Prompts::tr("您的存档来自游戏的繁体版吗？"),
                Prompts::tr("繁体版的存档用 Big5 编码保存名字，简体版用 GBK 编码。TarnEdit 要知道用哪一种来读名字；"
                            "以后可以在“视图”菜单的“繁体版”中更改。")},
               QMessageBox::Question,
               {{QMessageBox::Yes, Prompts::tr("是，繁体版(&T)")},
                {QMessageBox::No, Prompts::tr("不，简体版(&S)")},
                {QMessageBox::Cancel, Prompts::tr("以后再说(&L)")}},
               QMessageBox::Cancel);
}

QString AskGameFolder(QWidget* parent, const QString& suggestedFolder)
{
    // The folder hook answers in place of the chooser, the same way as the file dialog hook.
    if (FolderDialogHook())
        return FolderDialogHook()(suggestedFolder);
    // Returns an empty string when the chooser is cancelled.
    return QFileDialog::getExistingDirectory(parent, Prompts::tr("选择游戏文件夹（含 city.txt 等文本表）"),
                                             suggestedFolder);
}
