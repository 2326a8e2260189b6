/*
 * Process-wide wrapper around a ConfigurationManagerLanguageLoader: every ILanguageLoader call is
 * forwarded to it unchanged, and its change signal is re-emitted as this object's hasChanged.
 */
#include "app/languageloader.h"

#include "dictionary/configurationmanagerlanguageloader.h"

LanguageLoader &LanguageLoader::instance()
{
    // Built on first use with no settings given, so instance() always works on the program's
    // settings.
    static LanguageLoader loader;
    return loader;
}

LanguageLoader::LanguageLoader(IDatabaseManager *settings)
    : m_loader(std::make_unique<ConfigurationManagerLanguageLoader>(settings))
{
    // Relayed so that QML bindings on "changed" follow the active language.
    connect(m_loader.get(), &AbstractLanguageLoader::hasChanged, this, &LanguageLoader::hasChanged);
}

LanguageLoader::~LanguageLoader() = default;

QList<QLocale> LanguageLoader::getAvailableLanguages()
{
    return m_loader->getAvailableLanguages();
}

QLocale LanguageLoader::getCurrentLanguage(bool *isSet)
{
    return m_loader->getCurrentLanguage(isSet);
}

bool LanguageLoader::loadLanguage(const QLocale &locale, bool store)
{
    return m_loader->loadLanguage(QLocale(locale), store);
}
