// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recent-file list: at most 8 paths, newest first, kept in the user profile "Orvane" under
// "Recent File List" (File1 ... File8). Read at start; written back when the list is destroyed,
// so that opening a file does not wait for the profile to be written.

#include <QObject>
#include <QStringList>

class CRecentFileList : public QObject {
    Q_OBJECT
public:
    static constexpr int kSize = 8;

    explicit CRecentFileList(QObject* parent = nullptr);
    ~CRecentFileList() override;

    const QStringList& Files() const { return files_; }
    // Puts the path first (once).
    void Add(const QString& path);
    void Remove(const QString& path);

signals:
    void Changed();

private:
    void Load();
    void Store() const;

    QStringList files_;
    bool changed_ = false;
};
