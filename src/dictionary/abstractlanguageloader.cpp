/*
 * Finds and activates the translations of a language: menu texts as .qm files loaded into a
 * QTranslator, and dictionary texts as XML files handed to ObjectDictionaryHelper. Both lookups
 * first try the locales that match both language and country, then those that match the language
 * alone. The dictionary lookup then falls back to a two-letter code. applyLanguage needs both
 * files before it swaps the installed translator, applies the dictionary file, stores the choice
 * through the subclass's setCurrentLanguage when asked, and emits hasChanged. Subclasses use
 * listTranslationCodes and codesToLocales to turn file names into locales.
 */
#include "dictionary/abstractlanguageloader.h"

#include "dictionary/objectdictionaryhelper.h"
#include "foundation/logger.h"

#include <QCoreApplication>
#include <QDir>
#include <QTranslator>

// The language loaders log as one source.

namespace {

// For the code "de-DE" this gives
// ":/common/resources/translations/KVO_OBD_Translations_de-DE.xml".
QString obdTranslationPath(const QString &code)
{
    return AbstractLanguageLoader::obdTranslationDirectory + AbstractLanguageLoader::obdTranslationPrefix + code
           + AbstractLanguageLoader::obdTranslationSuffix;
}

// The two-letter codes older dictionary translation files carry.
QString oldLanguageCode(QLocale::Language language)
{
    // Every language not listed here falls back to "GB".
    switch (language) {
    case QLocale::German:
        return QStringLiteral("DE");
    case QLocale::French:
        return QStringLiteral("FR");
    case QLocale::Dutch:
        return QStringLiteral("NL");
    case QLocale::Portuguese:
        return QStringLiteral("PT");
    case QLocale::Spanish:
        return QStringLiteral("ES");
    case QLocale::Italian:
        return QStringLiteral("IT");
    default:
        return QStringLiteral("GB");
    }
}

} // namespace

const QString AbstractLanguageLoader::menuTranslationDirectory = QStringLiteral(":/resources/translations/");
const QString AbstractLanguageLoader::menuTranslationPrefix = QStringLiteral("lang.");
const QString AbstractLanguageLoader::menuTranslationSuffix = QStringLiteral(".qm");
const QString AbstractLanguageLoader::obdTranslationDirectory = QStringLiteral(":/common/resources/translations/");
const QString AbstractLanguageLoader::obdTranslationPrefix = QStringLiteral("KVO_OBD_Translations_");
const QString AbstractLanguageLoader::obdTranslationSuffix = QStringLiteral(".xml");

AbstractLanguageLoader::AbstractLanguageLoader(QObject *parent)
    : QObject(parent)
{}

// Destroying the translator also takes it out of the application.
AbstractLanguageLoader::~AbstractLanguageLoader() = default;

bool AbstractLanguageLoader::applyLanguage(const QLocale &locale, bool store)
{
    // The path is looked up first but only checked after the menu translation has loaded; both
    // must be found.
    const QString path = getOBDTranslationFilePath(locale);
    // Loading replaces a translator's content even when it fails, so the new
    // language goes into a translator of its own and replaces the active one
    // only when it is complete.
    auto loaded = std::make_unique<QTranslator>();
    const bool ok = loadMenuTextTranslation(locale, *loaded);
    // On failure the new translator is discarded and the installed one stays in place.
    if (!ok || path.isEmpty())
        return false;

    // The old translator is taken out of the application before the assignment below destroys it.
    if (m_translator)
        QCoreApplication::removeTranslator(m_translator.get());
    m_translator = std::move(loaded);
    QCoreApplication::installTranslator(m_translator.get());

    ObjectDictionaryHelper::getInstance()->loadTranslation(path);

    // With store false the result is true. Otherwise it is what setCurrentLanguage reports, and
    // hasChanged fires either way because the texts have already changed.
    const bool result = store ? setCurrentLanguage(locale) : true;
    emit hasChanged();
    return result;
}

