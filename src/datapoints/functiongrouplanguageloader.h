#pragma once

#include "dictionary/abstractlanguageloader.h"

class IFunctionUnit;

// Remembers the language in the appliance: one enumeration datapoint of a
// function unit carries the current language code as its value text, a row of
// them the codes of the languages the appliance offers. Every read goes to the
// bus at once.
class FunctionGroupLanguageLoader : public AbstractLanguageLoader
{
    Q_OBJECT

public:
    // The unit is not owned and must outlive the loader.
    explicit FunctionGroupLanguageLoader(IFunctionUnit *functionUnit);

    // Writes the first value whose text carries the locale's code and that the
    // appliance then reports back; false when none does.
    bool setCurrentLanguage(const QLocale &locale) override;
    // In the order the appliance lists them, each in the Latin script.
    QList<QLocale> getAvailableLanguages() override;
    // The default locale (or the "C" locale for a code Qt does not know), with
    // *isSet false, when the appliance reports no usable code.
    QLocale getCurrentLanguage(bool *isSet = nullptr) override;
    bool loadLanguage(const QLocale &locale, bool store) override;

    // The code (xx_YY) carried by the value text of one datapoint; empty when
    // the datapoint is missing, not an enumeration, unreadable or carries none.
    QString readLocaleCode(int objectIndex, int subIndex);
    // "xx_YY" at the start of the text, else the first "xx-YY" in it, written
    // as xx_YY; empty when the text holds neither.
    static QString normaliseLocaleCode(const QString &text);

    static constexpr int CurrentLanguageIndex = 0x300E;
    static constexpr int OfferedLanguagesIndex = 0x50EA;

private:
    IFunctionUnit *m_functionUnit;
};
