#pragma once
// The document: owns the one SSaveData of the program, opens files with the save reader, saves
// them with the writer, and tracks whether the open file has unsaved edits.

#include <QObject>
#include <QString>

#include "savedata/SaveData.h"

class SNameTables;
class CTarnEditView;
class QWidget;

class CTarnEditDoc : public QObject {
    Q_OBJECT
public:
    explicit CTarnEditDoc(SNameTables* nameTables, QObject* parent = nullptr);
    ~CTarnEditDoc() override;

    SSaveData& Data() { return data_; }
    const SSaveData& Data() const { return data_; }

    // The view whose pages are refreshed after an open, and the window that owns the messages.
    void SetView(CTarnEditView* view) { view_ = view; }
    void SetMessageParent(QWidget* parent) { messageParent_ = parent; }

    bool IsModified() const { return modified_; }
    void SetModifiedFlag(bool modified = true);
    // Called by every operation that changes the open file.
    void MarkModified() { SetModifiedFlag(true); }

    QString GetPathName() const { return pathName_; }
    // The file name shown in the title, or "无标题".
    QString GetTitle() const;

    // Starts an empty, untitled document; the data is left as it is.
    bool OnNewDocument();
    // Reads the file. A file that cannot be read or is rejected is reported and changes nothing.
    bool OnOpenDocument(const QString& path);
    // Writes the file. A failure is reported, leaves the file on disk and keeps the modified flag.
    bool OnSaveDocument(const QString& path);

    // 保存 (57603): to the current path, or through Save As when untitled.
    bool DoFileSave();
    // 另存为 (57604): asks for a path, then saves there and takes the new path.
    bool DoSaveAs();
    // Before the document is closed or replaced: asks 保存 / 不保存 / 取消 when modified.
    // Returns false when the user cancels or the save fails.
    bool SaveModified();

signals:
    // The title or the modified flag changed.
    void TitleChanged();
    // A file was opened or saved under this path (for the recent-file list).
    void PathUsed(const QString& path);

private:
    void SetPathName(const QString& path);
    void RefreshPages();

    SSaveData data_;
    QString pathName_;
    bool modified_ = false;
    CTarnEditView* view_ = nullptr;
    QWidget* messageParent_ = nullptr;
};
