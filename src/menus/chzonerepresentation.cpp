/*
 * Drives a central-heating zone tile that prefers the room temperature. setupDatapoints binds the
 * room point when it is numeric and reads. Otherwise it starts m_pollTimer and shows the flow
 * temperature meanwhile, or the unreadable room point when there is no flow point. pollRoomTemp
 * doubles its wait while the room point stays numeric and unreadable; then it stops the timer and
 * rebinds the value to the room point. The update methods each run the base first and then add the
 * heating-off rule, the CH label and the standby lines.
 */
#include "menus/chzonerepresentation.h"

#include "app/functionunitmenu.h"
#include "app/metadatapointrepresentation.h"
#include "app/quickselectzones.h"
#include "datapoints/hmitrendingstring.h"
#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/inode.h"
#include "datapoints/itrendingstringmonitor.h"
#include "dictionary/datapointindexes.h"
#include "foundation/functiongroupids.h"
#include "foundation/installermode.h"
#include "system/functionunit.h"
#include "system/functionunitmapper.h"
#include "system/iconsumeractivity.h"

#include <algorithm>

namespace {

const uint16_t RoomTemperature = 0x5404;
// Byte 0 of the master node's status record: central heating is on.
const int HeatingOnBit = 1;

// The datapoint when it is numeric and reads; a failed read answers no.
bool readsValid(IMetaDataPoint *room)
{
    auto *numeric = dynamic_cast<IMetaDataPointNumeric *>(room);
    if (!numeric)
        return false;
    bool ok = false;
    // Only the success flag matters here; the value itself is thrown away.
    numeric->getValue(&ok, 0);
    return ok;
}

} // namespace

CHZoneRepresentation::CHZoneRepresentation(FunctionUnit *unit)
    : GenericZoneRepresentation(unit)
{
    initZone();
}

CHZoneRepresentation::~CHZoneRepresentation()
{
    m_pollTimer.stop();
    disconnect(&m_pollTimer, &QTimer::timeout, this, &CHZoneRepresentation::pollRoomTemp);
}

void CHZoneRepresentation::setupDatapoints()
{
    IMetaDataPoint *room = functionUnit()->getMetaDataPoint(RoomTemperature, -1);
    // A room point that is absent or not numeric skips the room unit text and goes straight to
    // polling.
    if (dynamic_cast<IMetaDataPointNumeric *>(room)) {
        setUnitText(qtTrId("ROOM_TEMP"));
        // A numeric room point that fails to read keeps "ROOM_TEMP" only until a flow point
        // overrides it below.
        if (readsValid(room)) {
            setValueRepresentation(createValueRepresentation(room));
            return;
        }
    }
    connect(&m_pollTimer, &QTimer::timeout, this, &CHZoneRepresentation::pollRoomTemp);
    // Each start begins the back-off again at the first, shortest wait.
    m_pollInterval = FirstPollMs;
    m_pollTimer.setInterval(m_pollInterval);
    m_pollTimer.start();

    if (IMetaDataPoint *flow = functionUnit()->getMetaDataPoint(DatapointIndex::ZoneFlowTemperature, -1)) {
        setUnitText(qtTrId("FLOW_TEMP"));
        setValueRepresentation(createValueRepresentation(flow));
    } else if (room) {
        setValueRepresentation(createValueRepresentation(room));
    }
}

void CHZoneRepresentation::pollRoomTemp()
{
    IMetaDataPoint *room = functionUnit()->getMetaDataPoint(RoomTemperature, -1);
    // Polling goes on only while the point is numeric but unreadable; an absent or non-numeric
    // point ends it as if it had read.
    if (dynamic_cast<IMetaDataPointNumeric *>(room) && !readsValid(room)) {
        // Doubling stops at the longest wait, which then repeats.
        m_pollInterval = std::min(2 * m_pollInterval, LongestPollMs);
        m_pollTimer.setInterval(m_pollInterval);
        // Restarting applies the new interval from now.
        m_pollTimer.start();
        return;
    }
    m_pollTimer.stop();
    setZoneIcons();
    // With no room point at all, the value stays as it was, but connectValueDatapoint still runs.
    if (room) {
        if (MetaDataPointRepresentation *representation = createValueRepresentation(room)) {
            setValueRepresentation(representation);
            setUnitText(qtTrId("ROOM_TEMP"));
        }
    }
    connectValueDatapoint();
}

void CHZoneRepresentation::updateState()
{
    GenericZoneRepresentation::updateState();
    // The master node's record decides "OFF" through its heating bit, whatever this zone's own
    // state is.
    applyOffRule(masterStatusRecord(), HeatingOnBit);
}

void CHZoneRepresentation::updateHeaderItems()
{
    GenericZoneRepresentation::updateHeaderItems();
    setZoneLabel(qtTrId("CH"));
}

void CHZoneRepresentation::updateDetailItems()
{
    GenericZoneRepresentation::updateDetailItems();
    IConsumerActivity *activity = functionUnit()->getConsumerActivity();
    if (!activity)
        return;
    // The standby check reads the trending string of the producer's node, not the zone's own node.
    FunctionUnit *producer = FunctionUnitMapper::instance()->getFunctionUnitByType(FunctionGroupId::Producer, 1, -1);
    INode *node = producer ? producer->getNode() : nullptr;
    ITrendingStringMonitor *monitor = node ? node->getTrendingStringMonitor() : nullptr;
    if (!monitor)
        return;
    // Standby replaces the panel only when the zone's activity mode is 0 and bit 4 of byte 2 is
    // set; otherwise the base lines stay.
    if (activity->getMode() == 0 && monitor->getTrendingString().byte2Bits[4]) {
        setDetailItem(QStringLiteral("detailIcon"), QString());
        setDetailItem(QStringLiteral("detailTextLine1"), qtTrId("STANDBY"));
        setDetailItem(QStringLiteral("detailTextLine2"), QString());
        setDetailItem(QStringLiteral("detailTextLine3"), QString());
    }
}

void CHZoneRepresentation::onSelected()
{
    // Users and lower modes get the quick-select only for a zone that isQuickselectCHZone accepts;
    // everyone else gets the unit's menu.
    if (InstallerMode::instance().getAccessMode() <= InstallerModeType::User && isQuickselectCHZone(functionUnit()))
        openUnitScreen(QStringLiteral("CHZoneQuickselectDataModel"), QStringLiteral("ZoneQuickselectMenu"));
    else
        openFunctionUnitMenu(functionUnit());
}
