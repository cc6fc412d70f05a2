// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CTarnEditDoc.h"

#include <QDir>
#include <QFileInfo>
#include <QUndoCommand>
#include <utility>

#include "app/AppStrings.h"
#include "app/LocalPath.h"
#include "app/UserPrompts.h"
#include "edits/EditOperation.h"
#include "savedata/FileIO.h"
#include "savedata/FileIdentity.h"
#include "savedata/SaveReader.h"
#include "savedata/SaveWriter.h"
#include "savedata/VirtualStore.h"

namespace {

// One undo step: an edit operation of the open file, reverted by undo and applied again by redo.
// The document applies the operation before it pushes the step; the push's redo only announces it.
class CEditCommand : public QUndoCommand {
public:
    CEditCommand(CTarnEditDoc& document, std::unique_ptr<SEditOperation> operation)
        : document_(document), operation_(std::move(operation))
    {
        Retranslate();
    }

    // The step's name in the UI's language.
    void Retranslate() { setText(QString::fromStdString(operation_->Text())); }

    void redo() override
    {
        const bool again = std::exchange(applied_, true);
        if (again)
            operation_->Apply(document_.Data());
        emit document_.DataChanged(operation_->ChangesRows());
        // The edit itself was made on the rows the user sees; a redo may be far from them.
        if (again)
            ShowRecords();
    }

    void undo() override
    {
        operation_->Revert(document_.Data());
        emit document_.DataChanged(operation_->ChangesRows());
        ShowRecords();
    }

private:
    // Tells the document which records the step changed, so that the view shows them.
    void ShowRecords()
    {
        emit document_.StepRecordsChanged(operation_->EditedKind(), operation_->EditedIds(document_.Data()));
    }

    CTarnEditDoc& document_;
    std::unique_ptr<SEditOperation> operation_;
    bool applied_ = false;
};

}  // namespace

CTarnEditDoc::CTarnEditDoc(SNameTables* nameTables, QObject* parent) : QObject(parent)
{
    data_.context.nameTables = nameTables;
    connect(&undoStack_, &QUndoStack::cleanChanged, this, &CTarnEditDoc::TitleChanged);
}

CTarnEditDoc::~CTarnEditDoc() = default;

bool CTarnEditDoc::Execute(std::unique_ptr<SEditOperation> operation)
{
    if (!operation)
        return false;
    // Applied here, not by the stack's first redo: an edit that changes nothing must not reach the
    // stack at all, where it would still discard the steps that could be redone.
    operation->Apply(data_);
    if (!operation->Changed(data_))
        return false;
    undoStack_.push(new CEditCommand(*this, std::move(operation)));
    return true;
}

void CTarnEditDoc::RetranslateSteps()
{
    for (int i = 0; i < undoStack_.count(); ++i)
        // The stack hands its steps out read-only; their names are the document's own to set.
        if (auto* step = dynamic_cast<const CEditCommand*>(undoStack_.command(i)))
            const_cast<CEditCommand*>(step)->Retranslate();
}

void CTarnEditDoc::ResetUndo()
{
    undoStack_.clear();
    undoStack_.setClean();
}

QString CTarnEditDoc::GetTitle() const
{
    if (pathName_.isEmpty())
        return AppStrings::Untitled();
    return QFileInfo(pathName_).fileName();
}

void CTarnEditDoc::SetPathName(const QString& path)
{
    pathName_ = path.isEmpty() ? QString() : QDir::toNativeSeparators(QFileInfo(path).absoluteFilePath());
    emit TitleChanged();
}

bool CTarnEditDoc::OnNewDocument()
{
    ResetUndo();
    openedFile_.Forget();
    SetPathName(QString());
    return true;
}

bool CTarnEditDoc::OnOpenDocument(const QString& path)
{
    // An old game under Program Files reads Windows' copy of its saves, not the file chosen.
    const QString copy = FromLocalPath(VirtualStoreCopy(LocalPath(QFileInfo(path).absoluteFilePath())));
    if (!copy.isEmpty() && AskOpenGameCopy(messageParent_, path, copy) == QMessageBox::Yes)
        return ReadDocument(copy);
    return ReadDocument(path);
}

