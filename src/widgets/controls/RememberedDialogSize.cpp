// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/controls/RememberedDialogSize.h"

#include <QDialog>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>

namespace {

QString SettingsKey(const QString& key) { return QStringLiteral("Dialogs/") + key; }

// Each call opens a new QSettings on the same organisation/application store. A value written
// through one is read back through the next.
QSettings Profile() { return QSettings(QStringLiteral("Orvane"), QStringLiteral("TarnEdit")); }

// Stores the dialog's size when it closes, when it differs from the size it was shown at.
class CSizeKeeper : public QObject {
public:
    // Parented to the dialog, so it is deleted with the dialog. It watches only that dialog's
    // events.
    CSizeKeeper(QDialog& dialog, const QString& key) : QObject(&dialog), dialog_(dialog), key_(key)
    {
        dialog.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &dialog_) {
            // Show records the size at each opening. Hide writes only if the size moved since
            // then, so opening and closing a dialog leaves the stored size untouched.
            if (event->type() == QEvent::Show)
                shownSize_ = dialog_.size();
            else if (event->type() == QEvent::Hide && dialog_.size() != shownSize_)
                Profile().setValue(SettingsKey(key_), dialog_.size());
        }
        // The event is passed on, never swallowed, so the dialog still gets its own Show and Hide.
        return QObject::eventFilter(watched, event);
    }

private:
    QDialog& dialog_;
    QString key_;
    QSize shownSize_;
};

}  // namespace

void UseRememberedSize(QDialog& dialog, const QString& key)
{
    dialog.setSizeGripEnabled(true);
    new CSizeKeeper(dialog, key);
    // With no stored key, toSize() gives an invalid QSize and the dialog keeps its current size.
    const QSize stored = Profile().value(SettingsKey(key)).toSize();
    if (!stored.isValid())
        return;
    // The size first grows to the layout's minimum, then shrinks to the screen's available area.
    // For example, stored 300×200 with a minimum of 400×180 on a 1920×1040 area gives 400×200.
    QSize size = stored.expandedTo(dialog.minimumSizeHint());
    if (const QScreen* screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen())
        size = size.boundedTo(screen->availableSize());
    dialog.resize(size);
}
