// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CTarnEditApp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSettings>

#include "app/AppIds.h"
#include "app/CAboutDlg.h"
#include "app/CMainFrame.h"
#include "app/CRecentFileList.h"
#include "app/CTarnEditDoc.h"
#include "app/CTarnEditView.h"
#include "app/LocalPath.h"
#include "app/UiLanguage.h"
#include "app/UserPrompts.h"
#include "savedata/FileIdentity.h"

namespace {

const QString kLanguageKey = QStringLiteral("TarnEdit/Language");
const QString kGameFolderKey = QStringLiteral("GameFolder");
// Whether the player told at a start in 繁體中文 which edition his saves come from.
const QString kEditionAskedKey = QStringLiteral("EditionAsked");

QString ExecutableFolder() { return FromLocalPath(ExecutableDirectory()); }

// An empty folder counts as holding no tables, without asking HasNameTables.
bool HoldsTables(const QString& folder) { return !folder.isEmpty() && HasNameTables(LocalPath(folder)); }

// Beside the program first (a player copies it into the game's folder), or one folder up (the zip
// unpacked into the game's folder), then the remembered folder.
QString FindTables(const QString& programDirectory)
{
    // When neither the program's surroundings nor the remembered folder hold tables, the program
    // directory is returned anyway; InitInstance then finds no tables there and asks for the game
    // folder.
    if (const std::string near = FindTablesNear(LocalPath(programDirectory)); !near.empty())
        return FromLocalPath(near);
    const QString remembered = CTarnEditApp::RememberedGameFolder();
    return HoldsTables(remembered) ? remembered : programDirectory;
}

QString SettingsFileFor(const QString& tablesDirectory)
{
    const QString name = QStringLiteral("TarnEdit.ini");
    if (IsWritableDirectory(LocalPath(tablesDirectory)))
        return QDir(tablesDirectory).filePath(name);
    // The user's configuration folder: ~/.config/Orvane, or %APPDATA%\Orvane on Windows (where the
    // profile itself lives in the registry).
    const QSettings profile(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orvane"),
                            QStringLiteral("TarnEdit"));
    // TarnEdit.ini goes beside the INI file that QSettings would use for the user-scope
    // configuration.
    return QFileInfo(profile.fileName()).dir().filePath(name);
}

}  // namespace

static void InitResources() { Q_INIT_RESOURCE(resources); }

CTarnEditApp* CTarnEditApp::instance_ = nullptr;

// The initializers read programDirectory_, tablesGiven_ and tablesDirectory_. This works because
// members are initialized in declaration order, which the header keeps. Reordering those
// declarations would read them before they are set.
CTarnEditApp::CTarnEditApp(const QString& tablesDirectory, QObject* parent, const QString& programDirectory)
    : QObject(parent),
      programDirectory_(programDirectory.isEmpty() ? ExecutableFolder() : programDirectory),
      tablesGiven_(!tablesDirectory.isEmpty()),
      tablesDirectory_(tablesGiven_ ? tablesDirectory : FindTables(programDirectory_)),
      iniPath_(SettingsFileFor(tablesDirectory_)),
      nameTables_(LocalPath(tablesDirectory_))
{
    InitResources();
    // Without an application object, no UI language is applied here.
    if (QCoreApplication::instance())
        ApplyUiLanguage(StartLanguage());
    instance_ = this;
}

CTarnEditApp::~CTarnEditApp()
{
    // The frame holds references to the document and the recent-file list, so it is destroyed
    // first. The document follows while instance_ still points here. The list goes last, and its
    // destructor writes the profile.
    frame_.reset();
    document_.reset();
    if (instance_ == this)
        instance_ = nullptr;
}

bool CTarnEditApp::InitInstance(const QString& fileToOpen, bool show)
{
    // OnGameFolder runs before any frame exists, so its dialogs have no parent. If the player
    // cancels, start-up goes on without tables.
    if (!tablesGiven_ && !HoldsTables(tablesDirectory_))
        OnGameFolder(true);

    recentFiles_ = std::make_unique<CRecentFileList>();
    document_ = std::make_unique<CTarnEditDoc>(&nameTables_);
    emit DocumentCreated(document_.get());
    // Every path the document reports as used moves to the front of the recent files.
    connect(document_.get(), &CTarnEditDoc::PathUsed, recentFiles_.get(), &CRecentFileList::Add);
    // The frame creates the view and its pages, bound to the document's data, before any file is read.
    frame_ = std::make_unique<CMainFrame>(*document_, *recentFiles_);
    // These lambdas read tablesDirectory_ and the dialog folder at each call, so the view follows
    // a later change of game folder.
    frame_->View()->SetTablesDirectory([this] { return tablesDirectory_; });
    frame_->View()->SetFileDialogFolder([this] { return FileDialogFolder(); });
    // The handlers capture the frame and the document, so both must exist before this call.
    RegisterCommands();

    document_->OnNewDocument();
    // opened stays true when no file was named, so only a named file that fails to open makes this
    // return false.
    bool opened = true;
    if (!fileToOpen.isEmpty())
        opened = document_->OnOpenDocument(fileToOpen);
    frame_->View()->OnInitialUpdate();

    // Read only now, so that a file named on the command line was read with the switch off.
    ReadTraditionalSetting();
    // This runs after the setting was read, so the player's answer overrides it, and
    // SetTraditional stores that answer.
    AskEditionOnFirstStart();
    frame_->View()->CheckEdition();
    // The switches are final only now, so the check marks are evaluated last.
    frame_->UpdateCommandUI();
    if (show)
        frame_->show();
    return opened;
}

