// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/UiLanguage.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QSettings>
#include <QTranslator>

#include "savedata/UiText.h"

namespace {

// The stored value is a LanguageCode, such as "zh_TW".
const QString kLanguageKey = QStringLiteral("UiLanguage");

// Each call opens a fresh QSettings under the same organization and application names, so every
// reader and writer sees the same profile.
QSettings Profile() { return QSettings(QStringLiteral("Orvane"), QStringLiteral("TarnEdit")); }

// Holds what the last ApplyUiLanguage installed. The QPointers turn null if a translator is
// deleted elsewhere, for example together with the application that is its parent. Until the first
// apply, the language is Simplified Chinese.
struct SInstalled {
    EUiLanguage language = EUiLanguage::SimplifiedChinese;
    QPointer<QTranslator> program;
    QPointer<QTranslator> qt;
};

// Function-local static, created on the first call.
SInstalled& Installed()
{
    static SInstalled installed;
    return installed;
}

// Removes the translator from the application before deleting it. Deleting it also turns the
// QPointer null.
void Remove(QPointer<QTranslator>& translator)
{
    if (!translator)
        return;
    QCoreApplication::removeTranslator(translator);
    delete translator;
}

// The program's own translation, built into it.
QTranslator* LoadProgramTranslation(EUiLanguage language)
{
    auto translator = new QTranslator(QCoreApplication::instance());
    // Example: Traditional Chinese loads ":/translations/tarnedit_zh_TW". The result is nullptr
    // when that resource is missing or does not load.
    if (translator->load(QStringLiteral(":/translations/tarnedit_") + LanguageCode(language)))
        return translator;
    delete translator;
    return nullptr;
}

// Qt's own texts, from Qt's translations folder or, where Qt has none (the Windows zip), from
// "translations" beside the program.
QTranslator* LoadQtTranslation(EUiLanguage language)
{
    auto translator = new QTranslator(QCoreApplication::instance());
    // Example: Traditional Chinese looks for "qtbase_zh_TW" in Qt's folder first, then beside the
    // program. This only loads the translator; ApplyUiLanguage installs it.
    const QString name = QStringLiteral("qtbase_") + LanguageCode(language);
    const QStringList folders = {QLibraryInfo::path(QLibraryInfo::TranslationsPath),
                                 QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations"))};
    for (const QString& folder : folders)
        if (translator->load(name, folder))
            return translator;
    delete translator;
    return nullptr;
}

// Handed to SetUiTextTranslator so that savedata texts go through the installed translators.
// `count` chooses the plural form, and no disambiguation is passed.
std::string TranslateUiText(const char* context, const char* source, int count)
{
    return QCoreApplication::translate(context, source, nullptr, count).toStdString();
}

}  // namespace

// The same code names the translation files, the stored setting and the default locale. A value
// outside the enum gives an empty string.
QString LanguageCode(EUiLanguage language)
{
    switch (language) {
    case EUiLanguage::SimplifiedChinese: return QStringLiteral("zh_CN");
    case EUiLanguage::TraditionalChinese: return QStringLiteral("zh_TW");
    case EUiLanguage::English: return QStringLiteral("en");
    }
    return {};
}

// An unset setting reads as an empty string and any code not in kUiLanguages gives nullopt.
std::optional<EUiLanguage> LanguageFromCode(const QString& code)
{
    for (const EUiLanguage language : kUiLanguages)
        if (code == LanguageCode(language))
            return language;
    return std::nullopt;
}

// Each name is written in its own language and is not translated, so it can be read whatever
// language is in use.
QString LanguageName(EUiLanguage language)
{
    switch (language) {
    case EUiLanguage::SimplifiedChinese: return QStringLiteral("简体中文");
    case EUiLanguage::TraditionalChinese: return QStringLiteral("繁體中文");
    case EUiLanguage::English: return QStringLiteral("English");
    }
    return {};
}

// Only the first preference counts. ["en-US", "zh-CN"] gives English, ["zh-HK"] gives Traditional
// Chinese, and an empty list or any language other than Chinese gives English.
EUiLanguage LanguageForSystem(const QStringList& uiLanguages)
{
    if (uiLanguages.isEmpty())
        return EUiLanguage::English;
    // QLocale fills in the script a name leaves out: zh_HK and zh_MO are written in Traditional
    // characters, zh_SG in Simplified.
    const QLocale first(uiLanguages.constFirst());
    if (first.language() != QLocale::Chinese)
        return EUiLanguage::English;
    return first.script() == QLocale::TraditionalChineseScript ? EUiLanguage::TraditionalChinese
                                                               : EUiLanguage::SimplifiedChinese;
}

// nullopt when nothing was ever stored or the stored value is no known code.
std::optional<EUiLanguage> RememberedLanguage() { return LanguageFromCode(Profile().value(kLanguageKey).toString()); }

void RememberLanguage(EUiLanguage language) { Profile().setValue(kLanguageKey, LanguageCode(language)); }

// A remembered choice always wins over the system's languages.
EUiLanguage StartLanguage()
{
    if (const std::optional<EUiLanguage> remembered = RememberedLanguage())
        return *remembered;
    return LanguageForSystem(QLocale().uiLanguages());
}

// Removes both old translators before loading new ones, so switching back and forth never leaves a
// stale one installed. Simplified Chinese needs no program translator because the source texts are
// already in it. The result is false only when the program's own translation fails to load; a
// missing Qt translation does not change it.
bool ApplyUiLanguage(EUiLanguage language)
{
    SInstalled& installed = Installed();
    Remove(installed.program);
    Remove(installed.qt);
    installed.language = language;
    bool loaded = true;
    if (language != EUiLanguage::SimplifiedChinese) {
        installed.program = LoadProgramTranslation(language);
        loaded = installed.program != nullptr;
    }
    // English needs none: Qt's texts are written in it.
    if (language != EUiLanguage::English)
        installed.qt = LoadQtTranslation(language);
    for (QTranslator* translator : {installed.program.get(), installed.qt.get()})
        if (translator)
            QCoreApplication::installTranslator(translator);
    // English gets en_US explicitly. Other languages take their locale from the code, for example
    // QLocale("zh_TW"), and this default is what QLocale() returns afterwards, in the file
    // dialog's dates among other places.
    QLocale::setDefault(language == EUiLanguage::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                         : QLocale(LanguageCode(language)));
    // Registered again on every apply, so savedata texts follow the newly installed translators.
    SetUiTextTranslator(&TranslateUiText);
    return loaded;
}

// Returns the last language applied, even when its translation failed to load, and Simplified
// Chinese before any apply.
EUiLanguage CurrentUiLanguage() { return Installed().language; }
