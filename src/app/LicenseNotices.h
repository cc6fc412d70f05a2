// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TarnEdit's license and the notices of the third-party components (licenses/ of the source tree,
// built into the program as resources): what the about box lists and its 许可 window shows.

#include <QString>
#include <vector>

struct SLicenseNotice {
    QString component;     // "Qt"
    QString version;       // "6.4.2"
    QString debianSource;  // "qt6-base 6.4.2+dfsg-10"
    QString license;       // "LGPL-3.0-only"
    QString resource;      // the notice's whole text
};

// The notices of the components, by name.
std::vector<SLicenseNotice> ThirdPartyNotices();

// The full texts of the common licenses the notices refer to: name ("GPL-3") and resource.
std::vector<std::pair<QString, QString>> CommonLicenseTexts();

// What the about box says of TarnEdit's own license, in two paragraphs.
QString TarnEditLicenseSummary();

// The text of a notice or license resource.
QString ResourceText(const QString& resource);
// TarnEdit's own license: the GNU GPL version 3 (LICENSE).
QString TarnEditLicenseText();
