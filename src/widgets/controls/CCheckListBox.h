// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A list of entries with a check box each, laid out in columns with horizontal scrolling and
// extended selection. Checks change only as the platform's check-list box changes them:
//  - a click on an entry's check box toggles it; when the entry is selected every selected entry
//    takes the same new state, otherwise the entry becomes the only selected one;
//  - the space bar toggles the entry at the caret and gives every selected entry its new state
//    (an entry at the caret that is not selected first becomes the only selected one).
// After each such change checkChanged is emitted (the page's check change, code 40), so the
// entries whose checks changed are then the selected ones. Setting checks in code emits nothing.

#include <QListWidget>

#include <cstdint>
#include <string>

class CCheckListBox : public QListWidget {
    Q_OBJECT

public:
    explicit CCheckListBox(QWidget* parent = nullptr);

    // Appends an entry showing the name (GBK) and storing the id.
    void AddEntry(const std::string& nameGbk, int32_t id);
    int32_t EntryId(int row) const;
    bool IsChecked(int row) const;
    void SetChecked(int row, bool checked);
    // Rows of the selected entries, ascending.
    std::vector<int> SelectedRows() const;
    // The check box of an entry, in viewport coordinates.
    QRect CheckRect(int row) const;

signals:
    void checkChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // A press on the check box of an entry: returns false when the press is not on one.
    bool ToggleAt(const QPoint& pos);
    // Gives the entry and, when it is selected, every selected entry the new state.
    void SetStateOfSelection(int row, bool checked);

    bool m_swallowRelease = false;
};
