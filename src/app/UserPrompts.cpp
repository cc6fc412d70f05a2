#include "app/UserPrompts.h"

#include <QDir>
#include <QFileDialog>
#include <QPushButton>

#include "app/AppStrings.h"

namespace {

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

QString TemplateFilter()
{
    return QString::fromUtf8(AppStrings::kFileFilter) + QStringLiteral(";;") +
           QString::fromUtf8(AppStrings::kAllFilesFilter);
}

QString RunFileDialog(QWidget* parent, const QString& title, const QString& filter, bool forSaving,
                      const QString& suggestedPath)
{
    QFileDialog dialog(parent, title, suggestedPath, filter);
    if (forSaving) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(QString::fromUtf8(AppStrings::kDefaultExtension));
    } else {
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    dialog.setLabelText(QFileDialog::Accept, forSaving ? QStringLiteral("保存(&S)") : QStringLiteral("打开(&O)"));
    dialog.setLabelText(QFileDialog::Reject, QStringLiteral("取消"));
    dialog.setLabelText(QFileDialog::LookIn, QStringLiteral("查找范围:"));
    dialog.setLabelText(QFileDialog::FileName, QStringLiteral("文件名(&N):"));
    dialog.setLabelText(QFileDialog::FileType, QStringLiteral("文件类型(&T):"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

}  // namespace

void SetPromptHandler(PromptHandler handler) { PromptHook() = std::move(handler); }

void SetFileDialogHandler(FileDialogHandler handler) { FileDialogHook() = std::move(handler); }

void ShowOpenError(QWidget* parent, const QString& path, const QString& reason)
{
    ShowError(parent, QStringLiteral("无法打开文件“%1”。\n%2").arg(QDir::toNativeSeparators(path), reason));
}

void ShowError(QWidget* parent, const QString& text)
{
    if (PromptHook()) {
        PromptHook()({PromptKind::Error, text});
        return;
    }
    QMessageBox box(QMessageBox::Warning, QString::fromUtf8(AppStrings::kAppTitle), text, QMessageBox::Ok, parent);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}

QMessageBox::StandardButton AskSaveChanges(QWidget* parent, const QString& documentTitle)
{
    const QString text = QStringLiteral("是否保存对“%1”的更改？").arg(documentTitle);
    if (PromptHook())
        return PromptHook()({PromptKind::SaveChanges, text});
    QMessageBox box(QMessageBox::Question, QString::fromUtf8(AppStrings::kAppTitle), text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.button(QMessageBox::Save)->setText(QStringLiteral("保存(&S)"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("不保存(&N)"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("取消"));
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

QString AskOpenFileName(QWidget* parent)
{
    if (FileDialogHook())
        return FileDialogHook()(false, QString());
    return RunFileDialog(parent, QStringLiteral("打开"), TemplateFilter(), false, QString());
}

QString AskSaveFileName(QWidget* parent, const QString& suggestedPath)
{
    if (FileDialogHook())
        return FileDialogHook()(true, suggestedPath);
    return RunFileDialog(parent, QStringLiteral("另存为"), TemplateFilter(), true, suggestedPath);
}

QString AskImportFileName(QWidget* parent)
{
    if (FileDialogHook())
        return FileDialogHook()(false, QString());
    return RunFileDialog(parent, QString::fromUtf8(AppStrings::kImportTitle),
                         QString::fromUtf8(AppStrings::kImportFilter), false, QString());
}
