// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/AppIcons.h"

#include <QImage>
#include <QPixmap>

#include "app/AppIds.h"

namespace AppIcons {

QIcon ApplicationIcon()
{
    QIcon icon;
    for (int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/icons/tarnedit%1.png").arg(size), QSize(size, size));
    return icon;
}

QIcon CommandIcon(int commandId)
{
    const char* name = nullptr;
    switch (commandId) {
    case ID_FILE_OPEN: name = "open"; break;
    case ID_FILE_SAVE: name = "save"; break;
    case ID_EDIT_CUT: name = "cut"; break;
    case ID_EDIT_COPY: name = "copy"; break;
    case ID_EDIT_PASTE: name = "paste"; break;
    case ID_FILE_PRINT: name = "print"; break;
    case ID_APP_ABOUT: name = "about"; break;
    default: return {};
    }
    const QPixmap image(QStringLiteral(":/icons/%1.png").arg(QLatin1String(name)));
    QIcon icon(image);
    icon.addPixmap(FadedPixmap(image), QIcon::Disabled);
    return icon;
}

QPixmap FadedPixmap(const QPixmap& pixmap)
{
    // Grey, lightened and two fifths as opaque: the style's own disabled form only greys a picture,
    // which leaves one drawn in greys looking as it does enabled.
    QImage image = pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const int grey = 95 + qGray(line[x]) * 160 / 255;
            line[x] = qRgba(grey, grey, grey, qAlpha(line[x]) * 2 / 5);
        }
    }
    return QPixmap::fromImage(image);
}

}  // namespace AppIcons
