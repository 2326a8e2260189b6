/*
 * A zone's screed drying row for an installer: the constructor reads the value text of setting
 * 0x344D once, and selecting the row opens the list menu of a screed drying model made for the
 * unit.
 */
#include "menus/screeddryingrepresentation.h"

#include "app/metadatapointrepresentationnumeric.h"
#include "app/screenmodelfactory.h"
#include "appliance/rulesengine.h"
#include "datapoints/ifunctionunit.h"
#include "datapoints/imetadatapointnumeric.h"

namespace {

constexpr uint16_t ScreedDryingSetting = 0x344D;

} // namespace

ScreedDryingRepresentation::ScreedDryingRepresentation(IFunctionUnit *functionUnit)
{
    setUp(functionUnit, "SCREED_DRYING_CONFIGURE_TITLE", "SCREED_DRYING_CONFIGURE_DESCRIPTION");
    appendRule(RuleCombination::OR, &RulesEngine::instance().installerCondition, RuleComparison::GREATER, 1);
    setOrder(0.4F);
    // The value is read only here, so later changes of the setting do not show until the row is
    // made again.
    updateScreedDryingValue();
}

void ScreedDryingRepresentation::onSelected()
{
    openScreen(ScreenModelFactory::instance().createForUnit(QStringLiteral("ScreedDryingDataModel"), functionUnit()),
               QStringLiteral("ListViewMenu"));
}

void ScreedDryingRepresentation::updateScreedDryingValue()
{
    // With no unit, no datapoint or a datapoint that is not numeric, ok stays false and the row
    // shows NOT_SET.
    IMetaDataPoint *dataPoint = functionUnit() ? functionUnit()->getMetaDataPoint(ScreedDryingSetting, -1) : nullptr;
    auto *numeric = dynamic_cast<IMetaDataPointNumeric *>(dataPoint);
    bool ok = false;
    if (numeric)
        numeric->getValue(&ok, 0);
    if (!ok) {
        setValue(qtTrId("NOT_SET"));
        return;
    }
    // A temporary numeric representation of the same datapoint supplies the formatted text and is
    // dropped when the method returns.
    MetaDataPointRepresentationNumeric row(dataPoint, -1, false);
    setValue(row.getValueText());
}
