// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/dialogs/CTableImportDialog.h"

#include <QAbstractTableModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>
#include <set>

#include "pages/TableChanges.h"
#include "widgets/controls/DialogButtons.h"
#include "widgets/controls/DialogFont.h"

namespace {

// The changes or the refusals of a comparison, one per row; the last row tells how many refusals
// were not listed.
class STableListModel : public QAbstractTableModel {
public:
    // Holds a reference to the comparison, which must outlive the model. Refused() is read once,
    // so the model stays in either change mode or refusal mode for its whole life.
    explicit STableListModel(const STableComparison& comparison, QObject* parent)
        : QAbstractTableModel(parent), comparison_(comparison), refused_(comparison.Refused())
    {
    }

    // Change mode has one row per change. Refusal mode has one row per listed refusal, plus one
    // closing row when refusalCount exceeds the listed ones: 130 refusals with 100 listed give 101
    // rows.
    int rowCount(const QModelIndex& parent) const override
    {
        if (parent.isValid())
            return 0;
        if (!refused_)
            return static_cast<int>(comparison_.changes.size());
        const size_t unlisted = comparison_.refusalCount - comparison_.refusals.size();
        return static_cast<int>(comparison_.refusals.size() + (unlisted > 0 ? 1 : 0));
    }
    // Five columns for changes (行, 记录, 字段, 原值, 新值) and three for refusals (行, 列, 原因). headerData
    // indexes its title arrays by these counts.
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : refused_ ? 3 : 5; }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
            return {};
        // Titles are only marked here. They are translated at call time through
        // CTableImportDialog::tr, so they share that class's translation context.
        static const char* const kChangeTitles[] = {
            QT_TRANSLATE_NOOP("CTableImportDialog", "行"), QT_TRANSLATE_NOOP("CTableImportDialog", "记录"),
            QT_TRANSLATE_NOOP("CTableImportDialog", "字段"), QT_TRANSLATE_NOOP("CTableImportDialog", "原值"),
            QT_TRANSLATE_NOOP("CTableImportDialog", "新值")};
        static const char* const kRefusalTitles[] = {QT_TRANSLATE_NOOP("CTableImportDialog", "行"),
                                                     QT_TRANSLATE_NOOP("CTableImportDialog", "列"),
                                                     QT_TRANSLATE_NOOP("CTableImportDialog", "原因")};
        return CTableImportDialog::tr(refused_ ? kRefusalTitles[section] : kChangeTitles[section]);
    }

    // Only display text is given; other roles get an empty QVariant.
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (role != Qt::DisplayRole)
            return {};
        const auto row = static_cast<size_t>(index.row());
        if (!refused_) {
            const STableChange& change = comparison_.changes[row];
            switch (index.column()) {
            case 0: return change.row;
            case 1: return QString::fromStdString(change.record);
            case 2: return QString::fromStdString(change.column);
            case 3: return QString::fromStdString(change.oldText);
            default: return QString::fromStdString(change.newText);
            }
        }
        // The row past the listed refusals is the closing row. Only its 原因 column has text, with
        // the unlisted count: "……另有 30 处" for 130 refusals with 100 listed.
        if (row >= comparison_.refusals.size())
            return index.column() == 2 ? QVariant(CTableImportDialog::tr("……另有 %1 处")
                                                      .arg(comparison_.refusalCount - comparison_.refusals.size()))
                                       : QVariant();
        const STableRefusal& refusal = comparison_.refusals[row];
        switch (index.column()) {
        case 0: return refusal.row;
        case 1: return QString::fromStdString(refusal.column);
        default: return QString::fromStdString(refusal.reason);
        }
    }

private:
    const STableComparison& comparison_;
    bool refused_;
};

// Also used to work out the summary's minimum height below.
constexpr int kMinimumWidth = 420;

// When refused, an optional edition line comes first, then the refusal count. Otherwise the
// changes are counted, and so are their distinct record ids: 5 changes on records 3, 3, 7, 7, 9
// give "5 项（3 条记录）". The page caption is empty when the comparison has no page.
QString SummaryText(const STableComparison& comparison, const QString& tableName)
{
    if (comparison.Refused()) {
        const QString edition = QString::fromStdString(EditionProblemText(comparison, false));
        return (edition.isEmpty() ? QString() : edition + QLatin1Char('\n')) +
               CTableImportDialog::tr("表格“%1”中有 %2 处修改不能导入，文件没有改动：")
                   .arg(tableName)
                   .arg(comparison.refusalCount);
    }
    std::set<int32_t> records;
    for (const STableChange& change : comparison.changes)
        records.insert(change.recordId);
    return CTableImportDialog::tr("表格“%1”将修改%2页的 %3 项（%4 条记录）。按“确定”写入，可在“编辑”菜单中撤销。")
        .arg(tableName)
        .arg(comparison.page ? QCoreApplication::translate("Pages", PageCaption(*comparison.page)) : QString())
        .arg(comparison.changes.size())
        .arg(records.size());
}

}  // namespace

CTableImportDialog::CTableImportDialog(const STableComparison& comparison, const QString& tableName, QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(tr("从表格导入修改"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFont(DialogFont(font()));

    summary_ = new QLabel(SummaryText(comparison, tableName), this);
    summary_->setObjectName(QStringLiteral("summary"));
    summary_->setWordWrap(true);

    list_ = new QTableView(this);
    list_->setObjectName(QStringLiteral("changes"));
    // The model is parented to the view and is deleted with it.
    list_->setModel(new STableListModel(comparison, list_));
    list_->setSelectionBehavior(QAbstractItemView::SelectRows);
    list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    list_->verticalHeader()->hide();
    // Fixed row height of one text line plus 6 pixels, since wrapping is off.
    list_->verticalHeader()->setDefaultSectionSize(list_->fontMetrics().height() + 6);
    list_->horizontalHeader()->setStretchLastSection(true);
    list_->setWordWrap(false);
    // Runs after the model is set so the widths fit the actual texts.
    list_->resizeColumnsToContents();

    const SOkCancel buttons = MakeOkCancel(*this);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    // With refusals nothing can be written. 确定 is hidden, and the renamed 取消 becomes the default,
    // so Enter closes the dialog as Rejected.
    if (comparison.Refused()) {
        // Nothing can be applied: only a way out.
        buttons.ok->hide();
        buttons.cancel->setText(tr("关闭"));
        buttons.cancel->setDefault(true);
    }
    // 确定 is still added when hidden, and a hidden widget takes no room in the row.
    buttonRow->addWidget(buttons.ok);
    buttonRow->addWidget(buttons.cancel);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary_);
    layout->addWidget(list_, 1);
    layout->addLayout(buttonRow);
    // The summary wraps: as narrow as the dialog may be made, it still shows every line.
    setMinimumWidth(kMinimumWidth);
    const QMargins margins = layout->contentsMargins();
    // The summary's height at the narrowest content width (420 minus the layout's side margins) is
    // its tallest wrapped form. Any wider dialog wraps into no more lines, so the text is never
    // clipped.
    summary_->setMinimumHeight(summary_->heightForWidth(kMinimumWidth - margins.left() - margins.right()));
    // Starting size only; the user may resize down to the minimum width.
    resize(640, 420);
}
