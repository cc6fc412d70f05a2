#include "app/CAboutDlg.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

#include "app/AppIcons.h"
#include "app/AppIds.h"
#include "lists/DialogFont.h"

namespace {

// Dialog units to pixels, from the dialog font's average character size.
struct SDialogUnits {
    explicit SDialogUnits(const QFont& font)
    {
        const QFontMetrics metrics(font);
        const QString sample = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
        baseX = (metrics.horizontalAdvance(sample) / 26.0 + 1) / 2.0;
        baseY = metrics.height();
    }
    int X(int units) const { return qRound(units * baseX / 4.0); }
    int Y(int units) const { return qRound(units * baseY / 8.0); }
    QRect Rect(int x, int y, int w, int h) const { return QRect(X(x), Y(y), X(w), Y(h)); }

    double baseX = 6;
    double baseY = 12;
};

}  // namespace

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
