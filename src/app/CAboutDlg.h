// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about box (dialog 100): the program's icon, its name and version, and 确定.

#include <QDialog>

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};
