// A node's error history as its devices report it: the entry count, then per
// entry its priority and count, code and group (a number, or a structure of
// two fields) and time, every read answered with the next value the input
// holds (fuzzdatapoint.h, SequenceBus). Whatever the device answers, the
// history lists entries in order, each with one-byte fields and its code
// text, and the error shown is one of the entries kept.

#include "bus/busqueryhandler.h"
#include "datapoints/metadatapoint.h"
#include "datapoints/datapointmapper.h"
#include "dictionary/objectdictionaryhelper.h"
#include "fakenode.h"
#include "fuzzcheck.h"
#include "fuzzdatapoint.h"
#include "fuzzprocess.h"
#include "system/errorentry.h"
#include "system/errorstate.h"

#include <map>
#include <memory>

namespace {

const char kDictionary[] = R"(<?xml version="1.0" encoding="UTF-8"?>
<Configuration>
  <MetaDataPoints>
    <MetaDataPointU8 Index="0x1003" SubIndex="0x0" Name="COUNT" Gain="1"/>
    <MetaDataPointU16 Index="0x1003" SubIndex="0x1" Name="CODE1" Gain="1"/>
    <MetaDataPointStruct Index="0x1003" SubIndex="0x2" Name="CODE2" StructName="ErrorCode"/>
    <MetaDataPointU16 Index="0x1003" SubIndex="0x3" Name="CODE3" Gain="1"/>
    <MetaDataPointStruct Index="0x1003" SubIndex="0x4" Name="CODE4" StructName="ErrorCode"/>
    <MetaDataPointU16 Index="0x2004" SubIndex="0x0" Name="PRIORITY" Gain="1" IsArray="True" MaxArraySize="0x10"/>
    <MetaDataPointTimeOfDay Index="0x2002" SubIndex="0x0" Name="TIME" IsArray="True" MaxArraySize="0x10"/>
  </MetaDataPoints>
  <Structures>
    <Structure Name="ErrorCode">
      <FieldU8 Name="CODE" BitOffset="0" BitLength="8" Gain="1"/>
      <FieldU8 Name="GROUP" BitOffset="8" BitLength="8" Gain="1"/>
    </Structure>
  </Structures>
  <ErrorCategories>
    <ErrorCategory Name="BLOCKING" Code="2" Description="Blocking errors">
      <ErrorCodes>
        <ErrorCode Code="6" Description="Flow sensor open"/>
      </ErrorCodes>
    </ErrorCategory>
  </ErrorCategories>
</Configuration>
)";

// The node's datapoints are made from the dictionary as a node makes them.
class HistoryNode : public FakeNode
{
public:
    explicit HistoryNode(BusQueryHandler *access) : FakeNode(0, 1, QStringLiteral("Boiler")), m_access(access) {}

    IMetaDataPoint *getMetaDataPoint(uint16_t index, int subIndex) override
    {
        return findMandatoryMetaDataPoint(index, subIndex);
    }
    IMetaDataPoint *findMandatoryMetaDataPoint(uint16_t index, int subIndex) override
    {
        std::unique_ptr<MetaDataPoint> &dataPoint = m_pool[index << 8 | subIndex];
        if (!dataPoint) {
            const ObdMetaDataPoint *entry = ObjectDictionaryHelper::getInstance()->getDataPoint(index, subIndex);
            if (!entry)
                return nullptr;
            dataPoint.reset(createDerivedMetaDataPoint(this, m_access, entry, nullptr, subIndex));
        }
        return dataPoint.get();
    }

private:
    BusQueryHandler *m_access;
    std::map<int, std::unique_ptr<MetaDataPoint>> m_pool;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static const bool loaded = (quietFuzzProcess(), loadDictionaryText(kDictionary), true);
    (void)loaded;
    FuzzReader input(data, size);
    SequenceBus bus(input);
    BusQueryHandler access;
    access.setBusQuery(&bus);
    HistoryNode node(&access);
    ErrorState state(&node, nullptr);

    QList<ErrorEntry *> history = state.getErrorHistory();
    FUZZ_CHECK(history.size() <= 127);
    int previous = 0;
    for (const ErrorEntry *entry : qAsConst(history)) {
        FUZZ_CHECK(entry->subIndex() > previous);
        previous = entry->subIndex();
        FUZZ_CHECK(entry->node() == &node && entry->deviceName() == QLatin1String("Boiler"));
        for (const int field : {entry->errorPriority(), entry->occurenceCount(), entry->errorCode(),
                                entry->errorGroup()})
            FUZZ_CHECK(field >= 0 && field <= 255);
        FUZZ_CHECK(entry->kvoErrorCode()
                   == ErrorEntry::codeText(entry->errorPriority(), entry->errorGroup(), entry->errorCode()));
    }

    const QList<ErrorEntry *> all = history;
    const ErrorEntry *shown = removeSuppressedErrors(history);
    FUZZ_CHECK(!shown || history.contains(const_cast<ErrorEntry *>(shown)));
    for (const ErrorEntry *kept : qAsConst(history))
        FUZZ_CHECK(all.contains(const_cast<ErrorEntry *>(kept)));
    qDeleteAll(all);
    return 0;
}