bool AbstractLanguageLoader::loadMenuTextTranslation(const QLocale &locale, QTranslator &translator) const
{
    const QLocale::Language language = locale.language();
    const QLocale::Country country = locale.country();

    // The first candidate whose file loads wins; candidate names are in QLocale form, such as
    // de_DE.
    const auto tryLocales = [&translator](const QList<QLocale> &candidates) {
        for (const QLocale &candidate : candidates) {
            if (translator.load(menuTranslationPrefix + candidate.name(), menuTranslationDirectory, QString(),
                                menuTranslationSuffix))
                return true;
        }
        return false;
    };

    // matchingLocales may give several locales (one per script) or none; an empty list gives
    // false.
    if (tryLocales(QLocale::matchingLocales(language, QLocale::AnyScript, country)))
        return true;
    LOGF_FROM("languageloader", LogLevel::Warning,
                 "Could not find country and language combination %d and %d, trying to find locale based only on language",
                 int(country), int(language));
    if (tryLocales(QLocale::matchingLocales(language, QLocale::AnyScript, QLocale::AnyCountry)))
        return true;
    LOGF_FROM("languageloader", LogLevel::Error, "Loading menu translations for language %d and country %d failed", int(language),
                 int(country));
    return false;
}

QString AbstractLanguageLoader::getOBDTranslationFilePath(const QLocale &locale)
{
    const QLocale::Language language = locale.language();
    const QLocale::Country country = locale.country();

    const auto findPath = [](const QList<QLocale> &candidates) {
        for (const QLocale &candidate : candidates) {
            // QLocale names use "_" (pt_BR) but the dictionary files use "-", so pt_BR is looked
            // up as the pt-BR file.
            const QString path = obdTranslationPath(candidate.name().replace('_', '-'));
            if (ObjectDictionaryHelper::translationSupported(path))
                return path;
        }
        return QString();
    };

    QString path = findPath(QLocale::matchingLocales(language, QLocale::AnyScript, country));
    if (!path.isEmpty())
        return path;
    LOGF_FROM("languageloader", LogLevel::Warning,
                 "Could not find country and language combination %d and %d, trying to find locale based only on language",
                 int(country), int(language));
    path = findPath(QLocale::matchingLocales(language, QLocale::AnyScript, QLocale::AnyCountry));
    if (!path.isEmpty())
        return path;

    LOGF_FROM("languageloader", LogLevel::Warning, "Falling back on old language coding for OBD translation XML's");
    // Last resort: German looks for KVO_OBD_Translations_DE.xml.
    path = obdTranslationPath(oldLanguageCode(language));
    if (ObjectDictionaryHelper::translationSupported(path))
        return path;
    LOGF_FROM("languageloader", LogLevel::Error, "Loading of OBD translation XML also failed for old language coding");
    return QString();
}

QStringList AbstractLanguageLoader::listTranslationCodes(const QString &directory, const QString &prefix,
                                                         const QString &suffix)
{
    QStringList codes;
    // Files are matched by the wildcard prefix*suffix and left unsorted, so the codes come in
    // directory order.
    const QStringList names = QDir(directory).entryList({prefix + '*' + suffix}, QDir::NoFilter, QDir::Unsorted);
    for (QString name : names) {
        // remove deletes every occurrence of the text, not only the leading prefix and the
        // trailing suffix.
        name.remove(prefix);
        name.remove(suffix);
        // A dictionary-style de-DE becomes de_DE, the QLocale form.
        name.replace('-', '_');
        codes.append(name);
    }
    return codes;
}

QList<QLocale> AbstractLanguageLoader::codesToLocales(const QStringList &codes)
{
    QList<QLocale> locales;
    for (const QString &code : codes) {
        QStringList parts = code.split('_', Qt::KeepEmptyParts);
        // Inserting the script as the second part turns de_DE into de_Latn_DE; a code without "_",
        // such as de, becomes de_Latn.
        parts.insert(1, QStringLiteral("Latn"));
        locales.append(QLocale(parts.join('_')));
    }
    return locales;
}
