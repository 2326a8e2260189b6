/*
 * Builds and applies the country and language choice. On entry the loader's locales fill two maps:
 * each locale adds its native country name and its capitalised native language name, and a
 * language found in the extra-countries table also adds those countries under their native names.
 * Both lists are sorted without regard to case, and the stored country, with its language where
 * possible, picks the starting row. A choice is resolved back through the maps, written to three
 * settings entries and the master node, made the default locale and loaded; the notice and the
 * navigation follow.
 */
#include "editors/countrylanguagedatamodel.h"

#include "app/languageloader.h"
#include "app/navigationmanager.h"
#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/inode.h"
#include "editors/iso3166.h"
#include "foundation/databasemanager.h"
#include "system/functionunitmapper.h"

#include <QLocale>

namespace {

// Countries with several languages: each is listed once per language.
struct ExtraCountry
{
    QLocale::Language language;
    QLocale::Country country;
};

const ExtraCountry extraCountries[] = {
    {QLocale::Dutch, QLocale::Belgium},       {QLocale::French, QLocale::Belgium},
    {QLocale::German, QLocale::Switzerland},  {QLocale::French, QLocale::Switzerland},
    {QLocale::Italian, QLocale::Switzerland},
};

QString capitalised(const QString &text)
{
    // Only the first character is upper-cased, so "français" becomes "Français"; empty text is
    // returned as it is.
    return text.isEmpty() ? text : text.left(1).toUpper() + text.mid(1);
}

int settingNumber(DbEntry entry)
{
    bool ok = false;
    const int number = DatabaseManager::instance().getValue(entry).toInt(&ok);
    // An empty or non-numeric entry reads as 0.
    return ok ? number : 0;
}

} // namespace

CountryLanguageDataModel::CountryLanguageDataModel(bool inWizard, ILanguageLoader *loader)
    : DataModel(QString(), QString())
    , m_inWizard(inWizard)
    , m_loader(loader ? loader : &LanguageLoader::instance())
{
    setTexts();
}

CountryLanguageDataModel::~CountryLanguageDataModel() = default;

void CountryLanguageDataModel::setTexts()
{
    setTitle(qtTrId("LOCALE_SELECT_TITLE"));
    setDescription(qtTrId("LOCALE_SELECT_DESCRIPTION"));
}

void CountryLanguageDataModel::onEntry()
{
    // The model may have been made before another language was chosen (a
    // menu's row, a wizard's step): the page is named in the language of
    // the moment.
    setTexts();
    fillCountryLanguageLists();
    publishProperties();
}

void CountryLanguageDataModel::fillCountryLanguageLists()
{
    const QList<QLocale> available = m_loader->getAvailableLanguages();
    // Both maps are cleared first, so a re-entry drops rows the loader no longer offers.
    m_countryMap.clear();
    m_languageMap.clear();
    for (const QLocale &locale : available) {
        // When two locales give the same native country name, the one met later overwrites the
        // pair.
        m_countryMap[locale.nativeCountryName()] = qMakePair(int(locale.country()), int(locale.language()));
        m_languageMap[capitalised(locale.nativeLanguageName())] = int(locale.language());
        for (const ExtraCountry &extra : extraCountries) {
            if (extra.language != locale.language())
                continue;
            m_countryMap[QLocale(extra.language, extra.country).nativeCountryName()] =
                qMakePair(int(extra.country), int(extra.language));
        }
    }
    // The map keys come sorted case-sensitively; they are sorted again so names with lower-case
    // initials do not fall to the end.
    QStringList languages = m_languageMap.keys();
    languages.sort(Qt::CaseInsensitive);
    setLanguages(languages);
    QStringList countries = m_countryMap.keys();
    countries.sort(Qt::CaseInsensitive);
    setCountries(countries);

    const int storedCountry = settingNumber(DbEntry::CountrySelected);
    const int storedLanguage = settingNumber(DbEntry::LanguageSelected);
    int row = 0;
    // Every row of the stored country moves the cursor, and the loop stops at one that also has
    // the stored language. With "België" (Dutch) and "Belgique" (French) stored as Belgium and
    // German, neither matches the language and the last Belgian row stays; with no row of the
    // country the cursor stays on row 0.
    for (int i = 0; i < m_countries.size(); ++i) {
        const QPair<int, int> entry = m_countryMap.value(m_countries.at(i));
        if (entry.first != storedCountry)
            continue;
        row = i;
        if (entry.second == storedLanguage)
            break;
    }
    setCurrentIndex(row);
}

int CountryLanguageDataModel::getPreferedLanguageIndex(int countryRow)
{
    // An out-of-range row gives an empty name, which the map lacks, so the pair (0, 0) and
    // language 0 result.
    const QString country = countryRow >= 0 && countryRow < m_countries.size() ? m_countries.at(countryRow) : QString();
    const int language = m_countryMap.value(country, qMakePair(0, 0)).second;
    // key() yields an empty name when no language name maps to that number, and the page then gets
    // -1.
    const QString name = m_languageMap.key(language);
    return name.isEmpty() ? -1 : int(m_languages.indexOf(name));
}

