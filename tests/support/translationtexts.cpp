/*
 * Collects the texts a page may show from the translation sources. readTs maps the message ids of
 * a .ts file to their translations, dictionaryTexts gathers the element texts and Description
 * attributes of a dictionary XML file, and installationTexts pulls name-like strings out of a
 * simulation CSV. LanguageTexts builds its three sets once, from the English and German files
 * under the source tree, and then answers whether a text or its words appear only in English, or
 * whether a text is a bare single-word id.
 */
#include "translationtexts.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>
#include <QRegularExpression>
#include <QXmlStreamReader>

#include <algorithm>

// Each message start element sets the current id, and a later translation element is stored under
// it. A message without an id attribute gets an empty id, so its translation is dropped. A
// duplicate id keeps the last translation, since QHash::insert replaces. An unreadable file gives
// an empty hash.
QHash<QString, QString> readTs(const QString &path)
{
    QHash<QString, QString> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    QString id;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        if (xml.name() == QLatin1String("message"))
            id = xml.attributes().value(QStringLiteral("id")).toString();
        else if (xml.name() == QLatin1String("translation") && !id.isEmpty())
            texts.insert(id, xml.readElementText());
    }
    return texts;
}

// Set semantics merge equal texts from different elements. An unreadable file gives an empty set.
QSet<QString> dictionaryTexts(const QString &path)
{
    QSet<QString> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
        // Checked before the start-element test, because the continue below would otherwise skip
        // every character token.
        if (xml.isCharacters() && !xml.isWhitespace())
            texts.insert(xml.text().toString().trimmed());
        if (!xml.isStartElement())
            continue;
        for (const QXmlStreamAttribute &attribute : xml.attributes()) {
            if (attribute.name().endsWith(QLatin1String("Description")))
                texts.insert(attribute.value().toString().trimmed());
        }
    }
    return texts;
}

// Texts are kept in the order they are first met, and each appears once.
QStringList installationTexts(const QByteArray &simulationFile)
{
    QStringList texts;
    // "node,index,sub-index,bytes,description": a text is bytes that end
    // with a NUL.
    for (const QByteArray &line : simulationFile.split('\n')) {
        const QList<QByteArray> fields = line.split(',');
        if (fields.size() < 4)
            continue;
        const QByteArray bytes = QByteArray::fromHex(fields[3]);
        // Three bytes at least: two characters and the closing NUL. A two-byte value ending in 0
        // is never taken.
        if (bytes.size() < 3 || !bytes.endsWith('\0'))
            continue;
        // A name, not a number whose last byte is 0: printable, two letters
        // or more.
        const QString text = QString::fromUtf8(bytes.chopped(1));
        // The replacement character marks bytes that were not valid UTF-8, so a binary value is
        // rejected even if the rest prints.
        const bool printable = std::all_of(text.begin(), text.end(), [](const QChar ch) {
            return ch.isPrint() && ch != QChar::ReplacementCharacter;
        });
        if (printable && std::count_if(text.begin(), text.end(), [](const QChar ch) { return ch.isLetter(); }) >= 2
            && !texts.contains(text))
            texts << text;
    }
    return texts;
}

namespace {

// Source-relative paths, so the tests read the checked-in files, not installed copies.
QString source(const char *path)
{
    return QStringLiteral(TAVRINO_SOURCE_DIR "/") + QLatin1String(path);
}

// The words of a text, of two letters or more.
QStringList wordsOf(const QString &text)
{
    // Splits on runs of non-letters, so digits and punctuation separate words. For example, "A
    // big-day 2" gives "A", "big" and "day", and then "A" is dropped for its length.
    static const QRegularExpression notLetters(QStringLiteral("[^\\p{L}]+"));
    QStringList words = text.split(notLetters, Qt::SkipEmptyParts);
    words.erase(std::remove_if(words.begin(), words.end(), [](const QString &word) { return word.size() < 2; }),
                words.end());
    return words;
}

QSet<QString> lowerCaseWords(const QSet<QString> &texts)
{
    QSet<QString> words;
    for (const QString &text : texts) {
        for (const QString &word : wordsOf(text))
            words.insert(word.toLower());
    }
    return words;
}

} // namespace

// A function-local static, so the files are parsed on the first call only, and later calls share
// the same sets.
const LanguageTexts &LanguageTexts::sample()
{
    static const LanguageTexts texts;
    return texts;
}

LanguageTexts::LanguageTexts()
{
    const QHash<QString, QString> englishTs = readTs(source("resources/translations/lang.en_GB.ts"));
    const QHash<QString, QString> germanTs = readTs(source("resources/translations/lang.de_DE.ts"));
    // English combines the English dictionary, the base dictionary and the English .ts
    // translations. German has only the German dictionary and the German .ts translations.
    QSet<QString> english = dictionaryTexts(source("resources/common/translations/KVO_OBD_Translations_en-GB.xml"));
    english.unite(dictionaryTexts(source("resources/common/KVO_OBD.xml")));
    QSet<QString> german = dictionaryTexts(source("resources/common/translations/KVO_OBD_Translations_de-DE.xml"));
    for (const QString &text : englishTs)
        english.insert(text);
    for (const QString &text : germanTs)
        german.insert(text);
    // Must come before the next line, because subtract changes english in place. In the reverse
    // order, the words would be taken from the already reduced set.
    m_englishOnlyWords = lowerCaseWords(english).subtract(lowerCaseWords(german));
    m_englishOnly = english.subtract(german);

    // Upper-case letters and digits, starting with a letter, at least two characters long. "OFF"
    // matches, "Off" and "O" do not. An id qualifies from either language's file if its
    // translation there differs from the id.
    static const QRegularExpression singleWord(QStringLiteral("^[A-Z][A-Z0-9]+$"));
    for (const QHash<QString, QString> *texts : {&englishTs, &germanTs}) {
        for (auto it = texts->cbegin(); it != texts->cend(); ++it) {
            if (singleWord.match(it.key()).hasMatch() && it.value() != it.key())
                m_singleWordIds.insert(it.key());
        }
    }
}

// Words are compared in lower case but returned as written, in text order. Duplicates are dropped
// case-sensitively, so "Boost" and "boost" would both be listed.
QStringList LanguageTexts::englishOnlyWords(const QString &text) const
{
    QStringList english;
    for (const QString &word : wordsOf(text)) {
        if (m_englishOnlyWords.contains(word.toLower()) && !english.contains(word))
            english << word;
    }
    return english;
}
