// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// 从表格导入修改: what a spreadsheet brought back would change (record, field, old and new value,
// and how many), or every cell it cannot write back and why. 确定 is offered only when there is
// something to change and nothing is refused; the caller makes the edit, the dialog writes nothing.

#include <QDialog>

struct STableComparison;
class QLabel;
class QTableView;

class CTableImportDialog : public QDialog {
    Q_OBJECT
public:
    CTableImportDialog(const STableComparison& comparison, const QString& tableName, QWidget* parent = nullptr);

    QLabel* Summary() const { return summary_; }
    QTableView* List() const { return list_; }

private:
    QLabel* summary_ = nullptr;
    QTableView* list_ = nullptr;
};
