// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/FileDialogDates.h"

#include <QFileDialog>
#include <QFileSystemModel>
#include <QIdentityProxyModel>
#include <QLocale>

namespace {

// The file system model's columns.
enum : int { kSizeColumn = 1, kDateColumn = 3 };

// Passes every cell through unchanged, except the display text of the date column and the size of
// entries that are not directories.
class CUiLocaleFileModel : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    // QLocale() is the default locale, the one QLocale::setDefault installs. When the source is
    // not a QFileSystemModel, every cell comes from the source as it is.
    QVariant data(const QModelIndex& index, int role) const override
    {
        const auto* files = qobject_cast<const QFileSystemModel*>(sourceModel());
        if (role != Qt::DisplayRole || !files || !index.isValid())
            return QIdentityProxyModel::data(index, role);
        const QModelIndex file = mapToSource(index);
        if (index.column() == kDateColumn)
            return QLocale().toString(files->lastModified(file), QLocale::ShortFormat);
        if (index.column() == kSizeColumn && !files->isDir(file))
            return QLocale().formattedDataSize(files->size(file));
        return QIdentityProxyModel::data(index, role);
    }
};

}  // namespace

// The dialog is the proxy's parent, so the proxy is deleted together with the dialog.
void ShowDatesInUiLanguage(QFileDialog& dialog)
{
    // Only Qt's own dialog takes a proxy; the platform's ignores it.
    dialog.setProxyModel(new CUiLocaleFileModel(&dialog));
}