bool CTarnEditDoc::ReadDocument(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    SFileBytes bytes;
    SFileIdentity identity;
    SReadError error;
    if (!ReadWholeFile(LocalPath(absolute), bytes, &error, &identity) ||
        !ReadSaveBytes(data_, bytes.data(), bytes.size(), false, &error)) {
        ShowOpenError(messageParent_, path, QString::fromStdString(error.messageZh));
        return false;
    }
    ResetUndo();
    openedFile_.Opened(LocalPath(absolute), std::move(bytes), identity);
    SetPathName(path);
    emit Opened();
    emit PathUsed(pathName_);
    return true;
}

bool CTarnEditDoc::OnSaveDocument(const QString& path)
{
    const std::string target = LocalPath(QFileInfo(path).absoluteFilePath());
    if (IsInVirtualizedFolder(target) &&
        (IsWriteProtected(target) || !IsWritableDirectory(LocalPath(QFileInfo(path).absolutePath())))) {
        const QString copy = FromLocalPath(VirtualStoreCopy(target));
        return AskSaveAsProtectedFolder(messageParent_, path, copy) == QMessageBox::Save && DoSaveAs();
    }
    if (IsWriteProtected(target))
        return AskSaveAsWriteProtected(messageParent_, path) == QMessageBox::Save && DoSaveAs();
    if (openedFile_.IsTracking(target) && openedFile_.DiskState() == EDiskState::Changed) {
        switch (AskOverwriteChangedFile(messageParent_, path)) {
        case QMessageBox::Yes: break;
        case QMessageBox::Save: return DoSaveAs();
        default: return false;
        }
    }
    std::string error;
    bool inUse = false;
    const auto content = [this](const SByteSink& write) { return SerializeSave(data_, write); };
    if (!openedFile_.Save(target, content, &error, &inUse)) {
        const QString text =
            tr("无法保存文件“%1”。\n%2").arg(QDir::toNativeSeparators(path), QString::fromStdString(error));
        if (!inUse) {
            ShowError(messageParent_, text);
            return false;
        }
        // Held by another program for longer than the retries waited; it may let go later.
        switch (AskRetryFileInUse(messageParent_, text)) {
        case QMessageBox::Retry: return OnSaveDocument(path);
        case QMessageBox::Save: return DoSaveAs();
        default: return false;
        }
    }
    undoStack_.setClean();
    SetPathName(path);
    emit PathUsed(pathName_);
    return true;
}

// An untitled document holds no file's data: writing it would only put an empty shell over a save.
bool CTarnEditDoc::DoFileSave()
{
    if (!HasFile())
        return false;
    return OnSaveDocument(pathName_);
}

bool CTarnEditDoc::DoSaveAs()
{
    if (!HasFile())
        return false;
    const QString path = AskSaveFileName(messageParent_, pathName_);
    if (path.isEmpty())
        return false;
    return OnSaveDocument(path);
}

bool CTarnEditDoc::SaveModified()
{
    if (!IsModified() || !HasFile())
        return true;
    switch (AskSaveChanges(messageParent_, GetTitle())) {
    case QMessageBox::Save: return DoFileSave();
    case QMessageBox::Discard: return true;
    default: return false;
    }
}

void CTarnEditDoc::CheckFileOnDisk()
{
    if (checkingFile_ || pathName_.isEmpty())
        return;
    SFileIdentity now;
    if (openedFile_.DiskState(&now) != EDiskState::Changed || now == toldChange_)
        return;
    toldChange_ = now;
    checkingFile_ = true;
    if (!IsModified()) {
        if (AskReloadChangedFile(messageParent_, pathName_) == QMessageBox::Yes)
            ReadDocument(pathName_);
    } else {
        ShowChangedFileKeptEdits(messageParent_, pathName_);
    }
    checkingFile_ = false;
}