void CountryLanguageDataModel::setCountryLanguage(int countryRow, int languageRow)
{
    // The writing notice comes first, before the settings, the appliance and the language load are
    // worked through.
    setNotificationText(InformationNotification, qtTrId("LOCALE_WRITING_NOTIFICATION"), NotificationMs);

    DatabaseManager &settings = DatabaseManager::instance();
    const QString countryName =
        countryRow >= 0 && countryRow < m_countries.size() ? m_countries.at(countryRow) : QString();
    const int country = m_countryMap.value(countryName, qMakePair(0, 0)).first;
    // Each later write puts its call before "&& saved", so every entry is still written after a
    // failure and saved ends true only if all succeeded.
    bool saved = settings.setValue(DbEntry::CountrySelected, QString::number(country));

    // A country without an ISO code leaves the stored code and the
    // appliance's as they are.
    const uint16_t code = uint16_t(getIso3166CountryCode(country));
    if (code != 0) {
        saved = settings.setValue(DbEntry::CountryISO3166, QString::number(code)) && saved;
        // The code reaches the appliance only when master node 0 exists and its datapoint is
        // numeric; otherwise nothing is sent and no failure is recorded.
        if (INode *master = FunctionUnitMapper::instance()->getMasterNode(0)) {
            if (auto *countryCode =
                    dynamic_cast<IMetaDataPointNumeric *>(master->getMetaDataPoint(CountryCodeIndex, 0)))
                countryCode->setValue(code);
        }
    }

    const QString languageName =
        languageRow >= 0 && languageRow < m_languages.size() ? m_languages.at(languageRow) : QString();
    // A language row outside the list is stored as language 0.
    const int language = m_languageMap.value(languageName, 0);
    saved = settings.setValue(DbEntry::LanguageSelected, QString::number(language)) && saved;

    const QLocale chosen(static_cast<QLocale::Language>(language), static_cast<QLocale::Country>(country));
    QLocale::setDefault(chosen);
    m_loader->loadLanguage(chosen, true);
    // The page, still shown while the choice is said, speaks the language
    // chosen.
    setTexts();
    publishProperties();

    // Looked up after the new language was loaded. The choice holds until
    // the unit restarts even when it could not be stored (the settings store
    // logged why, and reads the entries as chosen until then); the wizard
    // goes on either way, as it could not get further by asking again.
    if (saved)
        setNotificationText(InformationNotification, qtTrId("LOCALE_WRITTEN_NOTIFICATION"), NotificationMs);
    else
        setNotificationText(ErrorNotification, qtTrId("LOCALE_WRITE_FAILED_NOTIFICATION"), NotificationMs);
    // The wizard is left by confirming its step; from the menu the screen returns home.
    if (m_inWizard)
        NavigationManager::instance().confirmAndExit();
    else
        NavigationManager::instance().goToHome();
}

int CountryLanguageDataModel::getIso3166CountryCode(int country)
{
    // AnyCountry is 0 and has no code of its own.
    if (country == QLocale::AnyCountry)
        return 0;
    const QList<QLocale> locales =
        QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::Country(country));
    if (locales.isEmpty())
        return 0;
    // The first matching locale's name, such as "de_DE", is split at the underscore and its second
    // part looked up; a name without an underscore gives 0.
    const QStringList parts = locales.first().name().split(QLatin1Char('_'));
    return parts.size() > 1 ? iso3166NumericCode(parts.at(1)) : 0;
}

QString CountryLanguageDataModel::getTimeZoneForCountry(int country)
{
    // The countries listed share one zone string and the United Kingdom has another; any other
    // country gets "TZ=0".
    switch (country) {
    case QLocale::Belgium:
    case QLocale::France:
    case QLocale::Germany:
    case QLocale::Italy:
    case QLocale::Netherlands:
    case QLocale::Portugal:
    case QLocale::Spain:
    case QLocale::Switzerland:
        return QStringLiteral("TZ=GMT+1GMT");
    case QLocale::UnitedKingdom:
        return QStringLiteral("TZ=GMT+0GMT");
    default:
        return QStringLiteral("TZ=0");
    }
}

int CountryLanguageDataModel::getWizardRelevanceLevel()
{
    DatabaseManager &settings = DatabaseManager::instance();
    return settings.getValue(DbEntry::CountrySelected).isEmpty() || settings.getValue(DbEntry::LanguageSelected).isEmpty()
               ? 2
               : 0;
}

void CountryLanguageDataModel::setCountries(const QStringList &countries)
{
    // Unchanged lists are not re-signalled.
    if (countries == m_countries)
        return;
    m_countries = countries;
    emit countriesChanged(m_countries);
}

void CountryLanguageDataModel::setLanguages(const QStringList &languages)
{
    if (languages == m_languages)
        return;
    m_languages = languages;
    emit languagesChanged(m_languages);
}
