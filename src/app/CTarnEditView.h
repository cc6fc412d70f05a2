// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main view: the tab container (1000) with the six pages, the modify key, and the state of
// the copy and paste commands (the paste mask and the two clipboards).

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/RecordClipboard.h"
#include "savedata/FieldNames.h"
#include "savedata/SaveData.h"

class CEditionHintBar;
class CListCtrlEx;
class CPageFilterBar;
class CTabListCtrl;
class CThingNationBar;
class SEditOperation;

class CTarnEditView : public QWidget {
    Q_OBJECT
public:
    enum : int { kNationPage, kCityPage, kGeneralPage, kTeamPage, kFieldPage, kThingPage, kPageCount };
    static constexpr int kFirstPageId = 1111;

    // Creates the tab container and the six pages, bound to `saveData` (the document's), which they
    // only read: edits go to the sink.
    explicit CTarnEditView(const SSaveData& saveData, QWidget* parent = nullptr);

    CTabListCtrl& TabContainer() const { return *tabs_; }
    CListCtrlEx& Page(int index) const { return *pages_.at(static_cast<size_t>(index)); }
    void RefreshPage(int index);
    CPageFilterBar& FilterBar(int index) const { return *filterBars_.at(static_cast<size_t>(index)); }
    // Ctrl+F: the cursor into the current page's filter box.
    void FocusFilter();
    // The status bar's counts of the current page: "共 N 行", or with the rows shown and
    // selected while it is filtered or has a selection.
    QString RowCountsText() const;

    // After each new, opened or reloaded document: no page has a selected row, the item page no
    // nation, and a custom-general file shows the 武将 page.
    void OnInitialUpdate();
    // A file was read into the data: every page lists its rows again, then OnInitialUpdate, and
    // the file's names are checked against the 繁体版 setting.
    void OnDocumentOpened();
    // The hint above the grids when the open file's names read as the other edition's.
    void CheckEdition();
    // 繁体版 was switched: the names are shown again and checked again.
    void OnEditionChanged();
    CEditionHintBar& EditionHint() const { return *editionHint_; }
    // Sends the edits of every page to the sink (the document's undo stack).
    void SetEditSink(const std::function<bool(std::unique_ptr<SEditOperation>)>& sink);
    // After an edit, its undo or its redo: every page shows the data again (rebuilt when records
    // were added or removed, else redrawn).
    void OnDataChanged(bool rowsChanged);
    // After an undo or a redo: the page of that kind of record, with those records selected and
    // the first of them scrolled into view.
    void ShowRecords(BlockKind kind, const std::vector<int32_t>& ids);
    // 修改 (32772) from the keyboard: the current page's EditSelected.
    void OnModify();
    // 增加 (32787, Ctrl+N) on the general page of a custom-general file.
    void OnAddGeneral();
    // 导入新武将 (32789): asks for a save or custom-general file, lets the user pick its generals and
    // appends them to the open custom-general file as one undo step; tells how many of those
    // picked did not fit.
    void OnImportGenerals();
    // "已导入 97 名武将，另有 3 名没有导入：自建武将文件最多只能有 99 名武将。"
    static QString ImportLeftOutText(size_t imported, size_t leftOut);

    // The view's commands of the main frame, each with its handler and its enable rule (none:
    // always enabled).
    struct SCommand {
        int id;
        std::function<void()> run;
        std::function<bool()> enabled;
    };
    std::vector<SCommand> Commands();
    // Where the name tables of the program are, asked when another file's generals are imported;
    // until it is given, importing does nothing.
    void SetTablesDirectory(std::function<QString()> tablesDirectory) { tablesDirectory_ = std::move(tablesDirectory); }
    // The folder the view's file dialogs open in (FileDialogFolder); until it is given, the
    // platform chooses.
    void SetFileDialogFolder(std::function<QString()> folder) { fileDialogFolder_ = std::move(folder); }

    // 输出 (32774): the current page's rows, as shown, into a file the user names: a spreadsheet
    // for a name ending in .csv or .xlsx, the text export for any other.
    void OnExport();
    // 从表格导入修改... (32796): a CSV file or workbook compared with its page of the open file;
    // the dialog shows what would change or what cannot, and 确定 makes the changes as one step.
    void OnImportTable();
    // 复制 (57634), on any page with a selection: the selected rows as text onto the system
    // clipboard; on the city and general pages also the values of the first selected city or
    // general, into the view's clipboard and, in their private type, onto the system clipboard.
    void OnCopy();
    // 粘贴 (57637): the city or general on the system clipboard, copied in this window or in any
    // other, onto every selected city or general, as one edit.
    void OnPaste();

    // The paste mask carries, in its things, the equipment kinds captured by the last general copy.
    const SGeneralRec& PasteMask() const { return pasteMask_; }
    const SGeneralRec& GeneralClipboard() const { return generalClipboard_; }
    const SCityRec& CityClipboard() const { return cityClipboard_; }

signals:
    // The selected tab or a page's selection changed: enable rules may give other answers.
    void CommandStateChanged();
    // The current page's counts (RowCountsText) may have changed.
    void RowCountsChanged();
    // The hint's button: 繁体版 on (true) or off.
    void editionSwitchRequested(bool traditional);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void CreatePages();
    // The tabs' captions and the names of the pages in the UI's language.
    void RetranslateUi();

    bool CanModify() const;
    bool CanExport() const { return true; }
    bool CanCopy() const;
    bool CanPaste() const;
    // The system clipboard changed (here or in another program): what it holds of our types.
    void OnClipboardChanged();
    bool CanImportGenerals() const { return data_.context.fileKind == FILE_KIND_GENERALS; }
    bool CanAddGeneral() const;
    // The nation chosen above the item page, if any.
    std::optional<int32_t> ThingPageNation() const;
    // The current page's selected record ids (column 0), in row order.
    std::vector<int32_t> SelectedIds() const;
    QString DialogFolder() const { return fileDialogFolder_ ? fileDialogFolder_() : QString(); }

    CEditionHintBar* editionHint_ = nullptr;
    CTabListCtrl* tabs_ = nullptr;
    std::array<CListCtrlEx*, kPageCount> pages_{};
    std::array<CPageFilterBar*, kPageCount> filterBars_{};
    CThingNationBar* thingNationBar_ = nullptr;  // above the item page, beside its filter
    const SSaveData& data_;
    bool pagesPending_ = true;
    SGeneralRec pasteMask_;
    SGeneralRec generalClipboard_;
    SCityRec cityClipboard_;
    SClipboardCopies systemClipboard_;
    std::function<QString()> tablesDirectory_;
    std::function<QString()> fileDialogFolder_;
};
