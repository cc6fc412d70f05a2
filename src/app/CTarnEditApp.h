// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application object: the game's name tables, the Traditional switch and its setting in
// TarnEdit.ini, the recent-file list, and the start-up that builds the document, frame and view.

#include <QObject>
#include <QString>
#include <memory>

#include "app/UiLanguage.h"
#include "tables/NameTables.h"

class CMainFrame;
class CRecentFileList;
class CTarnEditDoc;

class CTarnEditApp : public QObject {
    Q_OBJECT
public:
    // Loads the name tables from `tablesDirectory`. Without one: from the program's directory
    // (`programDirectory`, the executable's when empty) when they are there, else from the game
    // folder remembered in the user's configuration; when neither has them, InitInstance asks.
    explicit CTarnEditApp(const QString& tablesDirectory = QString(), QObject* parent = nullptr,
                          const QString& programDirectory = QString());
    ~CTarnEditApp() override;

    // The one application object while it exists.
    static CTarnEditApp* Instance() { return instance_; }

    // Creates the document, the main frame with its view and pages, opens `fileToOpen` (or
    // starts untitled), reads the Traditional switch and shows the window unless told not to.
    // Returns false when the file named on the command line could not be opened.
    bool InitInstance(const QString& fileToOpen = QString(), bool show = true);

    SNameTables& NameTables() { return nameTables_; }
    QString TablesDirectory() const { return tablesDirectory_; }
    // TarnEdit.ini: in the tables' folder when a file can be written there, otherwise in the
    // user's configuration directory.
    QString IniPath() const { return iniPath_; }
    void SetIniPath(const QString& path) { iniPath_ = path; }

    CMainFrame* MainFrame() const { return frame_.get(); }
    CTarnEditDoc* Document() const { return document_.get(); }
    CRecentFileList* RecentFiles() const { return recentFiles_.get(); }

    // Command handlers.
    void OnFileOpen();
    bool OpenDocumentFile(const QString& path);
    void OnAppAbout();
    void OnTraditional();
    // 繁体版 on or off, written to TarnEdit.ini; the names are shown again as it reads them.
    void SetTraditional(bool on);
    // 视图 → 语言: the editor speaks `language` at once, and from now on.
    void OnLanguage(EUiLanguage language);
    // 游戏目录...: the folder chooser; the tables are loaded from the chosen folder when it holds
    // them, and the folder is remembered. `explain` first says why the folder is needed.
    bool OnGameFolder(bool explain = false);

    // The folder the file dialogs open in: the open file's, then the last one used, then the
    // game's folder.
    QString FileDialogFolder() const;

    // The game folder remembered in the user's configuration ("Orvane"/"TarnEdit").
    static QString RememberedGameFolder();

signals:
    // Start-up made the document; nothing has been read into it yet.
    void DocumentCreated(CTarnEditDoc* document);

private:
    void ReadTraditionalSetting();
    // At the first start in 繁體中文, asks whether the player's saves are the Traditional
    // edition's and sets 繁体版 so.
    void AskEditionOnFirstStart();
    void RegisterCommands();
    void UseGameFolder(const QString& folder);
    // Tells once per run that a setting could not be stored in `file`.
    void ReportUnsavedSetting(const QString& file);

    static CTarnEditApp* instance_;

    QString programDirectory_;
    bool tablesGiven_ = false;
    bool settingFailureTold_ = false;
    QString tablesDirectory_;
    QString iniPath_;
    SNameTables nameTables_;
    std::unique_ptr<CRecentFileList> recentFiles_;
    std::unique_ptr<CTarnEditDoc> document_;
    std::unique_ptr<CMainFrame> frame_;
};
