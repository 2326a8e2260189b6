/*
 * Builds the common part of a datapoint row. The constructor takes the texts and the read-only
 * state from the datapoint and the object dictionary, and create picks the subclass for the
 * datapoint's kind. Visibility combines a keep-out flag with rules judged by the rules engine.
 * Value refresh, read-only refusal and editor screens go through the profiling helper and the
 * navigation manager.
 */
#include "app/metadatapointrepresentation.h"

#include "appliance/rulesengine.h"

#include "app/metadatapointrepresentationenum.h"
#include "app/metadatapointrepresentationicon.h"
#include "app/metadatapointrepresentationnumeric.h"
#include "app/metadatapointrepresentationstring.h"
#include "app/metadatapointrepresentationstructure.h"
#include "app/metadatapointrepresentationtimestamp.h"
#include "app/navigationmanager.h"
#include "app/navigationrequest.h"
#include "app/screen.h"
#include "datapoints/imetadatapoint.h"
#include "datapoints/imetadatapointenum.h"
#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/imetadatapointstring.h"
#include "datapoints/imetadatapointstructure.h"
#include "datapoints/imetadatapointtimestamp.h"
#include "dictionary/obdmetadatapoint.h"
#include "dictionary/objectdictionaryhelper.h"
#include "foundation/profilinghelper.h"

namespace {

const QString zoneIconEnumeration = QStringLiteral("ZoneIconType");

bool isZoneIcon(const IMetaDataPoint *dataPoint)
{
    const auto *entry = dynamic_cast<const ObdMetaDataPointEnum *>(dataPoint->getObdMetaDataPoint());
    return entry && entry->EnumName == zoneIconEnumeration;
}

} // namespace

MetaDataPointRepresentation::MetaDataPointRepresentation(IMetaDataPoint *dataPoint, bool withInstanceNumber,
                                                         QObject *parent)
    : MenuItemRepresentation(parent)
    , m_dataPoint(dataPoint)
{
    // Without a datapoint, the row keeps empty texts, and isAvailable later reports it as
    // unavailable.
    if (!m_dataPoint)
        return;
    const ObdMetaDataPoint *entry = m_dataPoint->getObdMetaDataPoint();
    m_dataPointType = entry ? int(entry->dataType) : 0;

    const ObjectDictionaryHelper &dictionary = *ObjectDictionaryHelper::getInstance();
    const uint16_t index = m_dataPoint->getIndex();
    const int subIndex = m_dataPoint->getSubIndex();
    // A datapoint without an address of its own (one computed from others,
    // such as the operating mode) is not in the dictionary: it names itself.
    const bool addressed = subIndex >= 0;
    // Both the name and the description come from the dictionary by address when the sub-index is
    // not negative; otherwise they come from the datapoint itself.
    QString name = addressed ? dictionary.getDataPointName(index, subIndex, 1) : m_dataPoint->getName(1);
    // Only array elements with a sub-index above 0 are numbered: sub-index 3 of an array named
    // "Zone" becomes "Zone 3", while sub-index 0 keeps the bare name.
    if (withInstanceNumber && entry && entry->IsArray && subIndex > 0)
        name += QLatin1Char(' ') + QString::number(subIndex);
    setName(name);
    setDescription(addressed ? dictionary.getDataPointName(index, subIndex, 3) : m_dataPoint->getName(3));
    setSymbolicName(m_dataPoint->getFriendlyName());
    // This resolves to this class's setReadOnly, so the item type becomes DATAPOINT_READONLY or
    // DATAPOINT_SETTABLE even when the read-only flag stays false.
    setReadOnly(m_dataPoint->isSignalOrCounter());
}

MetaDataPointRepresentation::~MetaDataPointRepresentation() = default;

MetaDataPointRepresentation *MetaDataPointRepresentation::create(IMetaDataPoint *dataPoint, bool withInstanceNumber)
{
    if (!dataPoint)
        return nullptr;
    // The casts are tried in this order, so a datapoint that implements several interfaces gets
    // the first matching row class; one that implements none gives null.
    if (dynamic_cast<IMetaDataPointNumeric *>(dataPoint))
        return new MetaDataPointRepresentationNumeric(dataPoint, -1, withInstanceNumber);
    if (dynamic_cast<IMetaDataPointEnum *>(dataPoint)) {
        if (isZoneIcon(dataPoint))
            return new MetaDataPointRepresentationIcon(dataPoint, withInstanceNumber);
        return new MetaDataPointRepresentationEnum(dataPoint, withInstanceNumber);
    }
    if (dynamic_cast<IMetaDataPointString *>(dataPoint))
        return new MetaDataPointRepresentationString(dataPoint, withInstanceNumber);
    if (dynamic_cast<IMetaDataPointTimestamp *>(dataPoint))
        return new MetaDataPointRepresentationTimestamp(dataPoint, withInstanceNumber);
    if (dynamic_cast<IMetaDataPointStructure *>(dataPoint))
        return new MetaDataPointRepresentationStructure(dataPoint, withInstanceNumber);
    return nullptr;
}

QString MetaDataPointRepresentation::parentName() const
{
    return m_dataPoint ? m_dataPoint->getOwnerName() : QString();
}

void MetaDataPointRepresentation::setDecimals(int decimals)
{
    Q_UNUSED(decimals)
}

void MetaDataPointRepresentation::updateValue()
{
    static const QString interval = QStringLiteral("MetaDataPointRepresentation_updateValue");
    ProfilingHelper &profiling = ProfilingHelper::instance();
    profiling.start(interval);
    // A datapoint with index 0 keeps its current value text, and setValue emits only when the text
    // differs.
    if (m_dataPoint && m_dataPoint->getIndex() > 0)
        setValue(getValueText());
    profiling.stop(interval);
}

bool MetaDataPointRepresentation::isAvailable()
{
    // A kept-out row stays hidden whatever its rules say. A datapoint with no function unit shows
    // without its rules being evaluated.
    if (!m_dataPoint || m_keptOut)
        return false;
    IFunctionUnit *functionUnit = m_dataPoint->getFunctionUnit();
    return !functionUnit || RulesEngine::evaluate(m_rules, functionUnit);
}

void MetaDataPointRepresentation::setReadOnly(bool readOnly)
{
    MenuItemRepresentation::setReadOnly(readOnly);
    // This reads back readOnly() rather than the argument, so a subclass that overrides readOnly()
    // decides the item type.
    setItemType(this->readOnly() ? DATAPOINT_READONLY : DATAPOINT_SETTABLE);
}

bool MetaDataPointRepresentation::refusedAsReadOnly()
{
    if (!readOnly())
        return false;
    NavigationManager::instance().setNotificationText(0, qtTrId("DATAPOINT_CANNOT_READ-ONLY_NOTIFICATION"), 5000);
    return true;
}

void MetaDataPointRepresentation::showEditor(std::unique_ptr<Screen> editor)
{
    // A null editor is ignored; otherwise ownership of the screen passes to the navigation
    // manager.
    if (editor)
        NavigationManager::instance().showScreen(std::move(editor), NavigationRequest(10, nullptr));
}
