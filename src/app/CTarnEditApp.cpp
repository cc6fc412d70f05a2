#include "app/CTarnEditApp.h"

#include <QDir>
#include <QFile>
#include <QSettings>

#include "app/AppIds.h"
#include "app/CAboutDlg.h"
#include "app/CMainFrame.h"
#include "app/CRecentFileList.h"
#include "app/CTarnEditDoc.h"
#include "app/CTarnEditView.h"
#include "app/UserPrompts.h"

namespace {

const QString kLanguageKey = QStringLiteral("TarnEdit/Language");

QString DefaultTablesDirectory() { return QFile::decodeName(QByteArray::fromStdString(ExecutableDirectory())); }

}  // namespace

static void InitResources() { Q_INIT_RESOURCE(resources); }

CTarnEditApp* CTarnEditApp::instance_ = nullptr;

CTarnEditApp::CTarnEditApp(const QString& tablesDirectory, QObject* parent)
    : QObject(parent),
      tablesDirectory_(tablesDirectory.isEmpty() ? DefaultTablesDirectory() : tablesDirectory),
      iniPath_(QDir(DefaultTablesDirectory()).filePath(QStringLiteral("TarnEdit.ini"))),
      nameTables_(QFile::encodeName(tablesDirectory_).toStdString())
{
    InitResources();
    g_traditional = false;
    g_fileKind = FILE_KIND_SAVE;
    instance_ = this;
}

CTarnEditApp::~CTarnEditApp()
{
    frame_.reset();
    document_.reset();
    if (instance_ == this)
        instance_ = nullptr;
}

bool CTarnEditApp::InitInstance(const QString& fileToOpen, bool show)
{
    recentFiles_ = std::make_unique<CRecentFileList>();
    document_ = std::make_unique<CTarnEditDoc>(&nameTables_);
    emit DocumentCreated(document_.get());
    connect(document_.get(), &CTarnEditDoc::PathUsed, recentFiles_.get(), &CRecentFileList::Add);
    // The frame creates the view and its pages, bound to the document's data, before any file is read.
    frame_ = std::make_unique<CMainFrame>(*document_, *recentFiles_);
    RegisterCommands();

    document_->OnNewDocument();
    bool opened = true;
    if (!fileToOpen.isEmpty())
        opened = document_->OnOpenDocument(fileToOpen);
    frame_->View()->OnInitialUpdate();

    // Read only now, so that a file named on the command line was read with the switch off.
    ReadTraditionalSetting();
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
    frame.SetCommandHandler(ID_FILE_SAVE, [&document] { document.DoFileSave(); });
    frame.SetCommandHandler(ID_FILE_SAVE_AS, [&document] { document.DoSaveAs(); });
    frame.SetCommandHandler(ID_APP_EXIT, [&frame] { frame.close(); });
    frame.SetCommandHandler(ID_APP_ABOUT, [this] { OnAppAbout(); });
    frame.SetCommandHandler(ID_TRADITIONAL, [this] { OnTraditional(); });
    frame.SetCheckRule(ID_TRADITIONAL, [] { return g_traditional; });
    frame.SetRecentFileHandler([this](const QString& path) {
        if (!QFile::exists(path))
            recentFiles_->Remove(path);
        OpenDocumentFile(path);
    });
    frame.View()->RegisterCommands(frame);
}

void CTarnEditApp::OnFileOpen()
{
    const QString path = AskOpenFileName(frame_.get());
    if (!path.isEmpty())
        OpenDocumentFile(path);
}

bool CTarnEditApp::OpenDocumentFile(const QString& path)
{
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
    const QString value = ini.value(kLanguageKey, QStringLiteral("1")).toString();
    g_traditional = AtoiBytes(value.toStdString()) != 0;
}

void CTarnEditApp::OnTraditional()
{
    g_traditional = !g_traditional;
    // A setting that cannot be written is not reported; the switch keeps its new value.
    QSettings ini(iniPath_, QSettings::IniFormat);
    ini.setValue(kLanguageKey, QString::number(g_traditional ? 1 : 0));
    ini.sync();
}
