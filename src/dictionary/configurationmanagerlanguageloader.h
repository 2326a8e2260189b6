#pragma once

#include "dictionary/abstractlanguageloader.h"

class IDatabaseManager;

// Remembers the language in the settings entries "LanguageSelected" and
// "CountrySelected" and offers every language whose menu and dictionary
// translations are both present.
class ConfigurationManagerLanguageLoader : public AbstractLanguageLoader
{
    Q_OBJECT

public:
    // Settings go to the program's settings unless others are given.
    explicit ConfigurationManagerLanguageLoader(IDatabaseManager *settings = nullptr);

    bool setCurrentLanguage(const QLocale &locale) override;
    QList<QLocale> getAvailableLanguages() override;
    // English, United Kingdom when nothing (or only half) is stored.
    QLocale getCurrentLanguage(bool *isSet = nullptr) override;
    bool loadLanguage(const QLocale &locale, bool store) override;

private:
    IDatabaseManager &m_settings;
};
