// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Helpers for driving the modal edit dialogs: act on the dialog once its modal loop runs, send
// keys as the keyboard does, and double-click an entry of a list box.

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

// Makes a window the active one, as a window manager does when it shows (the offscreen platform
// leaves the window active before); false when it does not become active.
inline bool Activate(QWidget& window)
{
    window.activateWindow();
    // Seconds, not the usual five: under wine on a busy machine a new window can take that long.
    return QTest::qWaitFor([&window] { return QApplication::activeWindow() == &window; }, 30000);
}

// Runs `open` (which should bring up a modal Dialog) and `act` on the dialog once it is shown and
// active, so that keys reach it; a dialog left open by `act` is cancelled. Returns whether the
// dialog showed.
template <class Dialog>
bool WithModal(const std::function<void()>& open, const std::function<void(Dialog&)>& act)
{
    bool shown = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog || shown)
            return;
        shown = true;
        poll.stop();
        if (Activate(*dialog))
            act(*dialog);
        if (dialog->isVisible())
            dialog->reject();
    });
    poll.start();
    open();
    poll.stop();
    return shown;
}

// Where the keyboard sends a key: to an open popup menu, else to the widget with the focus.
inline QWidget* KeyTarget()
{
    QWidget* popup = QApplication::activePopupWidget();
    return popup ? popup : QApplication::focusWidget();
}

// A key pressed and released, sent where the keyboard sends it.
inline void PressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (QWidget* target = KeyTarget())
        QTest::keyClick(target, key, modifiers);
    else
        QFAIL("no widget has the keyboard focus");
}

// Typed text, each character sent where the keyboard sends it when it is typed.
inline void TypeText(const QString& text)
{
    for (const QChar c : text) {
        QWidget* target = KeyTarget();
        if (!target)
            QFAIL("no widget has the keyboard focus");
        QTest::keyClick(target, c.toLatin1());
    }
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
