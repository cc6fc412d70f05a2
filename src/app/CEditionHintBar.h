// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The bar above the grids that says when the open file's names read as the other edition's (GBK
// or Big5) and offers 繁体版 the other way with one click; it never switches by itself. Closed, it
// stays closed until another file is opened.

#include <QFrame>
#include <optional>

class QLabel;
class QPushButton;
class QToolButton;

class CEditionHintBar : public QFrame {
    Q_OBJECT
public:
    explicit CEditionHintBar(QWidget* parent = nullptr);

    // Shows the hint for the setting the names ask for, or hides it (none: they read well).
    void Suggest(std::optional<bool> traditional);
    // Another file: a hint closed for the last one may show again.
    void Reopen() { closed_ = false; }
    std::optional<bool> Suggested() const { return suggested_; }

signals:
    // The player asks for 繁体版 on (true) or off.
    void switchRequested(bool traditional);

protected:
    void changeEvent(QEvent* event) override;

private:
    void RetranslateUi();

    QLabel* text_ = nullptr;
    QPushButton* switch_ = nullptr;
    QToolButton* close_ = nullptr;
    std::optional<bool> suggested_;
    bool closed_ = false;
};
