#pragma once
// The recent-file list: at most 8 paths, newest first, kept in the user profile "Orvane" under
// "Recent File List" (File1 ... File8).

#include <QObject>
#include <QStringList>

class CRecentFileList : public QObject {
    Q_OBJECT
public:
    static constexpr int kSize = 8;

    explicit CRecentFileList(QObject* parent = nullptr);

    const QStringList& Files() const { return files_; }
    // Puts the path first (once) and stores the list.
    void Add(const QString& path);
    void Remove(const QString& path);

signals:
    void Changed();

private:
    void Load();
    void Store() const;

    QStringList files_;
};
