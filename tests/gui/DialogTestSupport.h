#pragma once
// Helpers for driving the modal edit dialogs: act on the dialog once its modal loop runs, and
// double-click an entry of a list box.

#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include <functional>

// Runs `act` on the modal dialog of type Dialog as soon as it shows; a dialog that `act` leaves
// open (a failed check returns early) is cancelled, so that a failing test never hangs.
template <class Dialog>
void WhenModal(std::function<void(Dialog&)> act, bool* seen = nullptr)
{
    QTimer::singleShot(0, [act, seen] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (seen)
            *seen = dialog != nullptr;
        if (!dialog)
            return;
        act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
}

// Double-clicks the entry at `row` of the list box.
inline void DoubleClickEntry(QListWidget& list, int row)
{
    const QPoint pos = list.visualItemRect(list.item(row)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, pos);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, pos);
}

inline QStringList EntryTexts(const QListWidget& list)
{
    QStringList texts;
    for (int i = 0; i < list.count(); ++i)
        texts << list.item(i)->text();
    return texts;
}
