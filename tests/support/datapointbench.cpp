/*
 * Helpers for the datapoint tests: locating the compiled common bundle, registering it and loading
 * the sample dictionary with its English texts, and undoing both, plus a KVOstruct's bytes as the
 * bus carries them. DataPointBench ties a fake node and a fake bus together through a handler;
 * setUp() gives it a fresh bus, and tearDown() detaches the bus again.
 */
#include "datapointbench.h"

#include "datapoints/asynchronousdatapointvalue.h"
#include "datapoints/kvostruct.h"
#include "datapoints/structconversion.h"

#include <QResource>

#include <vector>

QString commonBundle()
{
    // The path lies in the build folder and is fixed when the program is compiled.
    return QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/common-resources.rcc");
}

QString dictionaryTranslation(const QString &language)
{
    return QStringLiteral(":/common/resources/translations/KVO_OBD_Translations_") + language + QStringLiteral(".xml");
}

bool openSampleDictionary()
{
    // The dictionary is loaded only when the bundle was registered.
    return QResource::registerResource(commonBundle()) && loadSampleDictionary();
}

bool loadSampleDictionary()
{
    // Reset first, so the texts load into a new dictionary and not over an earlier test's one.
    ObjectDictionaryHelper::resetForTesting();
    return ObjectDictionaryHelper::getInstance()->loadTranslation(dictionaryTranslation(QStringLiteral("en-GB")));
}

void closeSampleDictionary()
{
    // The dictionary is dropped while the bundle it was read from is still registered.
    ObjectDictionaryHelper::resetForTesting();
    QResource::unregisterResource(commonBundle());
}

QByteArray bytesOf(const KVOstruct &value)
{
    std::vector<unsigned char> raw;
    StructConversion::toBytes(raw, value);
    // Copies the bytes that toBytes() filled into a QByteArray of the same length.
    return QByteArray(reinterpret_cast<const char *>(raw.data()), int(raw.size()));
}

DataPointBench::DataPointBench(uint8_t line, uint8_t nodeId, const QString &displayName)
    : node(line, nodeId, displayName)
{}

void DataPointBench::setUp()
{
    AsynchronousDataPointValue::resetForTesting();
    // The bus is reset before the handler is pointed at it, so each test starts with a new fake
    // bus.
    bus.reset();
    handler.setBusQuery(&bus);
}

void DataPointBench::tearDown()
{
    // The handler lets go of the bus before the asynchronous values are reset.
    handler.setBusQuery(nullptr);
    AsynchronousDataPointValue::resetForTesting();
}
