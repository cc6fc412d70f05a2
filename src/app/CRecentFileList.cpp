// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CRecentFileList.h"

#include <QSettings>

namespace {

const QString kSection = QStringLiteral("Recent File List");

}  // namespace

CRecentFileList::CRecentFileList(QObject* parent) : QObject(parent) { Load(); }

// Writes the profile only when Add or Remove changed the list, so a run that never touched it
// leaves the stored entries as they were.
CRecentFileList::~CRecentFileList()
{
    if (changed_)
        Store();
}

void CRecentFileList::Load()
{
    QSettings profile(QStringLiteral("Orvane"), QStringLiteral("TarnEdit"));
    profile.beginGroup(kSection);
    for (int i = 1; i <= kSize; ++i) {
        const QString path = profile.value(QStringLiteral("File%1").arg(i)).toString();
        // Empty entries and repeats are skipped, so gaps close up: File1, an empty File2 and File3
        // load as two paths.
        if (!path.isEmpty() && !files_.contains(path))
            files_.append(path);
    }
}

void CRecentFileList::Store() const
{
    QSettings profile(QStringLiteral("Orvane"), QStringLiteral("TarnEdit"));
    profile.beginGroup(kSection);
    for (int i = 1; i <= kSize; ++i) {
        const QString key = QStringLiteral("File%1").arg(i);
        // Keys past the list's end are removed, so when the list shrinks from 5 paths to 3, File4
        // and File5 hold no stale paths.
        if (i <= files_.size())
            profile.setValue(key, files_.at(i - 1));
        else
            profile.remove(key);
    }
}

void CRecentFileList::Add(const QString& path)
{
    // Removing first keeps each path once: adding the third path moves it to the front, and adding
    // a ninth new one drops the oldest.
    files_.removeAll(path);
    files_.prepend(path);
    while (files_.size() > kSize)
        files_.removeLast();
    changed_ = true;
    emit Changed();
}

void CRecentFileList::Remove(const QString& path)
{
    // An unknown path changes nothing and emits no signal.
    if (files_.removeAll(path) == 0)
        return;
    changed_ = true;
    emit Changed();
}
