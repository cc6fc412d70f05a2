// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The about box (dialog 100): the program's icon, its name and version, its license with the
// sentence that there is no warranty, the third-party components with their licenses, 确定 and
// 许可 (the full texts, CLicenseDlg).

#include <QDialog>

class QTreeWidget;

class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

private:
    void ShowLicenses();

    QTreeWidget* components_ = nullptr;
};
