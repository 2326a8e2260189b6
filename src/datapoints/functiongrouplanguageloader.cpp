/*
 * Reads and sets the appliance's language through enumeration datapoints of the function unit,
 * whose value texts carry locale codes. normaliseLocaleCode pulls an xx_YY code out of such a
 * text, and readLocaleCode applies it to one datapoint's current value. getCurrentLanguage and
 * getAvailableLanguages turn those codes into QLocale values. setCurrentLanguage instead searches
 * the value texts for the locale's code and confirms the write by reading it back.
 */
#include "datapoints/functiongrouplanguageloader.h"

#include "datapoints/ifunctionunit.h"
#include "datapoints/imetadatapointenum.h"
#include "foundation/logger.h"

#include <QRegularExpression>

// The language loaders log as one source.

namespace {

// Reads always go to the bus, never to a cached value.
constexpr int ReadNow = 0;

} // namespace

FunctionGroupLanguageLoader::FunctionGroupLanguageLoader(IFunctionUnit *functionUnit)
    : m_functionUnit(functionUnit)
{}

QString FunctionGroupLanguageLoader::normaliseLocaleCode(const QString &text)
{
    // \A ties the underscore form to the very start: "en_GB English" gives "en_GB", while "English
    // (en-GB)" falls through to the dashed search and also ends as "en_GB".
    static const QRegularExpression leadingCode(QStringLiteral("\\A[a-z]{2}_[A-Z]{2}"));
    static const QRegularExpression dashedCode(QStringLiteral("[a-z]{2}-[A-Z]{2}"));

    QString code;
    QRegularExpressionMatch match = leadingCode.match(text);
    if (match.hasMatch()) {
        code = match.captured();
    } else {
        match = dashedCode.match(text);
        if (match.hasMatch())
            code = match.captured();
    }
    // When neither pattern matched, the code is empty and stays empty.
    return code.replace('-', '_');
}

QString FunctionGroupLanguageLoader::readLocaleCode(int objectIndex, int subIndex)
{
    auto *dataPoint = dynamic_cast<IMetaDataPointEnum *>(m_functionUnit->getMetaDataPoint(objectIndex, subIndex));
    if (!dataPoint)
        return QString();
    const QString text = dataPoint->getValueDescription(ReadNow);
    // An empty text skips the pattern search, so a failed read yields an empty code.
    return text.isEmpty() ? QString() : normaliseLocaleCode(text);
}

QLocale FunctionGroupLanguageLoader::getCurrentLanguage(bool *isSet)
{
    bool set = true;
    QLocale result;
    const QString code = readLocaleCode(CurrentLanguageIndex, 0);
    if (code.isEmpty()) {
        LOGF_FROM("languageloader", LogLevel::Warning, "Current language not set");
        set = false;
    } else {
        result = QLocale(code);
        // Qt turns a code it cannot parse into the C locale with no country, so that pair marks
        // the reported code as unusable.
        if (result.language() == QLocale::C && result.country() == QLocale::AnyCountry) {
            LOGF_FROM("languageloader", LogLevel::Warning, "Current language with reported code %s is not properly formatted",
                         code.toUtf8().constData());
            set = false;
        }
    }
    if (isSet)
        *isSet = set;
    return result;
}

bool FunctionGroupLanguageLoader::setCurrentLanguage(const QLocale &locale)
{
    auto *dataPoint = dynamic_cast<IMetaDataPointEnum *>(m_functionUnit->getMetaDataPoint(CurrentLanguageIndex, 0));
    if (!dataPoint)
        return false;

    const QString name = locale.name();
    // Asking for all texts (0 to 255) lets a language outside the device's reported bounds still
    // be tried.
    const QStringList texts = dataPoint->getValueDescriptions(true);
    for (const QString &text : texts) {
        if (normaliseLocaleCode(text) != name)
            continue;
        // The appliance may refuse a value; only what it reports back counts.
        dataPoint->setValue(text);
        // The result of setValue is not trusted; if the read-back differs, the loop goes on to the
        // next text with the same code.
        if (dataPoint->getValueDescription(ReadNow) == text)
            return true;
    }
    return false;
}

QList<QLocale> FunctionGroupLanguageLoader::getAvailableLanguages()
{
    QStringList codes;
    if (auto *count = dynamic_cast<IMetaDataPointEnum *>(m_functionUnit->getMetaDataPoint(OfferedLanguagesIndex, 0))) {
        bool ok = false;
        // The value at sub-index 0 is the count n, and sub-indices 1 to n each hold one code.
        // Unreadable or codeless entries are skipped, so fewer than n locales may result; a failed
        // count gives an empty list.
        const int n = count->getValue(&ok, ReadNow);
        if (ok) {
            for (int i = 1; i <= n; ++i) {
                const QString code = readLocaleCode(OfferedLanguagesIndex, i);
                if (!code.isEmpty())
                    codes.append(code);
            }
        }
    }
    return codesToLocales(codes);
}

bool FunctionGroupLanguageLoader::loadLanguage(const QLocale &locale, bool store)
{
    return applyLanguage(QLocale(locale), store);
}
