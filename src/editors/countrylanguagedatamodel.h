#pragma once

#include "app/datamodel.h"

#include <QMap>
#include <QPair>
#include <QString>
#include <QStringList>

class ILanguageLoader;

// The unit's country, then its language, on "CountryLanguageScreen". The
// rows come from the languages the language loader offers: one country row
// per language under the country's name in that language (Belgium in Dutch
// and in French, Switzerland in German, French and Italian), each carrying
// its language to preselect. A choice is stored in settings entries 39
// (country), 40 (language) and 21 (ISO 3166-1 numeric code), sent to the
// master appliance (0x200E), made the default locale and loaded as the
// language of the screens and the dictionary. Countries and languages are
// the numbers of QLocale::Country and QLocale::Language.
class CountryLanguageDataModel : public DataModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList countries READ countries WRITE setCountries NOTIFY countriesChanged)
    Q_PROPERTY(QStringList languages READ languages WRITE setLanguages NOTIFY languagesChanged)

public:
    static constexpr uint16_t CountryCodeIndex = 0x200E;

    // In the first-run wizard a choice returns to the wizard, from the
    // system settings menu it ends on the home screen. The loader is the
    // process-wide one unless another is given (not owned).
    explicit CountryLanguageDataModel(bool inWizard, ILanguageLoader *loader = nullptr);
    ~CountryLanguageDataModel() override;

    QStringList countries() const { return m_countries; }
    QStringList languages() const { return m_languages; }

    // The language row that belongs to a country row; -1 when there is none.
    Q_INVOKABLE int getPreferedLanguageIndex(int countryRow);
    // Stores and applies the country of the one row and the language of the
    // other, then leaves the screen. A row outside its list stands for none.
    Q_INVOKABLE void setCountryLanguage(int countryRow, int languageRow);

    // The ISO 3166-1 numeric code of a country; 0 when Qt names no country
    // code for it.
    static int getIso3166CountryCode(int country);
    static QString getTimeZoneForCountry(int country);

    // 2 while entry 39 or entry 40 is empty, else 0.
    int getWizardRelevanceLevel() override;

public slots:
    void onEntry() override;
    void setCountries(const QStringList &countries);
    void setLanguages(const QStringList &languages);

signals:
    void countriesChanged(const QStringList &countries);
    void languagesChanged(const QStringList &languages);

private:
    // The title and the description, in the language of the moment.
    void setTexts();
    void fillCountryLanguageLists();

    QStringList m_countries;
    QStringList m_languages;
    // Native country name -> (country, language).
    QMap<QString, QPair<int, int>> m_countryMap;
    // Language name as shown -> language.
    QMap<QString, int> m_languageMap;
    bool m_inWizard;
    ILanguageLoader *m_loader;
};
