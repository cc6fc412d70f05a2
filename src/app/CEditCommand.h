#pragma once
// One undo step: an edit operation of the open file, reverted by undo and applied again by redo.
// The document applies the operation before it pushes the step; the push's redo only announces it.

#include <QUndoCommand>
#include <memory>

class CTarnEditDoc;
class SEditOperation;

class CEditCommand : public QUndoCommand {
public:
    CEditCommand(CTarnEditDoc& document, std::unique_ptr<SEditOperation> operation);
    ~CEditCommand() override;

    void redo() override;
    void undo() override;

private:
    // Tells the document which records the step changed, so that the view shows them.
    void ShowRecords();

    CTarnEditDoc& document_;
    std::unique_ptr<SEditOperation> operation_;
    bool applied_ = false;
};
