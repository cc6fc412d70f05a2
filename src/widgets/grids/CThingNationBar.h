// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The nation chooser above the main window's item page: a drop-down of the open save's nations by
// name. Choosing one makes the page count that nation's treasury; after a file is opened none is
// chosen and the page is empty, and a custom-general file offers none.

#include <QWidget>

class QComboBox;
class QLabel;
class CThingListCtrl;

class CThingNationBar : public QWidget {
    Q_OBJECT

public:
    explicit CThingNationBar(CThingListCtrl& page, QWidget* parent = nullptr);

    // After a file was opened: the nations of the data the page is bound to, none chosen, no rows.
    void Reload();
    // After an edit, its undo or its redo: the names again (a ruler may have changed); the choice
    // and the rows stay.
    void RefreshNames();

    QComboBox* Chooser() const { return combo_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void OnChosen(int index);
    void RetranslateUi();

    CThingListCtrl& page_;
    QLabel* label_ = nullptr;
    QComboBox* combo_ = nullptr;
};
