#include "app/AppIcons.h"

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
    return QIcon(QStringLiteral(":/icons/%1.png").arg(QLatin1String(name)));
}

}  // namespace AppIcons
