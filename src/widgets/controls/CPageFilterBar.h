// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The filter box above a grid page: "筛选" and a line edit whose words keep only the rows that
// hold them. Esc in the box clears it. A page may have another bar (the item page's nation
// chooser); it then sits at the left of the filter.

#include <QWidget>

class QLabel;
class QLineEdit;
class CListCtrlEx;

class CPageFilterBar : public QWidget {
    Q_OBJECT

public:
    CPageFilterBar(CListCtrlEx& grid, QWidget* leading = nullptr, QWidget* parent = nullptr);

    QLineEdit* Box() const { return box_; }
    // Puts the cursor into the box with its text selected.
    void FocusBox();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();

    QLabel* label_ = nullptr;
    QLineEdit* box_ = nullptr;
};
