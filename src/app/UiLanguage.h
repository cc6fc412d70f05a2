// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The language of the editor's texts: 简体中文 (the texts as the code writes them), 繁體中文 or
// English, each with Qt's own texts (the file dialogs, the standard buttons) in the same language.
// The language is the player's choice (视图 → 语言), remembered in his configuration; until he
// makes one, the system's.

#include <QString>
#include <QStringList>
#include <optional>

enum class EUiLanguage { SimplifiedChinese, TraditionalChinese, English };

inline constexpr EUiLanguage kUiLanguages[] = {EUiLanguage::SimplifiedChinese, EUiLanguage::TraditionalChinese,
                                               EUiLanguage::English};

// "zh_CN", "zh_TW", "en": the suffix of the language's translation files and its remembered value.
QString LanguageCode(EUiLanguage language);
std::optional<EUiLanguage> LanguageFromCode(const QString& code);
// The language's name in its own script, as the language menu shows it: "简体中文", "繁體中文",
// "English".
QString LanguageName(EUiLanguage language);

// The language for the system's UI languages, most preferred first (QLocale::uiLanguages()):
// Chinese in Traditional script (zh_TW, zh_HK, zh_MO, zh_Hant) is 繁體中文, any other Chinese
// (zh_CN, zh_SG, zh_Hans) 简体中文, anything else English.
EUiLanguage LanguageForSystem(const QStringList& uiLanguages);

// The language chosen last, if the player ever chose one.
std::optional<EUiLanguage> RememberedLanguage();
void RememberLanguage(EUiLanguage language);
// The remembered language, else the default locale's (the system's unless the program set another).
EUiLanguage StartLanguage();

// Puts every text into `language`: installs its translations (the program's own and Qt's), makes
// it the default locale and the language of the texts made below the widgets. Every window gets a
// QEvent::LanguageChange. Returns false when a translation could not be loaded (the texts then
// stay in Simplified Chinese).
bool ApplyUiLanguage(EUiLanguage language);
// The language last applied (简体中文 before any).
EUiLanguage CurrentUiLanguage();
