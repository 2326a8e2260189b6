/*
 * Holds a tile's value entry and the map of its detail panel. init runs the subclass's
 * setupDatapoints, which may install a value entry through setValueRepresentation.
 * connectValueDatapoint then mirrors that entry's value and blink onto the tile.
 * updateWidgetContent rebuilds the panel map from scratch: it empties all 18 keys of detailKeys,
 * then runs the header, big-item and detail fillers in that order, so a later filler overwrites an
 * earlier one's key. The tile owns its value entry and deletes it when it is replaced and when the
 * tile is destroyed.
 */
#include "app/specializedfunctiongrouprepresentation.h"

#include "app/functionunitmenu.h"
#include "app/metadatapointrepresentation.h"
#include "appliance/appliancestate.h"
#include "foundation/iconpaths.h"
#include "system/functionunit.h"
#include "system/functionunitmapper.h"
#include "system/iconsumeractivity.h"

namespace {

// resetWidgetContent replaces the whole map with these 18 keys set to empty strings. A key written
// by a filler but not listed here is therefore gone after the next reset.
const char *const detailKeys[] = {
    "headerIcon",       "headerIconText",         "headerNameText1",  "headerNameText2",
    "headerStateIcon1Rotate", "headerStateIcon1", "headerStateIcon2Rotate", "headerStateIcon2",
    "headerStateIcon3Rotate", "headerStateIcon3", "bigItemValueText", "bigItemUnitText",
    "detailIcon",       "detailAlternateIcon",    "detailIconText",   "detailTextLine1",
    "detailTextLine2",  "detailTextLine3",
};

} // namespace

SpecializedFunctionGroupRepresentation::SpecializedFunctionGroupRepresentation(FunctionUnit *unit)
    : FunctionGroupRepresentation(unit)
{}

SpecializedFunctionGroupRepresentation::~SpecializedFunctionGroupRepresentation()
{
    // Deleting the owned entry also drops the signal connections made to it in
    // connectValueDatapoint.
    delete m_valueRepresentation;
    m_valueRepresentation = nullptr;
}

void SpecializedFunctionGroupRepresentation::init()
{
    setupDatapoints();
    connectValueDatapoint();
}

void SpecializedFunctionGroupRepresentation::setValueRepresentation(MetaDataPointRepresentation *representation)
{
    // This guard stops a call with the current entry from deleting it and leaving a dangling
    // pointer.
    if (representation == m_valueRepresentation)
        return;
    delete m_valueRepresentation;
    // The new entry is not connected here; connectValueDatapoint must run afterwards for the tile
    // to follow it.
    m_valueRepresentation = representation;
}

void SpecializedFunctionGroupRepresentation::connectValueDatapoint()
{
    if (functionUnit())
        setName(functionUnit()->getName());
    if (!m_valueRepresentation) {
        setValue(QStringLiteral("--"));
        return;
    }
    setValue(m_valueRepresentation->value());
    // Binding the same entry again adds no second connection.
    connect(m_valueRepresentation, &MenuItemRepresentation::blinkChanged, this, &MenuItemRepresentation::setBlink,
            Qt::UniqueConnection);
    connect(m_valueRepresentation, &MenuItemRepresentation::valueChanged, this, &MenuItemRepresentation::setValue,
            Qt::UniqueConnection);
}

void SpecializedFunctionGroupRepresentation::updateValue()
{
    // Without a value entry the value becomes empty here, whereas connectValueDatapoint shows
    // "--".
    if (!m_valueRepresentation) {
        setValue(QString());
        return;
    }
    m_valueRepresentation->updateValue();
    setValue(m_valueRepresentation->getValueText());
}

void SpecializedFunctionGroupRepresentation::updateState()
{
    if (m_valueRepresentation)
        m_valueRepresentation->updateValue();
}

void SpecializedFunctionGroupRepresentation::setupDatapoints() {}

void SpecializedFunctionGroupRepresentation::updateHeaderItems()
{
    // Tiles made without a unit override this.
    setDetailItem(QStringLiteral("headerNameText2"), functionUnit() ? functionUnit()->getName() : QString());
    setDetailItem(QStringLiteral("headerIcon"), icon());
}

void SpecializedFunctionGroupRepresentation::updateBigItem()
{
    // Without a value entry, both big-item keys stay as resetWidgetContent left them: empty.
    if (!m_valueRepresentation)
        return;
    setDetailItem(QStringLiteral("bigItemUnitText"), m_unitText);
    setDetailItem(QStringLiteral("bigItemValueText"), m_valueRepresentation->getValueText());
}

void SpecializedFunctionGroupRepresentation::updateDetailItems() {}

void SpecializedFunctionGroupRepresentation::updateWidgetContent()
{
    resetWidgetContent();
    updateHeaderItems();
    updateBigItem();
    updateDetailItems();
}

void SpecializedFunctionGroupRepresentation::resetWidgetContent()
{
    QVariantMap empty;
    for (const char *key : detailKeys)
        empty.insert(QString::fromLatin1(key), QString());
    m_detailItems = empty;
}

void SpecializedFunctionGroupRepresentation::onSelected()
{
    openFunctionUnitMenu(functionUnit());
}

void SpecializedFunctionGroupRepresentation::setActivityDetailItems(IConsumerActivity *activity)
{
    // activity is dereferenced without a check, so it must not be null.
    setDetailItem(QStringLiteral("detailIcon"), getModeIconPath(activity->getMode(), false, true));
    setDetailItem(QStringLiteral("detailTextLine1"), activity->getCurrentActivityName());
    setDetailItem(QStringLiteral("detailTextLine2"), activity->getCurrentSetPointText());
    setDetailItem(QStringLiteral("detailTextLine3"), activity->getActivityEndTimeString());
    if (activity->isHolidayRunning()) {
        setDetailItem(QStringLiteral("detailTextLine1"), qtTrId("HOLIDAY"));
        setDetailItem(QStringLiteral("detailIcon"), getIconPath(QStringLiteral("Holiday_program"), false, true));
    }
}

HmiTrendingString SpecializedFunctionGroupRepresentation::masterStatusRecord()
{
    INode *master = FunctionUnitMapper::instance()->getMasterNode(0);
    return ApplianceState::instance().getHMIDisplayInfo(master);
}

void SpecializedFunctionGroupRepresentation::applyOffRule(const HmiTrendingString &record, int byte0Bit)
{
    // byte0Bit indexes byte0Bits and must lie within its range. A set bit leaves the value
    // untouched.
    if (record.byte0Bits[size_t(byte0Bit)])
        return;
    if (MetaDataPointRepresentation *representation = valueRepresentation())
        representation->setValue(qtTrId("OFF"));
}
