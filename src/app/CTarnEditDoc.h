// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document: owns the one SSaveData of the program, opens files with the save reader, saves
// them with the writer, and owns the undo stack through which every edit of the open file runs.
// The file has unsaved edits exactly when the stack is away from the state last opened or saved.
// It knows no view: it tells what changed through its signals.

#include <QObject>
#include <QString>
#include <QUndoStack>
#include <memory>
#include <vector>

#include "savedata/FieldNames.h"
#include "savedata/OpenedFile.h"
#include "savedata/SaveData.h"

class SEditOperation;
class SNameTables;
class QWidget;

class CTarnEditDoc : public QObject {
    Q_OBJECT
public:
    explicit CTarnEditDoc(SNameTables* nameTables, QObject* parent = nullptr);
    ~CTarnEditDoc() override;

    SSaveData& Data() { return data_; }
    const SSaveData& Data() const { return data_; }

    // The window that owns the messages.
    void SetMessageParent(QWidget* parent) { messageParent_ = parent; }

    bool IsModified() const { return !undoStack_.isClean(); }
    QUndoStack& UndoStack() { return undoStack_; }

    // The steps' names in the UI's language again (after a change of language).
    void RetranslateSteps();

    // Runs an edit as one undo step. An edit that changes no byte makes no step; returns whether
    // it changed anything.
    bool Execute(std::unique_ptr<SEditOperation> operation);

    QString GetPathName() const { return pathName_; }
    // Whether a file was opened (or saved): an untitled document has nothing to save.
    bool HasFile() const { return !pathName_.isEmpty(); }
    // The file name shown in the title, or "无标题".
    QString GetTitle() const;

    // Starts an empty, untitled document; the data is left as it is.
    bool OnNewDocument();
    // Reads the file. A file that cannot be read or is rejected is reported and changes nothing.
    // When the game reads and writes Windows' copy of the file instead (VirtualStore.h), asks
    // whether to open that copy (打开游戏使用的副本 / 仍然打开此文件).
    bool OnOpenDocument(const QString& path);
    // Writes the file. A file is kept as NAME.bak before the first save over it since the opening
    // (the file opened as it was opened, another as it is on disk: SOpenedFile::Save); saving over a
    // file another program changed asks first (覆盖 / 另存为 / 取消), a file the user may not
    // write is not replaced and 另存为 is offered instead, and a file another program kept open
    // past the retries offers 重试 / 另存为 / 取消. A failure is reported, leaves the file on disk
    // and keeps the modified flag.
    bool OnSaveDocument(const QString& path);

    // When the window becomes active: if another program changed the file since it was read or
    // saved, offers to reload it, or, with unsaved edits, says so and keeps them. Each change is
    // told once.
    void CheckFileOnDisk();

    // 保存 (57603): to the current path. Untitled: nothing is saved (false).
    bool DoFileSave();
    // 另存为 (57604): asks for a path, then saves there and takes the new path. Untitled: nothing
    // is asked or saved (false).
    bool DoSaveAs();
    // Before the document is closed or replaced: asks 保存 / 不保存 / 取消 when a file with unsaved
    // edits is open. Returns false when the user cancels or the save fails.
    bool SaveModified();

signals:
    // The title or the modified flag changed.
    void TitleChanged();
    // A file was read into the data: whatever shows the data starts again from it.
    void Opened();
    // A file was opened or saved under this path (for the recent-file list).
    void PathUsed(const QString& path);
    // An edit was applied, undone or redone; rowsChanged when records were added or removed.
    void DataChanged(bool rowsChanged);
    // After an undo or a redo (once DataChanged was sent): the records of this kind that the step
    // changed and the data still holds, to be shown to the user.
    void StepRecordsChanged(BlockKind kind, const std::vector<int32_t>& ids);

private:
    // Reads the file at `path`, as it is.
    bool ReadDocument(const QString& path);
    void SetPathName(const QString& path);
    void ResetUndo();

    SSaveData data_;
    QString pathName_;
    SOpenedFile openedFile_;
    SFileIdentity toldChange_;  // the changed file last told about
    bool checkingFile_ = false;
    QUndoStack undoStack_;
    QWidget* messageParent_ = nullptr;
};
