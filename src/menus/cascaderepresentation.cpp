/*
 * Fills the cascade tile from its unit. setupDatapoints binds the tile value to the flow
 * temperature datapoint. updateDetailItems rebuilds both detail lines through detailLine on every
 * call. onSelected puts the base menu behind installer access. The graphical variant keeps all of
 * this but opens a screen model built for the same unit when selected.
 */
#include "menus/cascaderepresentation.h"

#include "app/datamodel.h"
#include "app/metadatapointrepresentation.h"
#include "app/navigationmanager.h"
#include "app/openscreen.h"
#include "app/screenmodelfactory.h"
#include "datapoints/imetadatapointnumeric.h"
#include "dictionary/objectdictionaryhelper.h"
#include "foundation/installermode.h"
#include "system/functionunit.h"

namespace {

const uint16_t CascadeFlowTemperature = 0x5701;
const uint16_t FirstDetail = 0x5717;
const uint16_t SecondDetail = 0x5716;
// Passed to getDataPointName as the name variant, so the detail lines carry the short datapoint
// names.
const int ShortName = 1;

// "<short name>: <value>" of a numeric datapoint of the unit; "--" when it is
// absent, not numeric or unreadable.
QString detailLine(FunctionUnit *unit, uint16_t index)
{
    // The datapoint is looked up with -1 as its sub-index, as the other lookups of these tiles do.
    IMetaDataPoint *dataPoint = unit->getMetaDataPoint(index, -1);
    auto *numeric = dynamic_cast<IMetaDataPointNumeric *>(dataPoint);
    if (!numeric)
        return QStringLiteral("--");
    bool ok = false;
    const double value = numeric->getValue(&ok, 0);
    if (!ok)
        return QStringLiteral("--");
    // The name is asked for by the datapoint's own index and sub-index, not by the index
    // requested.
    const QString name = ObjectDictionaryHelper::getInstance()->getDataPointName(dataPoint->getIndex(),
                                                                                dataPoint->getSubIndex(), ShortName);
    // Six significant digits in 'g' form: 45.25 gives "45.25", while 1234567 gives "1.23457e+06".
    return name + QStringLiteral(": ") + QString::number(value, 'g', 6);
}

} // namespace

void CascadeRepresentation::setupDatapoints()
{
    MetaDataPointRepresentation *representation = nullptr;
    if (IMetaDataPoint *flow = functionUnit()->getMetaDataPoint(CascadeFlowTemperature, -1))
        representation = MetaDataPointRepresentation::create(flow, true);
    // The icons are set before the check, so a cascade without a flow temperature point still
    // shows its icon.
    setIcons(QStringLiteral("Cascade"), true);
    // Without the flow point, the tile gets no value representation and no unit text.
    if (!representation)
        return;
    representation->setDecimals(1);
    setValueRepresentation(representation);
    setUnitText(qtTrId("FLOW_TEMP"));
}

void CascadeRepresentation::updateDetailItems()
{
    setDetailItem(QStringLiteral("detailTextLine1"), detailLine(functionUnit(), FirstDetail));
    setDetailItem(QStringLiteral("detailTextLine2"), detailLine(functionUnit(), SecondDetail));
}

void CascadeRepresentation::onSelected()
{
    // Only the exact User mode is stopped, since the check is an equality; every other access mode
    // reaches the base menu.
    if (InstallerMode::instance().getAccessMode() == InstallerModeType::User) {
        NavigationManager::instance().setNotificationText(DataModel::WarningNotification,
                                                          qtTrId("CASCADE_INSTALLER_ACCESS_REQUIRED_HINTTEXT"),
                                                          DataModel::NotificationMs);
        return;
    }
    SpecializedFunctionGroupRepresentation::onSelected();
}

void CascadeGraphicalRepresentation::onSelected()
{
    openScreen(
        ScreenModelFactory::instance().createForUnit(QStringLiteral("GraphicalCascadeDataModel"), functionUnit()),
        QStringLiteral("GraphicalCascadeScreen"));
}
