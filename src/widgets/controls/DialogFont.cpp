// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/controls/DialogFont.h"

#include <QStringList>

QFont DialogFont(const QFont& base)
{
    QFont font = base;
    // Qt tries these families in order and uses the first one installed.
    font.setFamilies({"Microsoft YaHei", "SimSun", "WenQuanYi Micro Hei", "Noto Sans CJK SC"});
    font.setPointSize(9);
    return font;
}
