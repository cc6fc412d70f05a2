// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CTarnEditView.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QItemSelectionModel>
#include <QShortcut>
#include <QTabBar>
#include <QVBoxLayout>

#include "app/AppIds.h"
#include "app/CEditionHintBar.h"
#include "app/LocalPath.h"
#include "app/UserPrompts.h"
#include "edits/ImportGenerals.h"
#include "edits/PasteGenerals.h"
#include "edits/SetFields.h"
#include "edits/WriteCityValues.h"
#include "pages/TableChanges.h"
#include "pages/ThingPage.h"
#include "savedata/Accessors.h"
#include "savedata/EditionGuess.h"
#include "savedata/FileIO.h"
#include "savedata/SaveReader.h"
#include "widgets/controls/BackgroundWork.h"
#include "widgets/controls/CPageFilterBar.h"
#include "widgets/controls/CTabListCtrl.h"
#include "widgets/controls/GridRowsText.h"
#include "widgets/dialogs/CInputGeneralDialog.h"
#include "widgets/dialogs/CTableImportDialog.h"
#include "widgets/grids/CCityListCtrl.h"
#include "widgets/grids/CFieldListCtrl.h"
#include "widgets/grids/CGeneralListCtrl.h"
#include "widgets/grids/CNationListCtrl.h"
#include "widgets/grids/CTeamListCtrl.h"
#include "widgets/grids/CThingListCtrl.h"
#include "widgets/grids/CThingNationBar.h"

// Binds the pages to the document's data by a read-only reference; the paste mask is filled here,
// before any copy, so that a general copy that sets no equipment kinds keeps these starting kinds.
CTarnEditView::CTarnEditView(const SSaveData& saveData, QWidget* parent) : QWidget(parent), data_(saveData)
{
    FillPasteMask(pasteMask_);

    tabs_ = new CTabListCtrl(this);
    tabs_->setObjectName(QString::number(IDC_TAB_CONTAINER));
    editionHint_ = new CEditionHintBar(this);
    connect(editionHint_, &CEditionHintBar::switchRequested, this, &CTarnEditView::editionSwitchRequested);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(editionHint_);
    // The hint bar sits above the tabs; the tabs take stretch 1, so every spare pixel of height
    // goes to the grids.
    layout->addWidget(tabs_, 1);
    connect(tabs_, &CTabListCtrl::currentPageChanged, this, &CTarnEditView::CommandStateChanged);

    // Pages exist before the clipboard signals are connected, since OnClipboardChanged emits
    // CommandStateChanged and the enable rules look at the current page.
    CreatePages();
    connect(QGuiApplication::clipboard(), &QClipboard::dataChanged, this, &CTarnEditView::OnClipboardChanged);
    // Back in the editor the clipboard is read again: a change may have gone untold (another
    // program held the clipboard when it was read; under Wayland a window is told only while it has
    // the focus).
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        if (state == Qt::ApplicationActive)
            OnClipboardChanged();
    });
    // Read once now, so that CanPaste answers from what the clipboard already holds before any
    // change signal arrives.
    systemClipboard_ = ReadClipboardCopies();
}

