/*
 * Assembles the commissioning wizard as an ordered list of wizard items, each pairing a page name
 * with a data model. The fixed steps come first: country and language with the wizard flag set,
 * configuration number, daylight saving, then date and time. The gas type step wraps the
 * registered gas selection menu in a sequence model. The deaeration and gas calibration steps are
 * built from the installation's units. Any step whose model is null is left out, so the list
 * shrinks to what the installation supports.
 */
#include "menus/systemsettingswizarddescription.h"

#include "app/configurationnumberdatamodel.h"
#include "app/menudescriptionmanager.h"
#include "app/screenmodelfactory.h"
#include "app/wizarditemrepresentation.h"
#include "datapoints/ifunctionunit.h"
#include "datapoints/inode.h"
#include "dictionary/datapointindexes.h"
#include "foundation/functiongroupids.h"
#include "system/ideairobject.h"
#include "system/installationanswers.h"
#include "system/iproducer.h"

namespace {

constexpr uint16_t DeaerationGroup = 0x0318;

void appendStep(const MenuDescription &menu, const char *page, const std::shared_ptr<DataModel> &model,
                QList<QObject *> &steps)
{
    // A step without a maker is logged by the factory and left out.
    if (model)
        menu.appendMenuItem(new WizardItemRepresentation(QString::fromLatin1(page), model), steps);
}

// The deaeration wizard over the deaeration unit, else over the first
// producer; null without either or without its node.
std::shared_ptr<DataModel> deaerationStep()
{
    IFunctionUnit *unit = installationFunctionUnitByType(DeaerationGroup, 0, -1);
    if (!unit)
        unit = installationFunctionUnitByType(FunctionGroupId::Producer, 1, -1);
    INode *node = unit ? unit->getNode() : nullptr;
    if (!node)
        return nullptr;
    // Without a deaeration object the step is never due.
    auto *producer = dynamic_cast<IProducer *>(unit);
    // The node takes -1 as sub-index 0.
    return ScreenModelFactory::instance().createDeairationWizard(
        std::unique_ptr<IDeairObject>(producer ? producer->createDeairObject() : nullptr), node->getProgressState(),
        node->getMetaDataPoint(DatapointIndex::WaterPressure, -1), node->getWaterPressureService(), false);
}

// Builds the gas calibration wizard over the node of the gas calibration unit (variant 0, subtype
// 5, the same lookup the gas selection menu uses). Returns null when the unit or its node is
// missing.
std::shared_ptr<DataModel> gasCalibrationStep()
{
    IFunctionUnit *unit = installationFunctionUnitByType(FunctionGroupId::GasCalibration, 0, 5);
    INode *node = unit ? unit->getNode() : nullptr;
    if (!node)
        return nullptr;
    return ScreenModelFactory::instance().createGasCalibrationWizard(
        node->getGasCalibrationService(), node->getProgressState(),
        node->getMetaDataPoint(DatapointIndex::ProducerFlowTemperature, -1), node->getWaterPressureService(), false);
}

} // namespace

SystemSettingsWizardDescription::SystemSettingsWizardDescription()
{
    setName(QStringLiteral("SystemSettingsWizardMenu"));
    setScreenName(QStringLiteral("DialWrapMenu"));
    setWizard(true);
}

QString SystemSettingsWizardDescription::title() const
{
    return qtTrId("COMMISSIONING_WIZARD_TITLE");
}

QString SystemSettingsWizardDescription::description() const
{
    return qtTrId("COMMISSIONG_WIZARD_DESCRIPTION");
}

QList<QObject *> SystemSettingsWizardDescription::createMenuItems()
{
    const ScreenModelFactory &models = ScreenModelFactory::instance();
    QList<QObject *> steps;
    appendStep(*this, "CountryLanguageScreen",
               models.createWithWizardFlag(QStringLiteral("CountryLanguageDataModel"), true), steps);
    // This model is made directly rather than through the factory, so this step is always present.
    appendStep(*this, "ConfigurationNumberScreen", std::make_shared<ConfigurationNumberDataModel>(nullptr), steps);
    appendStep(*this, "EnumParameterScreen", models.create(QStringLiteral("DSTDataModel")), steps);
    appendStep(*this, "SetTimestampScreen", models.create(QStringLiteral("SetDateTimeDataModel")), steps);
    // Without a registered gas selection menu, the gas type step is skipped.
    if (MenuDescription *gasType = MenuDescriptionManager::instance().findMenuDescription(
            QStringLiteral("SystemSettingsGasSelectionMenu"))) {
        appendStep(*this, "BackgroundOnlyScreen",
                   models.createForMenu(QStringLiteral("WizardSequenceMenuDataModel"), gasType), steps);
    }
    // Deaeration comes before gas calibration; both use the background-only page and drop out when
    // their units are absent.
    appendStep(*this, "BackgroundOnlyScreen", deaerationStep(), steps);
    appendStep(*this, "BackgroundOnlyScreen", gasCalibrationStep(), steps);
    return steps;
}
