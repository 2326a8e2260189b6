/*
 * Builds the gas type menu as wizard steps over the gas calibration unit found in the installation
 * (variant 0, subtype 5). Each createMenuItems call looks up the unit and its gas type enumeration
 * again, and returns an empty list when either is missing. Otherwise it yields two wizard items: a
 * selection screen made by the editor factory and a confirmation screen. Both work on the one
 * scratch pad held in m_scratchPad.
 */
#include "menus/systemsettingsgasselectiondescription.h"

#include "app/editorfactory.h"
#include "app/screen.h"
#include "app/screenmodelfactory.h"
#include "app/wizarditemrepresentation.h"
#include "datapoints/ifunctionunit.h"
#include "datapoints/metadatapointenumscratchpad.h"
#include "foundation/functiongroupids.h"
#include "foundation/logger.h"
#include "system/installationanswers.h"

#include <typeinfo>

namespace {

constexpr int GasCalibrationVariant = 0;
constexpr int GasCalibrationSubtype = 5;
constexpr uint16_t GasType = 0x222C;

} // namespace

SystemSettingsGasSelectionDescription::SystemSettingsGasSelectionDescription()
{
    setName(QStringLiteral("SystemSettingsGasSelectionMenu"));
    setScreenName(QStringLiteral("DialWrapMenu"));
    setWizard(true);
}

SystemSettingsGasSelectionDescription::~SystemSettingsGasSelectionDescription() = default;

QString SystemSettingsGasSelectionDescription::title() const
{
    return qtTrId("GAS_TYPE_SELECTION_TITLE");
}

QString SystemSettingsGasSelectionDescription::description() const
{
    return qtTrId("EMPTY_STRING");
}

QList<QObject *> SystemSettingsGasSelectionDescription::createMenuItems()
{
    QList<QObject *> items;
    IFunctionUnit *unit =
        installationFunctionUnitByType(FunctionGroupId::GasCalibration, GasCalibrationVariant, GasCalibrationSubtype);
    // A missing unit, a missing datapoint or a datapoint that is not an enumeration all end here
    // with no steps.
    auto *gasType = unit ? dynamic_cast<IMetaDataPointEnum *>(unit->getMetaDataPoint(GasType, -1)) : nullptr;
    if (!gasType)
        return items;
    // The scratch pad is built once; later builds reuse it even if the lookup now returns another
    // datapoint.
    if (!m_scratchPad) {
        try {
            m_scratchPad = std::make_unique<MetaDataPointEnumScratchPad>(gasType);
        } catch (const std::bad_cast &) {
            LOGF(LogLevel::Error, "Gas type 0x%x has no enumeration in the dictionary", GasType);
            return items;
        }
    }

    std::unique_ptr<Screen> selection =
        EditorFactory::instance().create(QStringLiteral("GasTypeSelectionDataModel"), m_scratchPad.get());
    // The scratch pad outlives every model made over it.
    const std::shared_ptr<IMetaDataPoint> shared(m_scratchPad.get(), [](IMetaDataPoint *) {});
    const std::shared_ptr<DataModel> confirmation =
        ScreenModelFactory::instance().createForDatapoint(QStringLiteral("ConfirmGasTypeDataModel"), shared);
    // If either model is missing, both steps are dropped, so the two are offered together or not
    // at all.
    if (!selection || !confirmation)
        return items;
    appendMenuItem(new WizardItemRepresentation(selection->qmlName(), selection->dataModel()), items);
    appendMenuItem(new WizardItemRepresentation(QStringLiteral("ConfirmScreen"), confirmation), items);
    return items;
}
