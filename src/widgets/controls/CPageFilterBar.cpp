// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/controls/CPageFilterBar.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include "widgets/controls/CListCtrlEx.h"
#include "widgets/controls/DialogFont.h"

CPageFilterBar::CPageFilterBar(CListCtrlEx& grid, QWidget* leading, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("pageFilterBar"));
    setFont(DialogFont(font()));
    auto* layout = new QHBoxLayout(this);
    // With a leading bar the left margin is 0 so that bar meets the edge; without one the filter
    // gets 4 pixels.
    layout->setContentsMargins(leading ? 0 : 4, 3, 4, 3);
    if (leading) {
        leading->setParent(this);
        layout->addWidget(leading);
    }
    auto* label = label_ = new QLabel(this);
    box_ = new QLineEdit(this);
    box_->setObjectName(QStringLiteral("pageFilter"));
    // RetranslateUi writes to both label_ and box_, so it runs only after both exist.
    RetranslateUi();
    box_->setClearButtonEnabled(true);
    box_->setMinimumWidth(180);
    box_->installEventFilter(this);
    label->setBuddy(box_);
    layout->addWidget(label);
    layout->addWidget(box_);
    layout->addStretch(1);
    // Each text change, including the clearing done by Escape, goes straight to the grid's filter.
    connect(box_, &QLineEdit::textChanged, &grid, &CListCtrlEx::SetFilterText);
}

void CPageFilterBar::RetranslateUi()
{
    label_->setText(tr("筛选"));
    box_->setPlaceholderText(tr("输入名字或数字"));
}

void CPageFilterBar::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The base handling runs first; a language change then rewrites the label and the placeholder.
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}

void CPageFilterBar::FocusBox()
{
    box_->setFocus(Qt::ShortcutFocusReason);
    box_->selectAll();
}

bool CPageFilterBar::eventFilter(QObject* watched, QEvent* event)
{
    // Escape is consumed here so it neither reaches the box nor travels on to a parent; clearing
    // the box emits textChanged, so the grid is filtered again with an empty text.
    if (watched == box_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        box_->clear();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}