void CTarnEditApp::RegisterCommands()
{
    CMainFrame& frame = *frame_;
    CTarnEditDoc& document = *document_;
    frame.SetCommandHandler(ID_FILE_OPEN, [this] { OnFileOpen(); });
    // Nothing opened, nothing to save.
    const auto hasFile = [&document] { return document.HasFile(); };
    frame.SetCommandHandler(ID_FILE_SAVE, [&document] { document.DoFileSave(); }, hasFile);
    frame.SetCommandHandler(ID_FILE_SAVE_AS, [&document] { document.DoSaveAs(); }, hasFile);
    frame.SetCommandHandler(ID_APP_EXIT, [&frame] { frame.close(); });
    frame.SetCommandHandler(ID_APP_ABOUT, [this] { OnAppAbout(); });
    frame.SetCommandHandler(ID_TRADITIONAL, [this] { OnTraditional(); });
    // The view's own request also goes through SetTraditional, so it is stored. The UI update then
    // keeps the 繁体版 check mark in step.
    connect(frame.View(), &CTarnEditView::editionSwitchRequested, this, [this](bool on) {
        SetTraditional(on);
        frame_->UpdateCommandUI();
    });
    frame.SetCheckRule(ID_TRADITIONAL, [this] { return nameTables_.traditional; });
    frame.SetCommandHandler(ID_GAME_FOLDER, [this] { OnGameFolder(); });
    // Command ids are consecutive: ID_LANGUAGE_FIRST + 2 selects kUiLanguages[2]. The language is
    // captured by value, so each lambda keeps its own language.
    for (int i = 0; i < kLanguageCount; ++i) {
        const EUiLanguage language = kUiLanguages[i];
        frame.SetCommandHandler(ID_LANGUAGE_FIRST + i, [this, language] { OnLanguage(language); });
        frame.SetCheckRule(ID_LANGUAGE_FIRST + i, [language] { return CurrentUiLanguage() == language; });
    }
    frame.SetDropHandler([this](const QString& path) { OpenDocumentFile(path); });
    frame.SetRecentFileHandler([this](const QString& path) {
        // A vanished path is dropped from the list before the open is still tried.
        if (!QFile::exists(path))
            recentFiles_->Remove(path);
        OpenDocumentFile(path);
    });
    // The view's page commands are registered with the view's own run and enable functions.
    for (const CTarnEditView::SCommand& command : frame.View()->Commands())
        frame.SetCommandHandler(command.id, command.run, command.enabled);
}

void CTarnEditApp::OnFileOpen()
{
    // Unsaved edits are asked about before the file is chosen, as the player expects; cancelling
    // the file dialog afterwards keeps them (or the file they were just saved into).
    if (!document_->SaveModified())
        return;
    const QString path = AskOpenFileName(frame_.get(), FileDialogFolder());
    if (!path.isEmpty())
        document_->OnOpenDocument(path);
}

QString CTarnEditApp::FileDialogFolder() const
{
    // The game folder is offered only while it holds tables.
    const QString gameFolder = HoldsTables(tablesDirectory_) ? tablesDirectory_ : QString();
    // The global ::FileDialogFolder is called here, not this member. It receives the open file's
    // path, the last folder and the game folder, in that order of preference.
    return ::FileDialogFolder(document_ ? document_->GetPathName() : QString(), LastFileDialogFolder(), gameFolder);
}

bool CTarnEditApp::OpenDocumentFile(const QString& path)
{
    // When SaveModified returns false, no file is opened, and the caller sees false.
    if (!document_->SaveModified())
        return false;
    return document_->OnOpenDocument(path);
}

void CTarnEditApp::OnAppAbout()
{
    CAboutDlg dialog(frame_.get());
    dialog.exec();
}

