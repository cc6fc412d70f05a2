// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the toolbar and application icons into the PNG files under res/. Run by hand when an
// icon changes: tarnedit-draw-icons <output directory>.

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <functional>

namespace {

// The dark outline shared by the pages and the paste clip.
const QColor kOutline(40, 40, 48);

// Every icon is drawn on a 16-unit grid; scaling by size/16 fits it to any size. At 48 the factor
// is 3, so the point (8, 4.8) lands at (24, 14.4).
void Save(const QString& directory, const QString& name, int size, const std::function<void(QPainter&)>& draw)
{
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    // Filled transparent first, so whatever the drawing leaves untouched stays clear in the PNG.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / 16.0, size / 16.0);
    draw(painter);
    // The painter is ended before saving, so all painting is finished in the image.
    painter.end();
    // Written as "<name>.png" in the directory; a failed write is not reported.
    image.save(QDir(directory).filePath(name + QStringLiteral(".png")));
}

void Page(QPainter& p, QRectF r, const QColor& fill)
{
    // The top-right corner is cut off by 3 units to look like a folded page.
    const qreal fold = 3;
    QPainterPath path;
    path.moveTo(r.left(), r.top());
    path.lineTo(r.right() - fold, r.top());
    path.lineTo(r.right(), r.top() + fold);
    path.lineTo(r.right(), r.bottom());
    path.lineTo(r.left(), r.bottom());
    path.closeSubpath();
    p.setPen(QPen(kOutline, 1));
    p.setBrush(fill);
    p.drawPath(path);
    p.setPen(QPen(QColor(150, 150, 160), 1));
    // Ruled lines every 2 units, starting 4 below the top and stopping 1.5 above the bottom. For
    // Copy's first page, top 1.5 and bottom 11.5, they fall at y = 5.5, 7.5 and 9.5.
    for (qreal y = r.top() + 4; y < r.bottom() - 1.5; y += 2)
        p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
}

void Open(QPainter& p)
{
    p.setPen(QPen(QColor(150, 110, 20), 1));
    p.setBrush(QColor(240, 200, 90));
    p.drawPolygon(QPolygonF({{1.5, 3.5}, {6.5, 3.5}, {7.5, 5}, {13.5, 5}, {13.5, 13.5}, {1.5, 13.5}}));
    p.setBrush(QColor(252, 226, 130));
    // The lighter front flap, slanted, is drawn over the back of the folder.
    p.drawPolygon(QPolygonF({{3.5, 7.5}, {15.5, 7.5}, {13.5, 13.5}, {1.5, 13.5}}));
}

void SaveIcon(QPainter& p)
{
    p.setPen(QPen(QColor(20, 40, 90), 1));
    p.setBrush(QColor(60, 100, 190));
    p.drawRoundedRect(QRectF(1.5, 1.5, 13, 13), 1.5, 1.5);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4, 1.5, 8, 5.5));
    p.setBrush(QColor(200, 205, 215));
    p.drawRect(QRectF(4.5, 9.5, 7, 5));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 100, 190));
    // The hole in the shutter, painted in the body colour without an outline.
    p.drawRect(QRectF(9.5, 2.5, 1.5, 3.5));
}

void Cut(QPainter& p)
{
    p.setPen(QPen(QColor(90, 90, 100), 1.4));
    p.drawLine(QPointF(4, 1.5), QPointF(10.5, 11));
    p.drawLine(QPointF(12, 1.5), QPointF(5.5, 11));
    p.setPen(QPen(QColor(190, 30, 30), 1.6));
    p.setBrush(Qt::NoBrush);
    // The handles are drawn after the blades so they sit on top.
    p.drawEllipse(QPointF(4.5, 12.5), 2.3, 2.3);
    p.drawEllipse(QPointF(11.5, 12.5), 2.3, 2.3);
}

void Copy(QPainter& p)
{
    Page(p, QRectF(1.5, 1.5, 8, 10), Qt::white);
    // The second page is drawn later and overlaps the first.
    Page(p, QRectF(6.5, 4.5, 8, 10), QColor(230, 240, 255));
}

void Paste(QPainter& p)
{
    p.setPen(QPen(QColor(110, 70, 30), 1));
    p.setBrush(QColor(190, 140, 80));
    p.drawRoundedRect(QRectF(1.5, 2.5, 10, 12), 1, 1);
    p.setBrush(QColor(200, 200, 205));
    p.setPen(QPen(kOutline, 1));
    p.drawRect(QRectF(4, 1, 5, 3));
    // The page is drawn last, over the clipboard and its clip.
    Page(p, QRectF(6.5, 6.5, 8, 8), Qt::white);
}

void Print(QPainter& p)
{
    p.setPen(QPen(kOutline, 1));
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 1.5, 7, 5));
    p.setBrush(QColor(170, 175, 185));
    p.drawRoundedRect(QRectF(1.5, 6.5, 13, 6), 1, 1);
    p.setBrush(Qt::white);
    p.drawRect(QRectF(4.5, 10.5, 7, 4));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 170, 60));
    // A green status light on the printer's right.
    p.drawEllipse(QPointF(12.5, 8.5), 0.9, 0.9);
}

void About(QPainter& p)
{
    p.setPen(QPen(QColor(20, 60, 140), 1));
    p.setBrush(QColor(70, 130, 220));
    p.drawEllipse(QRectF(1.5, 1.5, 13, 13));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(8, 4.8), 1.2, 1.2);
    // The dot and the bar of an "i" in white.
    p.drawRoundedRect(QRectF(6.9, 7, 2.2, 5.8), 0.6, 0.6);
}

// A scroll of records with a red seal: the editor's own icon.
void Application(QPainter& p)
{
    p.setPen(QPen(QColor(120, 90, 40), 0.7));
    p.setBrush(QColor(245, 232, 200));
    p.drawRect(QRectF(2.5, 2, 11, 12));
    p.setBrush(QColor(150, 100, 50));
    p.drawRoundedRect(QRectF(1.5, 1, 13, 2), 0.8, 0.8);
    p.drawRoundedRect(QRectF(1.5, 13, 13, 2), 0.8, 0.8);
    p.setPen(QPen(QColor(90, 70, 50), 0.7));
    // Four ruled lines, at y = 5, 7, 9 and 11.
    for (qreal y = 5; y < 12; y += 2)
        p.drawLine(QPointF(4, y), QPointF(9, y));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(200, 30, 30));
    // The red seal, drawn last, over the lines.
    p.drawRoundedRect(QRectF(9.5, 8.5, 3.5, 3.5), 0.5, 0.5);
}

}  // namespace

int main(int argc, char** argv)
{
    QGuiApplication app(argc, argv);
    // Without an argument the icons are written to the current directory.
    const QString directory = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(".");
    Save(directory, QStringLiteral("open"), 16, Open);
    Save(directory, QStringLiteral("save"), 16, SaveIcon);
    Save(directory, QStringLiteral("cut"), 16, Cut);
    Save(directory, QStringLiteral("copy"), 16, Copy);
    Save(directory, QStringLiteral("paste"), 16, Paste);
    Save(directory, QStringLiteral("print"), 16, Print);
    Save(directory, QStringLiteral("about"), 16, About);
    // The application icon is drawn from the same function at 16, 32 and 48 pixels.
    Save(directory, QStringLiteral("tarnedit16"), 16, Application);
    Save(directory, QStringLiteral("tarnedit32"), 32, Application);
    Save(directory, QStringLiteral("tarnedit48"), 48, Application);
    return 0;
}
