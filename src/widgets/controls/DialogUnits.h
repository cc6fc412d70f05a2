// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Dialog units to pixels, from the dialog font's average character size, so that dialogs keep the
// proportions of their templates whatever font is installed.

#include <QFont>
#include <QFontMetrics>
#include <QRect>
#include <QString>

struct SDialogUnits {
    explicit SDialogUnits(const QFont& font)
    {
        const QFontMetrics metrics(font);
        const QString sample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        baseX = (metrics.horizontalAdvance(sample) / 26.0 + 1) / 2.0;
        baseY = metrics.height();
    }
    int X(int units) const { return qRound(units * baseX / 4.0); }
    int Y(int units) const { return qRound(units * baseY / 8.0); }
    QRect Rect(int x, int y, int w, int h) const { return QRect(X(x), Y(y), X(w), Y(h)); }

    double baseX = 6;
    double baseY = 12;
};
