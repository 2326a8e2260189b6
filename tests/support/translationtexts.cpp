#include "translationtexts.h"

#include <QFile>
#include <QRegularExpression>
#include <QXmlStreamReader>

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

QSet<QString> dictionaryTexts(const QString &path)
{
    QSet<QString> texts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return texts;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        xml.readNext();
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

namespace {

QString source(const char *path)
{
    return QStringLiteral(TAVRINO_SOURCE_DIR "/") + QLatin1String(path);
}

} // namespace

const LanguageTexts &LanguageTexts::sample()
{
    static const LanguageTexts texts;
    return texts;
}

LanguageTexts::LanguageTexts()
{
    const QHash<QString, QString> englishTs = readTs(source("resources/translations/lang.en_GB.ts"));
    const QHash<QString, QString> germanTs = readTs(source("resources/translations/lang.de_DE.ts"));
    QSet<QString> english = dictionaryTexts(source("resources/common/translations/KVO_OBD_Translations_en-GB.xml"));
    english.unite(dictionaryTexts(source("resources/common/KVO_OBD.xml")));
    QSet<QString> german = dictionaryTexts(source("resources/common/translations/KVO_OBD_Translations_de-DE.xml"));
    for (const QString &text : englishTs)
        english.insert(text);
    for (const QString &text : germanTs)
        german.insert(text);
    m_englishOnly = english.subtract(german);

    static const QRegularExpression singleWord(QStringLiteral("^[A-Z][A-Z0-9]+$"));
    for (const QHash<QString, QString> *texts : {&englishTs, &germanTs}) {
        for (auto it = texts->cbegin(); it != texts->cend(); ++it) {
            if (singleWord.match(it.key()).hasMatch() && it.value() != it.key())
                m_singleWordIds.insert(it.key());
        }
    }
}
