#include "app/CEditCommand.h"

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
    if (applied_)
        operation_->Apply(document_.Data());
    applied_ = true;
    emit document_.DataChanged(operation_->ChangesRows());
}

void CEditCommand::undo()
{
    operation_->Revert(document_.Data());
    emit document_.DataChanged(operation_->ChangesRows());
}
