#pragma once

#include "app/specializedfunctiongrouprepresentation.h"

// What every zone tile shows the same way: the icon of the zone's icon
// datapoint, the blink while the zone asks for heat or hot water, the zone's
// name and icon in the panel's header and the lines of its consumer
// activity (mode icon, activity, set point, end time; or the holiday and
// OpenTherm lines). The concrete tile binds its value and says what
// selecting it opens.
class GenericZoneRepresentation : public SpecializedFunctionGroupRepresentation
{
    Q_OBJECT
public:
    using SpecializedFunctionGroupRepresentation::SpecializedFunctionGroupRepresentation;

    // Finishes the tile once, right after construction: init(), then the
    // zone icons.
    void initZone();

    void onSelected() override = 0;
    // The value refreshed, then the demand blink.
    void updateState() override;
    void updateHeaderItems() override;
    void updateDetailItems() override;

protected:
    // icon and iconSelected from the zone's icon datapoint (0x3463).
    void setZoneIcons();
    // A value entry on the datapoint with one decimal; null for a datapoint
    // the entries do not show.
    static MetaDataPointRepresentation *createValueRepresentation(IMetaDataPoint *dataPoint);
    // The flow temperature (0x5405) as the value, captioned "FLOW_TEMP";
    // nothing without it.
    void bindFlowTemperature();
    // "prefix" (the translated "CH" or "DHW": "HZ" and "WW" in German)
    // followed by the zone's sub-index.
    void setZoneLabel(const QString &prefix);
    // The unit's model of the class pushed on the page; nothing when no such
    // model is registered.
    void openUnitScreen(const QString &modelClass, const QString &screenName);
};
