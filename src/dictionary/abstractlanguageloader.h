#pragma once

#include "dictionary/ilanguageloader.h"

#include <QObject>
#include <QStringList>

#include <memory>

class QTranslator;

// What every language loader shares: finding the menu and dictionary
// translation files of a language in the resource bundles, making them
// active and announcing the change. Where the choice is remembered is up to
// the concrete loader.
class AbstractLanguageLoader : public QObject, public ILanguageLoader
{
    Q_OBJECT

public:
    explicit AbstractLanguageLoader(QObject *parent = nullptr);
    ~AbstractLanguageLoader() override;

    // Remembers the language; true when it was stored completely.
    virtual bool setCurrentLanguage(const QLocale &locale) = 0;

    // Makes the language active: its menu translation replaces the one in use
    // and its dictionary translation is applied; then, when store is true,
    // the language is remembered. When either translation is missing nothing
    // changes, so the texts stay in the language they had.
    bool applyLanguage(const QLocale &locale, bool store);

    // Resource path of the dictionary translation file of the language, empty
    // when there is none.
    static QString getOBDTranslationFilePath(const QLocale &locale);
    // Loads the menu translation of the language into translator.
    bool loadMenuTextTranslation(const QLocale &locale, QTranslator &translator) const;

    // The translator of the active language; null until one was made active.
    QTranslator *translator() const { return m_translator.get(); }

    // A translation file is directory + prefix + language code + suffix; the
    // dictionary's files write the code with "-" in place of "_".
    static const QString menuTranslationDirectory;
    static const QString menuTranslationPrefix;
    static const QString menuTranslationSuffix;
    static const QString obdTranslationDirectory;
    static const QString obdTranslationPrefix;
    static const QString obdTranslationSuffix;

signals:
    void hasChanged();

protected:
    // The language codes (en_GB) of the files prefix*suffix in the directory.
    static QStringList listTranslationCodes(const QString &directory, const QString &prefix, const QString &suffix);
    // Every code in the Latin script: en_GB becomes en_Latn_GB.
    static QList<QLocale> codesToLocales(const QStringList &codes);

private:
    std::unique_ptr<QTranslator> m_translator;
};
