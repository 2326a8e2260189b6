#pragma once

#include "bus/busqueryhandler.h"
#include "dictionary/objectdictionaryhelper.h"
#include "fakebusquery.h"
#include "fakenode.h"
#include "hexbytes.h"

#include <QByteArray>
#include <QString>

#include <memory>

struct DatapointProperties;
class KVOstruct;

// What the datapoint tests share: the sample installation's object dictionary
// from the compiled common bundle, and one node on a fake bus.

// The compiled common bundle: the sample dictionary and its translations.
QString commonBundle();
// The dictionary's texts in one language ("en-GB", "de-DE"), inside the bundle.
QString dictionaryTranslation(const QString &language);
// For initTestCase: registers the common bundle, then loadSampleDictionary().
// False when either fails.
bool openSampleDictionary();
// Reads the sample dictionary afresh, with its English texts.
bool loadSampleDictionary();
// For cleanupTestCase: drops the dictionary, unregisters the bundle.
void closeSampleDictionary();

// A structure value's bytes as the bus carries them.
QByteArray bytesOf(const KVOstruct &value);

// A node on a fake bus: the datapoints made here talk to `node` through
// `handler`, which reads and writes `bus`.
class DataPointBench
{
public:
    DataPointBench(uint8_t line, uint8_t nodeId, const QString &displayName = QString());

    // For init(): a bus as new behind the handler, and no asynchronous value
    // left over from an earlier test.
    void setUp();
    // For cleanup(): drops the asynchronous values and takes the bus away.
    void tearDown();

    template <class DataPoint, class Entry>
    std::unique_ptr<DataPoint> make(const Entry *entry, const DatapointProperties *properties = nullptr,
                                    int subIndex = 0)
    {
        return std::make_unique<DataPoint>(&node, &handler, entry, properties, subIndex);
    }

    // A datapoint of the loaded dictionary's entry at the index (sub-index 0);
    // null when the dictionary has no entry there of the class Entry.
    template <class DataPoint, class Entry>
    std::unique_ptr<DataPoint> makeFromDictionary(uint16_t index, const DatapointProperties *properties = nullptr)
    {
        const auto *entry =
            dynamic_cast<const Entry *>(qAsConst(*ObjectDictionaryHelper::getInstance()).getDataPoint(index, 0));
        return entry ? make<DataPoint>(entry, properties) : nullptr;
    }

    FakeBusQuery bus;
    BusQueryHandler handler;
    FakeNode node;
};
