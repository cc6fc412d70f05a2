// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 确定 (1, default) and 取消 (2) buttons of the edit dialogs, wired to accept and reject.

#include <QCoreApplication>
#include <QDialog>
#include <QPushButton>

struct SOkCancel {
    QPushButton* ok = nullptr;
    QPushButton* cancel = nullptr;
};

inline SOkCancel MakeOkCancel(QDialog& dialog)
{
    SOkCancel buttons{new QPushButton(QCoreApplication::translate("DialogButtons", "确定"), &dialog),
                      new QPushButton(QCoreApplication::translate("DialogButtons", "取消"), &dialog)};
    buttons.ok->setObjectName(QStringLiteral("1"));
    buttons.ok->setDefault(true);
    buttons.cancel->setObjectName(QStringLiteral("2"));
    QObject::connect(buttons.ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QObject::connect(buttons.cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
    return buttons;
}
