#pragma once

#include <QByteArray>
#include <QHash>
#include <QSet>
#include <QString>
#include <QStringList>

// The translations of a .ts file, id to text.
QHash<QString, QString> readTs(const QString &path);

// Every text of a dictionary file: the elements' own texts and the
// descriptions held in attributes.
QSet<QString> dictionaryTexts(const QString &path);

// The texts an installation holds (its devices', zones' and activities'
// names, the installer's details), shown as they are in every language: the
// text values of a simulation file's content (resources/CANDataPoints/*.csv).
QStringList installationTexts(const QByteArray &simulationFile);

// The texts a page may show in one language and not in the other, from the
// program's translations (resources/translations/lang.*.ts) and the sample
// dictionary's texts in English and German.
class LanguageTexts
{
public:
    // Read once from the source tree.
    static const LanguageTexts &sample();

    // An English text that no German text equals: shown on a German page,
    // it is untranslated.
    bool isEnglishOnly(const QString &text) const { return m_englishOnly.contains(text); }
    // A translation id of a single word ("OFF") whose text differs from
    // it: shown, it is a raw id.
    bool isSingleWordId(const QString &text) const { return m_singleWordIds.contains(text); }
    // The words of a text (of two letters or more) that English texts use
    // and no German text does, as they stand in it: in a line on a German
    // page, a piece left in English.
    QStringList englishOnlyWords(const QString &text) const;

private:
    LanguageTexts();

    QSet<QString> m_englishOnly;
    QSet<QString> m_singleWordIds;
    // Lower case.
    QSet<QString> m_englishOnlyWords;
};