void CTarnEditView::CreatePages()
{
    // Runs only once: pagesPending_ is cleared at the end, and until then changeEvent and
    // resizeEvent skip their work, since pages_ and filterBars_ still hold null pointers.
    if (!pagesPending_)
        return;
    // The order must match the page enum, because index i is used both as Page(i) and as a
    // PageKind; for example pages_[2] is the general grid and kGeneralPage is 2.
    pages_ = {new CNationListCtrl(tabs_), new CCityListCtrl(tabs_), new CGeneralListCtrl(tabs_),
              new CTeamListCtrl(tabs_),   new CFieldListCtrl(tabs_), new CThingListCtrl(tabs_)};
    for (int i = 0; i < kPageCount; ++i) {
        CListCtrlEx* page = pages_[static_cast<size_t>(i)];
        // Object names run from kFirstPageId, so the item page (index 5) is named "1116".
        page->setObjectName(QString::number(kFirstPageId + i));
        // Named before the tab sets its columns up: a page is known by its caption, not its columns.
        const QString caption = QCoreApplication::translate("Pages", PageCaption(static_cast<PageKind>(i)));
        page->setAccessibleName(caption);
        page->hide();
        tabs_->AddPage(page, caption);
        page->BindData(&data_);
        // A selection change can flip copy, paste and modify enablement and also changes the "已选"
        // count, so it feeds both signals.
        connect(page->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &CTarnEditView::CommandStateChanged);
        connect(page->selectionModel(), &QItemSelectionModel::selectionChanged, this,
                &CTarnEditView::RowCountsChanged);
        connect(page, &CListCtrlEx::shownRowsChanged, this, &CTarnEditView::RowCountsChanged);
    }
    // Made after the loop, because it needs the item page; the cast holds since pages_[kThingPage]
    // is always a CThingListCtrl.
    thingNationBar_ = new CThingNationBar(static_cast<CThingListCtrl&>(Page(kThingPage)), tabs_);
    for (int i = 0; i < kPageCount; ++i) {
        // Only the item page's filter bar gets a leading widget, the nation bar; every other bar
        // gets none.
        QWidget* leading = i == kThingPage ? thingNationBar_ : nullptr;
        filterBars_[static_cast<size_t>(i)] = new CPageFilterBar(Page(i), leading, tabs_);
        tabs_->SetPageBar(i, filterBars_[static_cast<size_t>(i)]);
    }
    connect(tabs_, &CTabListCtrl::currentPageChanged, this, &CTarnEditView::RowCountsChanged);
    auto* findShortcut = new QShortcut(QKeySequence::Find, this);
    // WindowShortcut lets Ctrl+F reach the filter from anywhere in the window, not only from a
    // focused grid.
    findShortcut->setContext(Qt::WindowShortcut);
    connect(findShortcut, &QShortcut::activated, this, &CTarnEditView::FocusFilter);
    pagesPending_ = false;
    // Called after pagesPending_ is cleared, so the captions and accessible names are set through
    // the same path a later language change takes.
    RetranslateUi();
}

void CTarnEditView::RetranslateUi()
{
    tabs_->TabBar()->setAccessibleName(tr("页面"));
    for (int i = 0; i < kPageCount; ++i) {
        const QString caption = QCoreApplication::translate("Pages", PageCaption(static_cast<PageKind>(i)));
        Page(i).setAccessibleName(caption);
        tabs_->SetPageTitle(i, caption);
    }
    // The counts text is itself translated, so the status bar must ask for it again.
    emit RowCountsChanged();
}

void CTarnEditView::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A language change during construction arrives before the pages exist; CreatePages does the
    // retranslation itself once they do.
    if (event->type() == QEvent::LanguageChange && !pagesPending_)
        RetranslateUi();
}

void CTarnEditView::RefreshPage(int index) { Page(index).RefreshList(); }

void CTarnEditView::FocusFilter()
{
    // CurrentIndex can be outside 0..kPageCount-1 when no tab is current, and FilterBar would then
    // throw from at().
    const int index = tabs_->CurrentIndex();
    if (index >= 0 && index < kPageCount)
        FilterBar(index).FocusBox();
}

QString CTarnEditView::RowCountsText() const
{
    const CListCtrlEx* page = tabs_->GetCurrentPage();
    if (!page)
        return {};
    const int total = page->PageRowCount();
    const int shown = page->GetItemCount();
    const int selected = static_cast<int>(page->GetSelectedRows().size());
    // With 120 records, none filtered out and none selected this gives "共 120 行"; filtered to 30
    // with 2 selected it gives "共 120 行，显示 30 行，已选 2 行".
    if (shown == total && selected == 0)
        return tr("共 %n 行", nullptr, total);
    return tr("共 %1 行，显示 %2 行，已选 %3 行").arg(total).arg(shown).arg(selected);
}

void CTarnEditView::SetEditSink(const std::function<bool(std::unique_ptr<SEditOperation>)>& sink)
{
    // Every page gets the same sink, so each page's edits reach the one undo stack.
    for (CListCtrlEx* page : pages_)
        page->SetEditSink(sink);
}

void CTarnEditView::OnDataChanged(bool rowsChanged)
{
    for (CListCtrlEx* page : pages_) {
        // A rebuild re-reads the row set; a redraw only repaints the existing rows, which is
        // enough when no record was added or removed.
        if (rowsChanged)
            page->RefreshList();
        else
            page->RedrawAllItems();
    }
    // Nation names may be among the edited values, and the item page's nation chooser shows them.
    thingNationBar_->RefreshNames();
    emit CommandStateChanged();
    emit RowCountsChanged();
}

void CTarnEditView::OnInitialUpdate()
{
    // Rows selected in the file before are no rows of this one: a paste or an edit must not reach
    // the records that happen to stand at the same places.
    for (CListCtrlEx* page : pages_)
        page->ClearSelection();
    // The item page's nation choice belongs to the previous file; reloading drops it.
    thingNationBar_->Reload();
    // A custom-general file holds only generals, so its page is shown first.
    if (data_.context.fileKind == FILE_KIND_GENERALS)
        tabs_->SetCurrentIndex(kGeneralPage);
}

