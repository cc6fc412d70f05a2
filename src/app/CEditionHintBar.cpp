// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CEditionHintBar.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

CEditionHintBar::CEditionHintBar(QWidget* parent) : QFrame(parent)
{
    setObjectName(QStringLiteral("editionHint"));
    setFrameShape(QFrame::StyledPanel);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Maximum);
    auto* icon = new QLabel(this);
    icon->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(16, 16));
    text_ = new QLabel(this);
    text_->setObjectName(QStringLiteral("editionHintText"));
    text_->setWordWrap(true);
    text_->setForegroundRole(QPalette::ToolTipText);
    switch_ = new QPushButton(this);
    switch_->setObjectName(QStringLiteral("editionHintSwitch"));
    switch_->setAutoDefault(false);
    close_ = new QToolButton(this);
    close_->setObjectName(QStringLiteral("editionHintClose"));
    close_->setAutoRaise(true);
    close_->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(6, 3, 3, 3);
    layout->addWidget(icon);
    layout->addWidget(text_, 1);
    layout->addWidget(switch_);
    layout->addWidget(close_);
    connect(switch_, &QPushButton::clicked, this, [this] {
        if (suggested_)
            emit switchRequested(*suggested_);
    });
    connect(close_, &QToolButton::clicked, this, [this] {
        closed_ = true;
        hide();
    });
    hide();
}

void CEditionHintBar::Suggest(std::optional<bool> traditional)
{
    suggested_ = traditional;
    RetranslateUi();
    setVisible(suggested_.has_value() && !closed_);
}

void CEditionHintBar::RetranslateUi()
{
    if (suggested_.value_or(false)) {
        text_->setText(tr("文件中的名字像是游戏繁体版的（Big5 编码）。现在“繁体版”关闭，名字显示不正确。"));
        switch_->setText(tr("开启繁体版"));
    } else {
        text_->setText(tr("文件中的名字像是游戏简体版的（GBK 编码）。现在“繁体版”开启，名字显示不正确。"));
        switch_->setText(tr("关闭繁体版"));
    }
    close_->setToolTip(tr("关闭提示"));
    close_->setAccessibleName(close_->toolTip());
    switch_->setToolTip(tr("即“视图”菜单中的“繁体版”，随时可以再切换"));
}

void CEditionHintBar::changeEvent(QEvent* event)
{
    QFrame::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        RetranslateUi();
}
