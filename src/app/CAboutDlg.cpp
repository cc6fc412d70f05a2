// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CAboutDlg.h"

#include <QLabel>
#include <QPushButton>

#include "app/AppIcons.h"
#include "app/AppIds.h"
#include "widgets/controls/DialogFont.h"
#include "widgets/controls/DialogUnits.h"

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(IDD_ABOUTBOX));
    setWindowTitle(QStringLiteral("关于 TarnEdit"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFont(DialogFont(font()));

    const SDialogUnits units(font());
    setFixedSize(units.X(235), units.Y(55));

    auto* icon = new QLabel(this);
    const QRect iconRect = units.Rect(11, 17, 20, 20);
    icon->setGeometry(iconRect.x(), iconRect.y(), 32, 32);
    icon->setPixmap(AppIcons::ApplicationIcon().pixmap(32, 32));

    auto* text = new QLabel(QStringLiteral("TarnEdit 1.21 版"), this);
    text->setGeometry(units.Rect(40, 10, 119, 8).adjusted(0, 0, 0, 4));

    auto* ok = new QPushButton(QStringLiteral("确定"), this);
    ok->setObjectName(QString::number(IDOK_BUTTON));
    ok->setGeometry(units.Rect(178, 7, 50, 16));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}
