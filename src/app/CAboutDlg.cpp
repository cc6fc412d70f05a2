// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CAboutDlg.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

#include "Version.h"
#include "app/AppIcons.h"
#include "app/AppIds.h"
#include "app/CLicenseDlg.h"
#include "app/LicenseNotices.h"
#include "widgets/controls/DialogFont.h"
#include "widgets/controls/DialogUnits.h"

namespace {

QTreeWidget* MakeComponentList(QWidget* parent)
{
    auto* list = new QTreeWidget(parent);
    list->setObjectName(QStringLiteral("components"));
    list->setHeaderLabels({CAboutDlg::tr("组件"), CAboutDlg::tr("版本"), CAboutDlg::tr("许可证")});
    list->setRootIsDecorated(false);
    list->setUniformRowHeights(true);
    list->setSelectionMode(QAbstractItemView::SingleSelection);
    list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    for (const SLicenseNotice& notice : ThirdPartyNotices())
        new QTreeWidgetItem(list, {notice.component, notice.version, notice.license});
    // Every component and its whole license in sight without scrolling: the columns as wide as
    // their texts, the list as large as its rows, in the style's measures (hence polished first).
    list->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    list->header()->setStretchLastSection(false);
    list->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    list->ensurePolished();
    return list;
}

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QString::number(IDD_ABOUTBOX));
    setWindowTitle(tr("关于 TarnEdit"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFont(DialogFont(font()));
    const SDialogUnits units(font());

    auto* icon = new QLabel(this);
    icon->setPixmap(AppIcons::ApplicationIcon().pixmap(32, 32));
    icon->setFixedSize(32, 32);

    auto* version = new QLabel(tr("TarnEdit %1 版").arg(QStringLiteral(TARNEDIT_VERSION)), this);
    version->setObjectName(QStringLiteral("version"));
    auto* copyright = new QLabel(QStringLiteral(TARNEDIT_COPYRIGHT), this);
    copyright->setObjectName(QStringLiteral("copyright"));
    auto* license = new QLabel(TarnEditLicenseSummary(), this);
    license->setObjectName(QStringLiteral("license"));
    license->setWordWrap(true);

    auto* ok = new QPushButton(tr("确定"), this);
    ok->setObjectName(QString::number(IDOK_BUTTON));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* licenses = new QPushButton(tr("许可(&L)..."), this);
    licenses->setObjectName(QStringLiteral("licenses"));
    connect(licenses, &QPushButton::clicked, this, &CAboutDlg::ShowLicenses);
    for (QPushButton* button : {ok, licenses})
        button->setMinimumSize(units.X(50), units.Y(14));

    components_ = MakeComponentList(this);
    // The license text as wide as the list below leaves it beside the icon and the buttons.
    license->setFixedWidth(
        std::max(units.X(160), components_->sizeHint().width() - icon->width() - ok->minimumWidth() - units.X(20)));
    connect(components_, &QTreeWidget::itemActivated, this, &CAboutDlg::ShowLicenses);

    auto* text = new QVBoxLayout;
    text->addWidget(version);
    text->addWidget(copyright);
    text->addSpacing(units.Y(4));
    text->addWidget(license);
    text->addStretch();
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(ok);
    buttons->addWidget(licenses);
    buttons->addStretch();
    auto* top = new QHBoxLayout;
    top->addWidget(icon, 0, Qt::AlignTop);
    top->addSpacing(units.X(6));
    top->addLayout(text, 1);
    top->addSpacing(units.X(6));
    top->addLayout(buttons);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addSpacing(units.Y(4));
    layout->addWidget(new QLabel(tr("本程序使用的第三方组件（按“许可”查看各自的许可全文）："), this));
    layout->addWidget(components_, 1);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void CAboutDlg::ShowLicenses()
{
    CLicenseDlg dialog(this);
    if (QTreeWidgetItem* item = components_->currentItem())
        dialog.ShowComponent(item->text(0));
    dialog.exec();
}
