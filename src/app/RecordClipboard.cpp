// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/RecordClipboard.h"

#include <QByteArray>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>

namespace {

// Far above what either payload is; a bigger one is no copy of ours and is not read at all.
constexpr qsizetype kMaxPayloadBytes = 64 * 1024;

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
    auto* mime = new QMimeData;
    mime->setText(rowsText);
    if (city)
        mime->setData(QString::fromLatin1(kCopiedCityType), Bytes(EncodeCopiedCity(*city)));
    if (general)
        mime->setData(QString::fromLatin1(kCopiedGeneralType), Bytes(EncodeCopiedGeneral(*general)));
    // The clipboard owns it from here, and deletes it when it cannot take it (Qt has then tried a
    // few times): what the clipboard hands out is ours exactly when it took it.
    const QPointer<QMimeData> put(mime);
    QClipboard& clipboard = *QGuiApplication::clipboard();
    clipboard.setMimeData(mime);
    return put && clipboard.mimeData() == put.data();
}
