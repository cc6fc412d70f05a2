// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/CLicenseDlg.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "app/LicenseNotices.h"
#include "widgets/controls/DialogFont.h"
#include "widgets/controls/RememberedDialogSize.h"

namespace {

constexpr int kTextRole = Qt::UserRole;
constexpr int kComponentRole = Qt::UserRole + 1;

QListWidgetItem* AddEntry(QListWidget& list, const QString& title, const QString& text)
{
    auto* item = new QListWidgetItem(title, &list);
    item->setData(kTextRole, text);
    return item;
}

}  // namespace

CLicenseDlg::CLicenseDlg(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("licenses"));
    setWindowTitle(tr("许可"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setFont(DialogFont(font()));

    entries_ = new QListWidget(this);
    entries_->setObjectName(QStringLiteral("entries"));
    AddEntry(*entries_, QStringLiteral("TarnEdit"),
             TarnEditLicenseSummary() + QStringLiteral("\n\n") + TarnEditLicenseText());
    for (const SLicenseNotice& notice : ThirdPartyNotices()) {
        QListWidgetItem* item =
            AddEntry(*entries_, notice.component + QLatin1Char(' ') + notice.version, ResourceText(notice.resource));
        item->setData(kComponentRole, notice.component);
    }
    for (const auto& [name, resource] : CommonLicenseTexts())
        AddEntry(*entries_, tr("许可证全文：%1").arg(name), ResourceText(resource));
    entries_->setMinimumWidth(entries_->sizeHintForColumn(0) + 2 * entries_->frameWidth() + 24);
    entries_->setMaximumWidth(entries_->minimumWidth());

    text_ = new QPlainTextEdit(this);
    text_->setObjectName(QStringLiteral("text"));
    text_->setReadOnly(true);
    // The notices are laid out for a fixed-pitch font (Debian's copyright files, tables).
    QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    fixed.setPointSize(font().pointSize());
    text_->setFont(fixed);
    connect(entries_, &QListWidget::currentItemChanged, this, [this](QListWidgetItem* item) {
        text_->setPlainText(item ? item->data(kTextRole).toString() : QString());
    });
    entries_->setCurrentRow(0);

    auto* close = new QPushButton(tr("关闭"), this);
    close->setObjectName(QStringLiteral("2"));
    close->setDefault(true);
    connect(close, &QPushButton::clicked, this, &QDialog::reject);

    auto* lists = new QHBoxLayout;
    lists->addWidget(entries_);
    lists->addWidget(text_, 1);
    auto* buttonRow = new QHBoxLayout;
    buttonRow->addStretch();
    buttonRow->addWidget(close);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(lists, 1);
    layout->addLayout(buttonRow);
    // Room for 84 columns of text (the notices keep within 80), within the screen.
    const QSize wanted(QFontMetrics(fixed).horizontalAdvance(QLatin1Char('M')) * 84 + entries_->minimumWidth() + 60,
                       520);
    resize(wanted.boundedTo(screen()->availableGeometry().size() * 9 / 10));
    UseRememberedSize(*this, QStringLiteral("Licenses"));
}

void CLicenseDlg::ShowComponent(const QString& component)
{
    for (int row = 0; row < entries_->count(); ++row) {
        if (entries_->item(row)->data(kComponentRole).toString() == component) {
            entries_->setCurrentRow(row);
            return;
        }
    }
}
