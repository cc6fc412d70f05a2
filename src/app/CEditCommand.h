#pragma once
// One undo step: an edit operation of the open file, applied by redo and reverted by undo. A step
// whose first apply changes nothing makes itself obsolete, so the stack never holds it.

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
    CTarnEditDoc& document_;
    std::unique_ptr<SEditOperation> operation_;
    bool applied_ = false;
};
