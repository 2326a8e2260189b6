/*
 * Polls the appliance event log on a timer, turns its bytes into records, keeps those whose
 * sequence numbers lie just ahead of the last one taken, and posts a typed event for each on the
 * HMI event hub. Each timeout runs readEventLog and then processEventLogRecords. That hands each
 * new record to createApplianceEvent, which looks up the record's node and lets eventFor pick the
 * event by event class, then by control in d0 and kind in d1. The last taken sequence number,
 * starting at 0, is the only state kept between polls.
 */
#include "system/applianceeventlistener.h"

#include "datapoints/imetadatapoint.h"
#include "foundation/hmieventaggregator.h"
#include "system/applianceplatformconfigurationevent.h"
#include "system/appliancetessavancalibrationevent.h"
#include "system/appliancetessavangastypeselectionevent.h"
#include "system/appliancevralfullcalibrationevent.h"
#include "system/appliancevralgastypeselectionevent.h"
#include "system/appliancevralpartialcalibrationevent.h"
#include "system/appliancevralprocessdataevent.h"
#include "system/inodeprovider.h"

namespace {

// Kinds in d1 for records whose d0 is the VRAL service kind.
enum VRALEventKind { VRALFullCalibration = 1, VRALPartialCalibration = 2, VRALGasTypeSelection = 3, VRALProcessData = 4 };
// Kinds in d1 for Tessavan records; kind 2 makes no event.
enum TessavanEventKind { TessavanCalibration = 1, TessavanGasTypeSelection = 3 };

} // namespace

ApplianceEventListener::ApplianceEventListener(INodeProvider *nodeProvider, IMetaDataPoint *eventLog)
    : QObject(nullptr)
    , m_nodeProvider(nodeProvider)
    , m_eventLog(eventLog)
{
    connect(&m_timer, &QTimer::timeout, this, &ApplianceEventListener::handleEventLogPolling);
    m_timer.start(PollIntervalMs);
}

ApplianceEventListener::~ApplianceEventListener() = default;

void ApplianceEventListener::handleEventLogPolling()
{
    processEventLogRecords(readEventLog());
}

QVector<ApplianceEventRecord> ApplianceEventListener::readEventLog()
{
    // With no event log datapoint, every poll finds no records.
    if (!m_eventLog)
        return {};
    return ApplianceEventRecord::parseLog(m_eventLog->readRaw());
}

bool ApplianceEventListener::isNewRecord(uint8_t sequence, uint8_t lastTaken)
{
    // Example: sequence 3 after 250 gives -247, plus 255 is 8, so it is new; sequence 250 after 3
    // gives 247, beyond 126, so it counts as old; an equal number gives 0, not new.
    int distance = int(sequence) - int(lastTaken);
    if (distance < 0)
        distance += 255;
    return distance >= 1 && distance <= 126;
}

void ApplianceEventListener::processEventLogRecords(const QVector<ApplianceEventRecord> &records)
{
    // Every record is compared with the number taken before this poll, so a
    // log read in any order yields each new record once.
    const uint8_t lastTaken = m_lastSequenceNumber;
    for (const ApplianceEventRecord &record : records) {
        if (!isNewRecord(record.sequence, lastTaken))
            continue;
        createApplianceEvent(record);
        // Taken per record, so a log out of order leaves the number of the last new record read,
        // not the highest.
        m_lastSequenceNumber = record.sequence;
    }
}

void ApplianceEventListener::createApplianceEvent(const ApplianceEventRecord &record)
{
    // A missing provider or an unknown node id leaves the event's node null.
    INode *node = m_nodeProvider ? m_nodeProvider->getNode(record.nodeId, 0) : nullptr;
    std::unique_ptr<ApplianceEvent> event = eventFor(record, node);
    if (event)
        HMIEventAggregator::postEvent(event.release(), 0);
}

std::unique_ptr<ApplianceEvent> ApplianceEventListener::eventFor(const ApplianceEventRecord &record, INode *node)
{
    const auto &d = record.data;
    // Configuration records take their two numbers from d0 and d1.
    if (record.eventClass == AppliancePlatformConfigurationEvent::EventClass)
        return std::make_unique<AppliancePlatformConfigurationEvent>(node, d[0], d[1]);
    if (record.eventClass != ApplianceServiceEvent::EventClass)
        return nullptr;

    // Calibrations also take their power from d4 and d5.
    if (d[0] == ApplianceVRALEvent::ServiceKind) {
        switch (d[1]) {
        case VRALFullCalibration:
            return std::make_unique<ApplianceVRALFullCalibrationEvent>(node, d[2], d[3], record.actualPower());
        case VRALPartialCalibration:
            return std::make_unique<ApplianceVRALPartialCalibrationEvent>(node, d[2], d[3], record.actualPower());
        case VRALGasTypeSelection:
            return std::make_unique<ApplianceVRALGasTypeSelectionEvent>(node, d[2], d[3]);
        case VRALProcessData:
            return std::make_unique<ApplianceVRALProcessDataEvent>(node, d[2], d[3], d[4]);
        default:
            return nullptr;
        }
    }
    if (d[0] == ApplianceTessavanEvent::ServiceKind) {
        switch (d[1]) {
        case TessavanCalibration:
            return std::make_unique<ApplianceTessavanCalibrationEvent>(node, d[2], record.actualPower());
        case TessavanGasTypeSelection:
            return std::make_unique<ApplianceTessavanGasTypeSelectionEvent>(node, d[2], d[3]);
        default:
            return nullptr;
        }
    }
    // Service records of other controls make no event.
    return nullptr;
}
