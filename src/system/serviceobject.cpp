/*
 * Tracks a producer's service notification. The flag comes from trending strings pushed by the
 * monitor, and the notification state comes from the pool's enumeration datapoint. A reset is sent
 * as a service-tool command carrying that state.
 */
#include "system/serviceobject.h"

#include "datapoints/imetadatapointenum.h"
#include "datapoints/iservicetoolcommandhandler.h"
#include "datapoints/itrendingstringmonitor.h"
#include "foundation/hmieventaggregator.h"
#include "system/isubindexeddatapointpool.h"
#include "system/servicenotificationchangeevent.h"

namespace {

constexpr uint16_t NotificationState = 0x5048;

} // namespace

ServiceObject::ServiceObject(INode *node, ISubindexedDatapointPool *pool, IServiceToolCommandHandler *commands,
                             ITrendingStringMonitor *monitor)
    : m_node(node)
    , m_pool(pool)
    , m_commands(commands)
{
    // The monitor interface is not itself a QObject, so only a monitor that also is one gets
    // connected; otherwise no change ever arrives.
    if (auto *source = dynamic_cast<QObject *>(monitor)) {
        connect(source, SIGNAL(trendingStringChanged(HmiTrendingString)), this,
                SLOT(handleTrendingStringChange(HmiTrendingString)));
    }
}

ServiceObject::~ServiceObject() = default;

int32_t ServiceObject::getServiceNotificationState()
{
    auto *state = m_pool ? dynamic_cast<IMetaDataPointEnum *>(m_pool->getMetaDataPoint(NotificationState, 0)) : nullptr;
    if (!state)
        return 0;
    bool ok = false;
    const uint8_t value = state->getValue(&ok, 0);
    // A missing pool, a datapoint that is not an enumeration or a failed read all give 0, which
    // reads as no notification.
    return ok ? value : 0;
}

int32_t ServiceObject::getServiceStatus()
{
    // The pending flag from the trending string outranks the datapoint state: 2, then 1 for a
    // state above 0, else 0.
    if (m_serviceFlag)
        return 2;
    return getServiceNotificationState() > 0 ? 1 : 0;
}

bool ServiceObject::resetServiceNotification()
{
    const int32_t state = getServiceNotificationState();
    if (state <= 0 || !m_commands)
        return false;
    // The callback is empty and the result only tells whether the command was handed over; no
    // reply is awaited.
    return m_commands->sendCommand(ResetCommand, ResetSubCommand, {1, uint8_t(state)},
                                   IServiceToolCommandHandler::ReplyCallback());
}

void ServiceObject::handleTrendingStringChange(HmiTrendingString trendingString)
{
    const uint8_t flag = trendingString.isServiceNotificationPending() ? 1 : 0;
    // Only changes are posted, so repeated trending strings with the same flag post nothing.
    if (flag == m_serviceFlag)
        return;
    m_serviceFlag = flag;
    HMIEventAggregator::postEvent(new ServiceNotificationChangeEvent(m_node, flag), 0);
}
