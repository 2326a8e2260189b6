// The appliance event log of this unit's own node (datapoint 0x506C): nine
// bytes per record, trailing bytes ignored. Every record of a known class
// and kind becomes an event that describes and copies itself; the others
// become none.

#include "fuzzcheck.h"
#include "system/applianceevent.h"
#include "system/applianceeventlistener.h"
#include "system/applianceeventrecord.h"
#include "system/applianceserviceevent.h"

#include <memory>

namespace {

bool makesAnEvent(const ApplianceEventRecord &record)
{
    if (record.eventClass == 6)
        return true;
    if (record.eventClass != 2)
        return false;
    if (record.data[0] == 4)
        return record.data[1] >= 1 && record.data[1] <= 4;
    if (record.data[0] == 5)
        return record.data[1] == 1 || record.data[1] == 3;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = fuzzBytes(data, size);
    const QVector<ApplianceEventRecord> records = ApplianceEventRecord::parseLog(bytes);
    FUZZ_CHECK(records.size() == int(size / ApplianceEventRecord::Size));

    for (int i = 0; i < records.size(); ++i) {
        const ApplianceEventRecord &record = records[i];
        const uint8_t *raw = data + i * ApplianceEventRecord::Size;
        FUZZ_CHECK(record.sequence == raw[0]);
        FUZZ_CHECK(record.nodeId == (raw[1] & 0x3F) && record.lineBits == raw[1] >> 6);
        FUZZ_CHECK(record.eventClass == raw[2]);
        for (int d = 0; d < 6; ++d)
            FUZZ_CHECK(record.data[size_t(d)] == raw[3 + d]);
        FUZZ_CHECK(record.actualPower() >= 0 && record.actualPower() <= 655.35);

        const std::unique_ptr<ApplianceEvent> event = ApplianceEventListener::eventFor(record, nullptr);
        FUZZ_CHECK(bool(event) == makesAnEvent(record));
        if (!event)
            continue;
        FUZZ_CHECK(event->getEventClass() == record.eventClass && !event->getNode());
        if (const auto *service = dynamic_cast<const ApplianceServiceEvent *>(event.get()))
            FUZZ_CHECK(service->getServiceKind() == record.data[0]);
        const QString text = event->toString();
        FUZZ_CHECK(text.startsWith(QStringLiteral("HMIEvent, type=")));
        const std::unique_ptr<HMIEvent> copy(event->clone());
        FUZZ_CHECK(copy->type() == event->type() && copy->toString() == text);
    }

    // A record is never new against its own sequence number.
    if (size > 0)
        FUZZ_CHECK(!ApplianceEventListener::isNewRecord(data[0], data[0]));
    return 0;
}
