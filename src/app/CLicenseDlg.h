// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The 许可 window of the about box: TarnEdit's license, the notice of each third-party component
// (its version, Debian source and license texts) and the common licenses they refer to, one at a
// time, picked from a list.

#include <QDialog>

class QListWidget;
class QPlainTextEdit;

class CLicenseDlg : public QDialog {
    Q_OBJECT
public:
    explicit CLicenseDlg(QWidget* parent = nullptr);

    // Shows the notice of the component of that name, if there is one.
    void ShowComponent(const QString& component);

private:
    QListWidget* entries_ = nullptr;
    QPlainTextEdit* text_ = nullptr;
};
