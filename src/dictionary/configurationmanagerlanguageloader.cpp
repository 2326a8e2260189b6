/*
 * Stores and reads the chosen locale as two numeric settings entries and offers the languages for
 * which translations exist. Settings go through the IDatabaseManager given to the constructor, or
 * through the DatabaseManager singleton. getCurrentLanguage turns the stored numbers back into a
 * QLocale. loadLanguage hands the locale to applyLanguage in the base class.
 */
#include "dictionary/configurationmanagerlanguageloader.h"

#include "foundation/databasemanager.h"

#include <QSet>

ConfigurationManagerLanguageLoader::ConfigurationManagerLanguageLoader(IDatabaseManager *settings)
    : m_settings(settings ? *settings : DatabaseManager::instance())
{}

bool ConfigurationManagerLanguageLoader::setCurrentLanguage(const QLocale &locale)
{
    // Both writes run before the results are combined, so a failed language write does not stop
    // the country write. The call reports true only when both succeed.
    const bool languageStored = m_settings.setValue(DbEntry::LanguageSelected, QString::number(int(locale.language())));
    const bool countryStored = m_settings.setValue(DbEntry::CountrySelected, QString::number(int(locale.country())));
    return languageStored && countryStored;
}

QList<QLocale> ConfigurationManagerLanguageLoader::getAvailableLanguages()
{
    const QStringList obdCodes =
        listTranslationCodes(obdTranslationDirectory, obdTranslationPrefix, obdTranslationSuffix);
    const QStringList menuCodes =
        listTranslationCodes(menuTranslationDirectory, menuTranslationPrefix, menuTranslationSuffix);

    // Only codes found in both the obd and the menu lists are kept; for example {de, en, fr} and
    // {en, fr, it} give {en, fr}.
    QSet<QString> codes(obdCodes.cbegin(), obdCodes.cend());
    codes.intersect(QSet<QString>(menuCodes.cbegin(), menuCodes.cend()));
    return codesToLocales(codes.values());
}

QLocale ConfigurationManagerLanguageLoader::getCurrentLanguage(bool *isSet)
{
    bool set = true;
    QString country = m_settings.getValue(DbEntry::CountrySelected);
    QString language = m_settings.getValue(DbEntry::LanguageSelected);
    // Either entry missing sends both back to the default, so a stored language never pairs with
    // the default country.
    if (country.isEmpty() || language.isEmpty()) {
        set = false;
        country = QString::number(int(QLocale::UnitedKingdom));
        language = QString::number(int(QLocale::English));
    }
    if (isSet)
        *isSet = set;
    // Text that is not a number reads as 0.
    return QLocale(QLocale::Language(language.toInt()), QLocale::Country(country.toInt()));
}

bool ConfigurationManagerLanguageLoader::loadLanguage(const QLocale &locale, bool store)
{
    return applyLanguage(QLocale(locale), store);
}
