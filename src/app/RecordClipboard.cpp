// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecordClipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QCoreApplication>
#include <QEventLoop>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

namespace {

// Far above what either payload is; a bigger one is no copy of ours and is not read at all.
constexpr qsizetype kMaxPayloadBytes = 64 * 1024;
// Putting a copy there: Qt tries three times in 300 ms each time; with these, about a second in all.
constexpr int kAttempts = 3;
constexpr int kPauseMs = 100;

std::optional<QByteArray> Payload(const QMimeData& mime, const char* type)
{
    const QString name = QString::fromLatin1(type);
    if (!mime.hasFormat(name))
        return std::nullopt;
    QByteArray bytes = mime.data(name);
    if (bytes.size() > kMaxPayloadBytes)
        return std::nullopt;
    return bytes;
}

std::string_view View(const QByteArray& bytes) { return {bytes.constData(), static_cast<size_t>(bytes.size())}; }

QByteArray Bytes(const std::string& payload) { return {payload.data(), static_cast<qsizetype>(payload.size())}; }

}  // namespace

SClipboardCopies ReadClipboardCopies()
{
    SClipboardCopies copies;
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    if (!mime)
        return copies;
    if (const auto payload = Payload(*mime, kCopiedCityType))
        copies.city = DecodeCopiedCity(View(*payload));
    if (const auto payload = Payload(*mime, kCopiedGeneralType))
        copies.general = DecodeCopiedGeneral(View(*payload));
    return copies;
}

bool PutOnClipboard(const QString& rowsText, const std::optional<SCopiedCity>& city,
                    const std::optional<SCopiedGeneral>& general)
{
    const QByteArray cityBytes = city ? Bytes(EncodeCopiedCity(*city)) : QByteArray();
    const QByteArray generalBytes = general ? Bytes(EncodeCopiedGeneral(*general)) : QByteArray();
    QClipboard& clipboard = *QGuiApplication::clipboard();
    // Another program may have the clipboard open for a moment (on Windows a clipboard history
    // reading what was put there before, perhaps asking this program for it): a few more tries, with
    // this program answering such requests in between, before the copy is given up.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        if (attempt > 0)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, kPauseMs);
        auto* mime = new QMimeData;
        mime->setText(rowsText);
        if (city)
            mime->setData(QString::fromLatin1(kCopiedCityType), cityBytes);
        if (general)
            mime->setData(QString::fromLatin1(kCopiedGeneralType), generalBytes);
        // The clipboard owns it from here, and deletes it when it cannot take it (Qt has then tried
        // a few times itself): what the clipboard hands out is ours exactly when it took it.
        const QPointer<QMimeData> put(mime);
        clipboard.setMimeData(mime);
        if (put && clipboard.mimeData() == put.data())
            return true;
    }
    return false;
}
