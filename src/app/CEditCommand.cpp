#include "app/CEditCommand.h"

#include <utility>

#include "app/CTarnEditDoc.h"
#include "edits/EditOperation.h"

CEditCommand::CEditCommand(CTarnEditDoc& document, std::unique_ptr<SEditOperation> operation)
    : document_(document), operation_(std::move(operation))
{
    setText(QString::fromStdString(operation_->Text()));
}

CEditCommand::~CEditCommand() = default;

void CEditCommand::redo()
{
    const bool again = std::exchange(applied_, true);
    if (again)
        operation_->Apply(document_.Data());
    emit document_.DataChanged(operation_->ChangesRows());
    // The edit itself was made on the rows the user sees; a redo may be far from them.
    if (again)
        ShowRecords();
}

void CEditCommand::undo()
{
    operation_->Revert(document_.Data());
    emit document_.DataChanged(operation_->ChangesRows());
    ShowRecords();
}

void CEditCommand::ShowRecords()
{
    emit document_.StepRecordsChanged(operation_->EditedKind(), operation_->EditedIds(document_.Data()));
}
