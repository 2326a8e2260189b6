#pragma once

#include <QList>
#include <QLocale>

// Chooses the language and country in which the system shows its texts and
// remembers the choice.
class ILanguageLoader
{
public:
    virtual ~ILanguageLoader() = default;

    // The languages for which every translation the system needs is present.
    virtual QList<QLocale> getAvailableLanguages() = 0;
    // The remembered language; *isSet is false when a default was used.
    virtual QLocale getCurrentLanguage(bool *isSet = nullptr) = 0;
    // Makes the language active and, when store is true, remembers it. False
    // when the language could not be made active or could not be remembered.
    virtual bool loadLanguage(const QLocale &locale, bool store) = 0;
};
