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

SFileDialogSpec TemplateDialogSpec(bool forSaving, const QString& suggestedPath)
{
    SFileDialogSpec spec;
    spec.forSaving = forSaving;
    spec.title = forSaving ? QStringLiteral("另存为") : QStringLiteral("打开");
    spec.filter = TemplateFilter();
    spec.defaultSuffix = forSaving ? QString::fromUtf8(AppStrings::kDefaultExtension) : QString();
    spec.suggestedPath = suggestedPath;
    return spec;
}

QString RunFileDialog(QWidget* parent, const SFileDialogSpec& spec)
{
    if (FileDialogHook())
        return FileDialogHook()(spec.forSaving, spec.suggestedPath);
    const std::unique_ptr<QFileDialog> dialog = CreateFileDialog(parent, spec);
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return {};
    return dialog->selectedFiles().constFirst();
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

std::unique_ptr<QFileDialog> CreateFileDialog(QWidget* parent, const SFileDialogSpec& spec)
{
    auto dialog = std::make_unique<QFileDialog>(parent, spec.title, spec.suggestedPath, spec.filter);
    if (spec.forSaving) {
        // Qt asks before an existing file is replaced unless told otherwise.
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setDefaultSuffix(spec.defaultSuffix);
    } else {
        dialog->setFileMode(QFileDialog::ExistingFile);
    }
    dialog->setLabelText(QFileDialog::Accept, spec.forSaving ? QStringLiteral("保存(&S)") : QStringLiteral("打开(&O)"));
    dialog->setLabelText(QFileDialog::Reject, QStringLiteral("取消"));
    dialog->setLabelText(QFileDialog::LookIn, QStringLiteral("查找范围:"));
    dialog->setLabelText(QFileDialog::FileName, QStringLiteral("文件名(&N):"));
    dialog->setLabelText(QFileDialog::FileType, QStringLiteral("文件类型(&T):"));
    return dialog;
}

QString AskOpenFileName(QWidget* parent) { return RunFileDialog(parent, TemplateDialogSpec(false, QString())); }

QString AskSaveFileName(QWidget* parent, const QString& suggestedPath)
{
    return RunFileDialog(parent, TemplateDialogSpec(true, suggestedPath));
}

SFileDialogSpec ExportDialogSpec()
{
    SFileDialogSpec spec;
    spec.forSaving = true;
    // The program gives no title of its own: the platform's save dialog is called 另存为.
    spec.title = QStringLiteral("另存为");
    spec.filter = QStringLiteral("文本文件(*.TXT)");
    return spec;
}

QString AskExportFileName(QWidget* parent) { return RunFileDialog(parent, ExportDialogSpec()); }

SFileDialogSpec ImportDialogSpec()
{
    SFileDialogSpec spec;
    spec.title = QString::fromUtf8(AppStrings::kImportTitle);
    spec.filter = QString::fromUtf8(AppStrings::kImportFilter);
    return spec;
}

QString AskImportFileName(QWidget* parent) { return RunFileDialog(parent, ImportDialogSpec()); }
