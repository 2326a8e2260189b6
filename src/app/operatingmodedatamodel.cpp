/*
 * Gives the enumeration menu base a description and an icon for each of the four mode values, in a
 * fixed order. On each entry it sets a hint with the current mode's description and, when the
 * value can be read, that mode's icon.
 */
#include "app/operatingmodedatamodel.h"

#include "datapoints/imetadatapointenum.h"
#include "foundation/iconpaths.h"

namespace {

// Off first: it is the one mode every appliance offers.
const int modeOrder[] = {1, 0, 2, 3};

} // namespace

OperatingModeDataModel::OperatingModeDataModel(IMetaDataPointEnum *dataPoint)
    : EnumInputMenuDataModel(dataPoint)
    , m_dataPoint(dataPoint)
{
    setTitle(qtTrId("OPERATING_MODE_TITLE"));
    setSectionsEnabled(false);
}

// The cast gives null for a datapoint that is no enumeration, so onEntry and
// populateValueDescriptions return early. The shared pointer stored afterwards keeps the raw
// pointer valid.
OperatingModeDataModel::OperatingModeDataModel(std::shared_ptr<IMetaDataPoint> dataPoint)
    : OperatingModeDataModel(dynamic_cast<IMetaDataPointEnum *>(dataPoint.get()))
{
    m_sharedDataPoint = std::move(dataPoint);
}

OperatingModeDataModel::~OperatingModeDataModel() = default;

void OperatingModeDataModel::onEntry()
{
    EnumInputMenuDataModel::onEntry();
    if (!m_dataPoint)
        return;
    setDescription(qtTrId("CURRENT_MODE_IS").arg(m_dataPoint->getValueDescription(0)));
    bool ok = false;
    const int current = m_dataPoint->getValue(&ok, 0);
    // A failed read leaves the description icon as it was.
    if (ok)
        setDescriptionIcon(getIconPath(valueIcon(current), false, false));
}

void OperatingModeDataModel::populateValueDescriptions()
{
    if (!m_dataPoint)
        return;
    for (int value : modeOrder)
        setValueDescription(value, qtTrId("SET_INTO_MODE_X").arg(m_dataPoint->getDescriptionOfValue(value)));
}

void OperatingModeDataModel::populateValueIcons()
{
    // Icons are set without the datapoint, so the icons are set even when the cast failed.
    for (int value : modeOrder)
        setValueIcon(value, getOperatingModeIconName(value));
}
