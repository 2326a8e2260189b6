/*
 * The home-screen service tile: setupDatapoints binds the node's service indication 0x5048 and the
 * icon, and updateState chooses between the indication's text with blinking and ALL_OK without it.
 * The header and the big item copy the icon and the current value into the detail panel. Selecting
 * the tile opens the notification lists of all devices.
 */
#include "menus/servicestatusoverview.h"

#include "app/metadatapointrepresentation.h"
#include "app/openscreen.h"
#include "app/screenmodelfactory.h"
#include "menus/overviewtiles.h"
#include "system/functionunit.h"
#include "system/iserviceobject.h"

namespace {

const uint16_t ServiceIndication = 0x5048;
// The service object's status while the device flags a notification.
const int32_t NotificationFlagged = 2;

} // namespace

ServiceStatusOverview::ServiceStatusOverview(FunctionUnit *unit)
    : SpecializedFunctionGroupRepresentation(unit)
{
    // The tile sets itself up here, so whoever creates it need not call init().
    init();
}

ServiceStatusOverview::~ServiceStatusOverview() = default;

void ServiceStatusOverview::onSelected()
{
    // Without a node the screen lists the notifications of every device.
    openScreen(ScreenModelFactory::instance().createForNode(QStringLiteral("ServiceNotificationDataModel"), nullptr),
               QStringLiteral("MultipleListViews"));
}

void ServiceStatusOverview::updateState()
{
    MetaDataPointRepresentation *representation = valueRepresentation();
    // When no indication was bound, the value and blink state are left as they were.
    if (!representation)
        return;
    IServiceObject *service = functionUnit() ? functionUnit()->getServiceObject() : nullptr;
    // Only status 2 shows the indication; a missing service object or any other status falls
    // through to ALL_OK with blinking off.
    if (service && service->getServiceStatus() == NotificationFlagged) {
        setValue(representation->getValueText());
        setBlink(true);
        return;
    }
    setValue(qtTrId("ALL_OK"));
    setBlink(false);
}

void ServiceStatusOverview::setupDatapoints()
{
    // A null result leaves no value representation set, so updateState returns early from then on.
    MetaDataPointRepresentation *representation = nodeValueRepresentation(functionUnit(), ServiceIndication);
    setIcons(QStringLiteral("Service"), true);
    if (representation)
        setValueRepresentation(representation);
}

void ServiceStatusOverview::updateHeaderItems()
{
    setDetailItem(QStringLiteral("headerIcon"), icon());
    setDetailItem(QStringLiteral("headerNameText2"), qtTrId("SERVICE_STATUS"));
}

void ServiceStatusOverview::updateBigItem()
{
    // The big item shows the current value, either ALL_OK or the indication text, over the
    // SERVICE_TYPE caption.
    setDetailItem(QStringLiteral("bigItemValueText"), value());
    setDetailItem(QStringLiteral("bigItemUnitText"), qtTrId("SERVICE_TYPE"));
}