void CTarnEditApp::ReadTraditionalSetting()
{
    const QSettings ini(iniPath_, QSettings::IniFormat);
    // A missing key reads as "1", so the switch is on by default; "0" turns it off.
    const QString value = ini.value(kLanguageKey, QStringLiteral("1")).toString();
    nameTables_.traditional = AtoiBytes(value.toStdString()) != 0;
}

void CTarnEditApp::OnLanguage(EUiLanguage language)
{
    // The choice is remembered even when it is already the current language. Only an actual change
    // is applied at once.
    RememberLanguage(language);
    if (language != CurrentUiLanguage())
        ApplyUiLanguage(language);
}

void CTarnEditApp::AskEditionOnFirstStart()
{
    QSettings profile(QStringLiteral("Orvane"), QStringLiteral("TarnEdit"));
    // The player is asked only in the 繁體中文 UI, and only until an answer was stored.
    if (CurrentUiLanguage() != EUiLanguage::TraditionalChinese || profile.value(kEditionAskedKey, false).toBool())
        return;
    const QMessageBox::StandardButton answer = AskTraditionalSaves(frame_.get());
    if (answer == QMessageBox::Cancel)
        return;  // asked again at the next start
    // Only Yes or No mark the question as asked.
    profile.setValue(kEditionAskedKey, true);
    SetTraditional(answer == QMessageBox::Yes);
}

void CTarnEditApp::OnTraditional() { SetTraditional(!nameTables_.traditional); }

void CTarnEditApp::SetTraditional(bool on)
{
    // The new value is set before writing, so a failed write still leaves it in effect for this
    // run.
    nameTables_.traditional = on;
    // A setting that cannot be written is told once; the switch keeps its new value.
    QSettings ini(iniPath_, QSettings::IniFormat);
    // The value is written as "1" or "0", the form ReadTraditionalSetting reads back.
    ini.setValue(kLanguageKey, QString::number(nameTables_.traditional ? 1 : 0));
    // sync forces the write now, so status() reports this write's result.
    ini.sync();
    if (ini.status() != QSettings::NoError)
        ReportUnsavedSetting(iniPath_);
    // Before InitInstance builds the frame, only the setting changes.
    if (frame_)
        frame_->View()->OnEditionChanged();
}

QString CTarnEditApp::RememberedGameFolder()
{
    const QSettings profile(QStringLiteral("Orvane"), QStringLiteral("TarnEdit"));
    return profile.value(kGameFolderKey).toString();
}

bool CTarnEditApp::OnGameFolder(bool explain)
{
    QWidget* parent = frame_.get();
    // If the player declines the explanation, no chooser is shown.
    if (explain && !AskChooseGameFolder(parent, QDir::toNativeSeparators(programDirectory_)))
        return false;
    QString suggested = tablesDirectory_;
    // The loop repeats until the player picks a folder with tables or cancels. Each retry opens
    // the chooser at the folder just rejected.
    for (;;) {
        const QString folder = AskGameFolder(parent, suggested);
        if (folder.isEmpty())
            return false;
        if (HoldsTables(folder)) {
            // The absolute path is stored, so a relative choice still works at the next start.
            UseGameFolder(QFileInfo(folder).absoluteFilePath());
            return true;
        }
        ShowError(parent, tr("文件夹“%1”中没有游戏的文本表（city.txt、GeneralName.txt 等）。\n"
                             "请选择游戏的安装文件夹。")
                              .arg(QDir::toNativeSeparators(folder)));
        suggested = folder;
    }
}

void CTarnEditApp::UseGameFolder(const QString& folder)
{
    tablesDirectory_ = folder;
    // Later SetTraditional writes go to the TarnEdit.ini that fits the new folder. The current
    // switch value is kept, not read again.
    iniPath_ = SettingsFileFor(folder);
    // The open save's custom general names came from the save, not from the tables.
    SNameTables tables(LocalPath(folder));
    // Reloading the tables would otherwise lose the open save's names.
    tables.customGeneralNames = nameTables_.customGeneralNames;
    nameTables_ = std::move(tables);
    if (frame_)
        frame_->View()->OnDataChanged(false);

    QSettings profile(QStringLiteral("Orvane"), QStringLiteral("TarnEdit"));
    // FindTables reads this back through RememberedGameFolder at the next start.
    profile.setValue(kGameFolderKey, folder);
    profile.sync();
    if (profile.status() != QSettings::NoError)
        ReportUnsavedSetting(profile.fileName());
}

void CTarnEditApp::ReportUnsavedSetting(const QString& file)
{
    // Failures are reported once per application object, whichever file failed.
    if (settingFailureTold_)
        return;
    settingFailureTold_ = true;
    ShowError(frame_.get(), tr("无法保存设置：不能写入“%1”。\n"
                               "本次运行中设置仍然有效，但下次启动时不会保留。")
                                .arg(QDir::toNativeSeparators(file)));
}
