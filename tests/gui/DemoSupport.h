// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The demo world of tarnedit-mkdemo for the main-window tests, and pictures of a dialog or menu
// over the main window for a look (the offscreen platform draws no window frames, so a dialog gets
// a plain caption bar, as a desktop would draw it).

#include <QDir>
#include <QPainter>
#include <QPixmap>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>

// The demo world (bin/*.txt with TarnEdit.ini, demo/*.sav), made once for the program; empty when
// it could not be made.
inline QString DemoWorld()
{
    static QTemporaryDir dir;
    static const bool made = [] {
        QProcess mkdemo;
        mkdemo.start(QStringLiteral(TARNEDIT_BIN_DIR "/tarnedit-mkdemo"), {dir.path()});
        return mkdemo.waitForFinished(60000) && mkdemo.exitCode() == 0;
    }();
    return made ? dir.path() : QString();
}

// Draws `top` at `at`, under a caption bar when `caption` is given.
inline void DrawCaptioned(QPainter& painter, QWidget& top, QPoint at, const QString& caption)
{
    const QPixmap popup = top.grab();
    int captionHeight = 0;
    if (!caption.isEmpty()) {
        captionHeight = top.fontMetrics().height() + 10;
        const QRect bar(at.x(), at.y(), popup.width(), captionHeight);
        painter.fillRect(bar.adjusted(-1, -1, 1, 0), QColor(0x3a, 0x6e, 0xa5));
        painter.setPen(Qt::white);
        painter.setFont(top.font());
        painter.drawText(bar.adjusted(8, 0, 0, 0), Qt::AlignVCenter | Qt::AlignLeft, caption);
        painter.setPen(QColor(0x3a, 0x6e, 0xa5));
        painter.drawRect(QRect(at.x() - 1, at.y() + captionHeight, popup.width() + 1, popup.height() + 1));
    }
    painter.drawPixmap(at + QPoint(0, captionHeight), popup);
}

// The main window with `top` drawn over it at `at`, under a caption bar when `caption` is given.
inline QPixmap PictureOverFrame(QWidget& frame, QWidget& top, QPoint at, const QString& caption)
{
    QPixmap picture = frame.grab();
    QPainter painter(&picture);
    DrawCaptioned(painter, top, at, caption);
    return picture;
}

// A window alone under its caption bar.
inline QPixmap PictureWithCaption(QWidget& top, const QString& caption)
{
    QPixmap picture(top.width() + 2, top.height() + top.fontMetrics().height() + 12);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    DrawCaptioned(painter, top, QPoint(1, 1), caption);
    return picture;
}
