#include "app/CTarnEditView.h"

#include <QFile>
#include <QItemSelectionModel>
#include <QVBoxLayout>

#include "app/AppIds.h"
#include "app/CMainFrame.h"
#include "app/CTarnEditApp.h"
#include "app/UserPrompts.h"
#include "editors/CInputGeneralDialog.h"
#include "edits/ImportGenerals.h"
#include "savedata/SaveReader.h"
#include "editors/CGeneralListCtrl.h"
#include "lists/CCityListCtrl.h"
#include "lists/CFieldListCtrl.h"
#include "lists/CNationListCtrl.h"
#include "lists/CTabListCtrl.h"
#include "lists/CTeamListCtrl.h"
#include "lists/CThingListCtrl.h"

CTarnEditView::CTarnEditView(QWidget* parent) : QWidget(parent)
{
    FillPasteMask(pasteMask_);

    tabs_ = new CTabListCtrl(this);
    tabs_->setObjectName(QString::number(IDC_TAB_CONTAINER));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(tabs_);
    connect(tabs_, &CTabListCtrl::currentPageChanged, this, &CTarnEditView::CommandStateChanged);

    CreatePages();
}

void CTarnEditView::FillPasteMask(SGeneralRec& mask)
{
    for (int word = 0; word <= 244; ++word) {
        int32_t value = 1;
        if (word >= 126 && word <= 171)
            value = -1;  // the ability bit sets merge bit by bit
        else if ((word >= 9 && word <= 12) || (word >= 202 && word <= 210))
            value = 0;  // sex, portrait, model, name id and their unnamed neighbours stay
        mask.SetWord(word, value);
    }
}

void CTarnEditView::CreatePages()
{
    if (!pagesPending_)
        return;
    pages_ = {new CNationListCtrl(tabs_), new CCityListCtrl(tabs_), new CGeneralListCtrl(tabs_),
              new CTeamListCtrl(tabs_),   new CFieldListCtrl(tabs_), new CThingListCtrl(tabs_)};
    static const char* const kCaptions[kPageCount] = {"国家", "城市", "武将", "队伍", "军团", "物品"};
    for (int i = 0; i < kPageCount; ++i) {
        CListCtrlEx* page = pages_[static_cast<size_t>(i)];
        page->setObjectName(QString::number(kFirstPageId + i));
        page->hide();
        tabs_->AddPage(page, QString::fromUtf8(kCaptions[i]));
        connect(page->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &CTarnEditView::CommandStateChanged);
    }
    pagesPending_ = false;
}

void CTarnEditView::RefreshPage(int index) { Page(index).RefreshList(); }

void CTarnEditView::SetEditSink(const std::function<bool(std::unique_ptr<SEditOperation>)>& sink)
{
    for (CListCtrlEx* page : pages_)
        page->SetEditSink(sink);
}

void CTarnEditView::OnDataChanged(bool rowsChanged)
{
    for (CListCtrlEx* page : pages_) {
        if (rowsChanged)
            page->RefreshList();
        else
            page->RedrawAllItems();
    }
    emit CommandStateChanged();
}

void CTarnEditView::OnInitialUpdate()
{
    if (g_fileKind == FILE_KIND_GENERALS)
        tabs_->SetCurrentIndex(kGeneralPage);
}

void CTarnEditView::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    if (pagesPending_)
        return;
    // The tab container lays its current page out; the view shows it and gives it the focus.
    CListCtrlEx* page = tabs_->GetCurrentPage();
    if (!page)
        return;
    page->show();
    page->setFocus();
}

bool CTarnEditView::CanModify() const { return tabs_->GetCurrentPage() != nullptr; }

void CTarnEditView::OnModify()
{
    if (CListCtrlEx* page = tabs_->GetCurrentPage())
        page->EditSelected();
}

void CTarnEditView::OnImportGenerals()
{
    const CTarnEditApp* app = CTarnEditApp::Instance();
    if (!CanImportGenerals() || !app)
        return;
    const QString path = AskImportFileName(this);
    if (path.isEmpty())
        return;
    // The other file is read with its own name tables, so that its custom names stay its own.
    SImportSource source(QFile::encodeName(app->TablesDirectory()).toStdString());
    SReadError error;
    if (!source.Read(QFile::encodeName(path).toStdString(), &error)) {
        ShowOpenError(this, path, QString::fromStdString(error.messageZh));
        return;
    }
    CInputGeneralDialog dialog(source.data, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    CListCtrlEx& generals = Page(kGeneralPage);
    if (SSaveData* data = generals.BoundData())
        generals.RunEdit(std::make_unique<SImportGenerals>(*data, source.data, dialog.Result()));
    RefreshPage(kGeneralPage);
}

void CTarnEditView::RegisterCommands(CMainFrame& frame)
{
    frame.SetCommandHandler(ID_MODIFY, [this] { OnModify(); }, [this] { return CanModify(); });
    // Listed with their enable rules; their work arrives with the copy, paste and export commands.
    frame.SetCommandHandler(ID_EXPORT, [] {}, [this] { return CanExport(); });
    frame.SetCommandHandler(ID_EDIT_COPY, [] {}, [this] { return CanCopy(); });
    frame.SetCommandHandler(ID_EDIT_PASTE, [] {}, [this] { return CanPaste(); });
    frame.SetCommandHandler(ID_IMPORT_GENERALS, [this] { OnImportGenerals(); }, [this] { return CanImportGenerals(); });
}