void CTarnEditView::OnDocumentOpened()
{
    // Each of the six pages is rebuilt from the new data before OnInitialUpdate clears the
    // selections.
    for (int page : {kTeamPage, kNationPage, kCityPage, kGeneralPage, kThingPage, kFieldPage})
        RefreshPage(page);
    OnInitialUpdate();
    // Reopened first, so that a hint the user dismissed for the previous file can show again for
    // this one.
    editionHint_->Reopen();
    CheckEdition();
}

void CTarnEditView::CheckEdition() { editionHint_->Suggest(SuggestedTraditional(data_)); }

void CTarnEditView::OnEditionChanged()
{
    // The edition changes how names read, not which records exist, so a redraw is enough.
    OnDataChanged(false);
    CheckEdition();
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

void CTarnEditView::ShowRecords(BlockKind kind, const std::vector<int32_t>& ids)
{
    // Any kind not listed in the switch keeps this fallback, the nation page.
    int index = kNationPage;
    switch (kind) {
    case BlockKind::Nation: index = kNationPage; break;
    case BlockKind::City: index = kCityPage; break;
    case BlockKind::General: index = kGeneralPage; break;
    case BlockKind::Team: index = kTeamPage; break;
    case BlockKind::Field: index = kFieldPage; break;
    }
    // The tab is switched before the records are shown, so the selection and scrolling happen on
    // the visible page.
    tabs_->SetCurrentIndex(index);
    Page(index).ShowRecords(ids);
}

// True whenever a page is current; whether a row is selected is left to EditSelected.
bool CTarnEditView::CanModify() const { return tabs_->GetCurrentPage() != nullptr; }

bool CTarnEditView::CanAddGeneral() const
{
    // The general page always holds a CGeneralListCtrl, so the cast holds; the page itself decides
    // whether the file allows adding.
    return tabs_->CurrentIndex() == kGeneralPage &&
           static_cast<const CGeneralListCtrl&>(Page(kGeneralPage)).CanAddGeneral();
}

void CTarnEditView::OnAddGeneral()
{
    if (CanAddGeneral())
        static_cast<CGeneralListCtrl&>(Page(kGeneralPage)).AddGeneral();
}

void CTarnEditView::OnModify()
{
    if (CListCtrlEx* page = tabs_->GetCurrentPage())
        page->EditSelected();
}

std::vector<int32_t> CTarnEditView::SelectedIds() const
{
    std::vector<int32_t> ids;
    if (CListCtrlEx* page = tabs_->GetCurrentPage())
        for (const int row : page->GetSelectedRows())
            ids.push_back(page->GetItemInt(row, 0));
    return ids;
}

bool CTarnEditView::CanCopy() const
{
    const CListCtrlEx* page = tabs_->GetCurrentPage();
    return page && !page->GetSelectedRows().empty();
}

bool CTarnEditView::CanPaste() const
{
    const int tab = tabs_->CurrentIndex();
    const CListCtrlEx* page = tabs_->GetCurrentPage();
    // The clipboard must hold the type of the current tab: a copied city enables paste only on the
    // city page, a copied general only on the general page.
    const bool copied = (tab == kCityPage && systemClipboard_.city) || (tab == kGeneralPage && systemClipboard_.general);
    return page && copied && !page->GetSelectedRows().empty();
}

void CTarnEditView::OnClipboardChanged()
{
    systemClipboard_ = ReadClipboardCopies();
    emit CommandStateChanged();
}

void CTarnEditView::OnExport()
{
    CListCtrlEx* page = tabs_->GetCurrentPage();
    // A page that has no page model has nothing to export.
    if (!page || !page->Page())
        return;
    const QString path = AskExportFileName(window(), DialogFolder());
    if (path.isEmpty())
        return;
    // The suffix is lowercased, so "DATA.XLSX" also takes the workbook path; only the xlsx export
    // can fail before writing, so made stays true for the others.
    const QString suffix = QFileInfo(path).suffix().toLower();
    std::string bytes;
    std::string reason;
    bool made = true;
    if (suffix == QLatin1String("xlsx"))
        made = ExportPageXlsx(*page->Page(), PageCaption(static_cast<PageKind>(tabs_->CurrentIndex())), bytes, &reason);
    else if (suffix == QLatin1String("csv"))
        bytes = ExportPageCsv(*page->Page());
    else
        bytes = ExportPageText(*page->Page());
    // One message serves both failures, with the reason set by whichever step failed.
    if (!made || !WriteFileReplacing(LocalPath(path), reinterpret_cast<const uint8_t*>(bytes.data()),
                                     bytes.size(), &reason))
        ShowError(window(),
                  tr("无法输出到文件“%1”。\n%2").arg(QDir::toNativeSeparators(path), QString::fromStdString(reason)));
}

std::optional<int32_t> CTarnEditView::ThingPageNation() const
{
    // A null page model, or one that is not an item page, gives no nation.
    const auto* things = dynamic_cast<const SThingPage*>(Page(kThingPage).Page());
    return things ? things->Nation() : std::nullopt;
}

void CTarnEditView::OnImportTable()
{
    // The general page's bound data serves as the data to compare with; before binding there is
    // none and nothing happens.
    const SSaveData* saveData = Page(kGeneralPage).BoundData();
    if (!saveData)
        return;
    const QString path = AskTableFileName(window(), DialogFolder());
    if (path.isEmpty())
        return;
    STableTarget target;
    target.preferred = static_cast<PageKind>(tabs_->CurrentIndex());
    target.nation = ThingPageNation();
    const QString name = QFileInfo(path).fileName();
    SWorkProgress progress;
    STableComparison comparison;
    // The comparison runs behind a progress dialog and fills `comparison` by reference; its flags
    // below decide what the user is told.
    RunBehindProgress(window(), tr("正在读取表格“%1”……").arg(name), progress,
                      [&] { comparison = CompareTableFile(LocalPath(path), *saveData, target, &progress); });
    // A cancelled read is not reported.
    if (comparison.cancelled)
        return;
    if (comparison.unreadable) {
        ShowOpenError(window(), path, QString::fromStdString(comparison.readError.messageZh));
        return;
    }
    if (!comparison.error.empty()) {
        ShowError(window(), tr("无法从表格“%1”导入修改。\n%2").arg(name, QString::fromStdString(comparison.error)));
        return;
    }
    // A refused comparison still reaches the dialog, which shows what cannot change; only an
    // accepted comparison that is not refused is applied.
    if (!comparison.Refused() && comparison.changes.empty()) {
        ShowNotice(window(), tr("表格“%1”与打开的文件相同，没有要修改的内容。").arg(name));
        return;
    }
    CTableImportDialog dialog(comparison, name, window());
    if (dialog.exec() != QDialog::Accepted || comparison.Refused())
        return;
    // The edit runs on the page the comparison settled on, which need not be the current tab.
    Page(static_cast<int>(*comparison.page)).RunEdit(MakeTableEdit(comparison));
}

void CTarnEditView::OnCopy()
{
    if (!CanCopy())
        return;
    CListCtrlEx* page = tabs_->GetCurrentPage();
    // Only the first selected row's record is copied as values; the text below covers every
    // selected row.
    const int32_t id = page->GetItemInt(page->GetSelectedRows().front(), 0);
    std::optional<SCopiedCity> city;
    std::optional<SCopiedGeneral> general;
    if (tabs_->CurrentIndex() == kCityPage) {
        const SCityRec& record = data_.cityTable.FindRecord(id);
        for (const int word : kCityValueWords)
            cityClipboard_.SetWord(word, record.Word(word));
        city = CopiedCity(cityClipboard_, data_.context);
    } else if (tabs_->CurrentIndex() == kGeneralPage) {
        const SGeneralTable& generals = data_.generalTable;
        CopyGeneral(generalClipboard_, generals.FindRecord(id));
        // The kinds go into the mask's count and slots; a custom-general file leaves them as they were.
        std::array<int32_t, 4> kinds = {pasteMask_.thingCount, pasteMask_.things[0], pasteMask_.things[1],
                                        pasteMask_.things[2]};
        GetEquipmentKinds(generals, id, kinds.data());
        pasteMask_.thingCount = kinds[0];
        std::copy(kinds.begin() + 1, kinds.end(), pasteMask_.things.begin());
        general = CopiedGeneral(generalClipboard_, kinds, data_.context);
    }
    // Marks the page ready to paste only when record values were actually copied.
    if (city || general)
        page->SetPasteReady(true);
    const bool put = PutOnClipboard(SelectedRowsText(*page), city, general);
    // Reading back at once lets paste enable without waiting for the change signal.
    systemClipboard_ = ReadClipboardCopies();  // the platform may tell of the change only later
    emit CommandStateChanged();
    // Said, since 粘贴 would otherwise write what was copied before.
    if (!put)
        ShowError(window(), tr("无法复制：另一个程序正在使用剪贴板。请稍后再试。"));
}

void CTarnEditView::OnPaste()
{
    systemClipboard_ = ReadClipboardCopies();  // as it is now, should a change have gone unnoticed
    if (!CanPaste())
        return;
    CListCtrlEx* page = tabs_->GetCurrentPage();
    // Target ids are taken in row order before the edit runs.
    std::vector<int32_t> ids = SelectedIds();
    if (tabs_->CurrentIndex() == kGeneralPage) {
        // Without name tables the copy is read as simplified.
        const bool traditional = data_.context.nameTables && data_.context.nameTables->traditional;
        // Fills both the general clipboard and the paste mask from the system clipboard, so the
        // paste writes what was copied, even in another window.
        TakeCopiedGeneral(*systemClipboard_.general, traditional, generalClipboard_, pasteMask_);
        page->RunEdit(std::make_unique<SPasteGenerals>(pasteMask_, generalClipboard_, std::move(ids),
                                                       SStepName(UI_STEP_NAME("EditSteps", "粘贴武将"))));
    } else {
        TakeCopiedCity(*systemClipboard_.city, cityClipboard_);
        // Every one of the six city values is pasted.
        std::array<bool, 6> all;
        all.fill(true);
        page->RunEdit(std::make_unique<SWriteCityValues>(std::move(ids), SWriteCityValues::ReadValues(cityClipboard_),
                                                         all, SStepName(UI_STEP_NAME("EditSteps", "粘贴城市"))));
    }
    // The edit's DataChanged already redraws the pages; this repaints the current page once more
    // after the paste.
    page->RedrawAllItems();
}

void CTarnEditView::OnImportGenerals()
{
    // Without a tables directory the other file's names cannot be read, so nothing is asked.
    if (!CanImportGenerals() || !tablesDirectory_)
        return;
    const QString path = AskImportFileName(window(), DialogFolder());
    if (path.isEmpty())
        return;
    // The other file is read with its own name tables, so that its custom names stay its own.
    const bool traditional = data_.context.nameTables && data_.context.nameTables->traditional;
    SImportSource source(LocalPath(tablesDirectory_()), traditional);
    SReadError error;
    if (!source.Read(LocalPath(path), &error)) {
        ShowOpenError(window(), path, QString::fromStdString(error.messageZh));
        return;
    }
    CInputGeneralDialog dialog(source.data, this);
    if (dialog.exec() != QDialog::Accepted)
        return;
    CListCtrlEx& generals = Page(kGeneralPage);
    const SSaveData* saveData = generals.BoundData();
    // Before binding there is no data to import into.
    if (!saveData)
        return;
    auto import = std::make_unique<SImportGenerals>(*saveData, source.data, dialog.Result());
    // Both counts are read before the operation is moved into RunEdit, after which `import` is
    // empty.
    const size_t imported = import->Count(), leftOut = import->LeftOut();
    generals.RunEdit(std::move(import));
    // Imported generals are new rows, so the page is rebuilt rather than redrawn.
    RefreshPage(kGeneralPage);
    if (leftOut > 0)
        ShowNotice(window(), ImportLeftOutText(imported, leftOut));
}

QString CTarnEditView::ImportLeftOutText(size_t imported, size_t leftOut)
{
    const QString limit = tr("自建武将文件最多只能有 %1 名武将。").arg(kMaxImportTarget);
    // With nothing imported and 5 left out, this reads "没有导入任何武将：所选的 5 名都放不下。" followed by the
    // limit sentence.
    if (imported == 0)
        return tr("没有导入任何武将：所选的 %1 名都放不下。").arg(leftOut) + limit;
    return tr("已导入 %1 名武将，另有 %2 名没有导入：").arg(imported).arg(leftOut) + limit;
}

std::vector<CTarnEditView::SCommand> CTarnEditView::Commands()
{
    // The table import has an empty enable rule, so it is always enabled; each handler also checks
    // its own rule again.
    return {
        {ID_MODIFY, [this] { OnModify(); }, [this] { return CanModify(); }},
        {ID_EXPORT, [this] { OnExport(); }, [this] { return CanExport(); }},
        {ID_IMPORT_TABLE, [this] { OnImportTable(); }, {}},
        {ID_EDIT_COPY, [this] { OnCopy(); }, [this] { return CanCopy(); }},
        {ID_EDIT_PASTE, [this] { OnPaste(); }, [this] { return CanPaste(); }},
        {ID_ADD_GENERAL, [this] { OnAddGeneral(); }, [this] { return CanAddGeneral(); }},
        {ID_IMPORT_GENERALS, [this] { OnImportGenerals(); }, [this] { return CanImportGenerals(); }},
    };
}
