// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/LicenseNotices.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTextStream>

#include <algorithm>

namespace {

// The leading ":" makes this a path inside the Qt resources built into the program.
const QString kNoticeFolder = QStringLiteral(":/licenses");

// A notice opens with "Key: value" lines up to the first empty line.
SLicenseNotice ReadNoticeHeader(const QString& resource)
{
    // When the file cannot be opened, only `resource` is set. The notice then has an empty
    // component and ThirdPartyNotices drops it.
    SLicenseNotice notice;
    notice.resource = resource;
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return notice;
    QTextStream in(&file);
    // Stops at the first empty line, at the end of the file, or at a line without ": ". Example:
    // "Version: 6.4.2" has its colon at index 7, which gives key "Version" and value mid(9)
    // "6.4.2". Unknown keys are skipped, and when a key repeats, its last value wins.
    for (QString line = in.readLine(); !line.isEmpty(); line = in.readLine()) {
        const qsizetype colon = line.indexOf(QLatin1String(": "));
        if (colon < 0)
            break;
        const QString key = line.left(colon);
        const QString value = line.mid(colon + 2);
        if (key == QLatin1String("Component"))
            notice.component = value;
        else if (key == QLatin1String("Version"))
            notice.version = value;
        else if (key == QLatin1String("Debian source"))
            notice.debianSource = value;
        else if (key == QLatin1String("License"))
            notice.license = value;
    }
    return notice;
}

}  // namespace

std::vector<SLicenseNotice> ThirdPartyNotices()
{
    std::vector<SLicenseNotice> notices;
    const QDir folder(kNoticeFolder);
    // Only *.txt files directly in the folder are read. The common-licenses subfolder is a
    // directory, so it is not listed here.
    for (const QString& name : folder.entryList({QStringLiteral("*.txt")}, QDir::Files)) {
        SLicenseNotice notice = ReadNoticeHeader(folder.filePath(name));
        if (!notice.component.isEmpty())  // README.txt is the index, not a notice
            notices.push_back(std::move(notice));
    }
    // The sort ignores case, so a lowercase name such as "libpng" sorts among the others by its
    // letters instead of after every capitalised name.
    std::sort(notices.begin(), notices.end(), [](const SLicenseNotice& a, const SLicenseNotice& b) {
        return a.component.compare(b.component, Qt::CaseInsensitive) < 0;
    });
    return notices;
}

std::vector<std::pair<QString, QString>> CommonLicenseTexts()
{
    std::vector<std::pair<QString, QString>> texts;
    const QDir folder(kNoticeFolder + QStringLiteral("/common-licenses"));
    for (const QString& name : folder.entryList({QStringLiteral("*.txt")}, QDir::Files))
        texts.emplace_back(name.chopped(4), folder.filePath(name));
    return texts;
}

QString TarnEditLicenseSummary()
{
    // The source text is Chinese. Other languages get their text from an installed translator
    // under the context "LicenseNotices".
    return QCoreApplication::translate(
        "LicenseNotices", "本程序是自由软件：你可以依照自由软件基金会发布的 GNU 通用公共许可证第 3 版或（由你选择）"
                          "任何更新的版本（GPL-3.0-or-later）再发布和修改它。\n"
                          "发布本程序是希望它有用，但不提供任何担保，甚至不担保适销性或适用于某一特定目的。"
                          "详见 GNU 通用公共许可证（按“许可”查看全文）。");
}

// Returns an empty string when the resource cannot be opened. The bytes are decoded as UTF-8.
QString ResourceText(const QString& resource)
{
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(file.readAll());
}

QString TarnEditLicenseText() { return ResourceText(QStringLiteral(":/LICENSE")); }
