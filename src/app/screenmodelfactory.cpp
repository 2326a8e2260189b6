/*
 * Keeps one registry of named makers for each constructor shape and hands each create call to the
 * registry of its shape. Registration and lookup both go through NamedMakers keyed by the model's
 * class name. The two appliance-function wizards use fixed keys, so only one maker of each can
 * exist. Because the registries are separate, the same class name may sit in several of them, and
 * a create call looks only in its own.
 */
#include "app/screenmodelfactory.h"

#include "app/datamodel.h"
#include "system/ideairobject.h"

namespace {

// Fixed keys for the single deaeration and gas-calibration wizard makers, so that isRegistered and
// registeredNames report them under these class names.
const QString deairationWizard = QStringLiteral("DeairationWizardDataModel");
const QString gasCalibrationWizard = QStringLiteral("GasCalibrationWizardDataModel");

} // namespace

ScreenModelFactory &ScreenModelFactory::instance()
{
    // A function-local static, built on first use; after that every screen layer registers into
    // and creates from this same object.
    static ScreenModelFactory factory;
    return factory;
}

void ScreenModelFactory::registerModel(const QString &className, Maker maker)
{
    m_makers.add(className, std::move(maker));
}

void ScreenModelFactory::registerUnitModel(const QString &className, UnitMaker maker)
{
    m_unitMakers.add(className, std::move(maker));
}

void ScreenModelFactory::registerNodeModel(const QString &className, NodeMaker maker)
{
    m_nodeMakers.add(className, std::move(maker));
}

void ScreenModelFactory::registerMenuModel(const QString &className, MenuMaker maker)
{
    m_menuMakers.add(className, std::move(maker));
}

void ScreenModelFactory::registerWizardFlagModel(const QString &className, WizardFlagMaker maker)
{
    m_wizardFlagMakers.add(className, std::move(maker));
}

void ScreenModelFactory::registerDatapointModel(const QString &className, DatapointMaker maker)
{
    m_datapointMakers.add(className, std::move(maker));
}

void ScreenModelFactory::registerDeairationWizard(DeairationWizardMaker maker)
{
    // The key is fixed, so a second call replaces the wizard maker instead of adding another one.
    m_deairationWizard.add(deairationWizard, std::move(maker));
}

void ScreenModelFactory::registerGasCalibrationWizard(GasCalibrationWizardMaker maker)
{
    m_gasCalibrationWizard.add(gasCalibrationWizard, std::move(maker));
}

std::shared_ptr<DataModel> ScreenModelFactory::create(const QString &className) const
{
    // Looks only among the makers that take no argument, so a name registered in another shape is
    // not found here.
    return m_makers.make(className);
}

std::shared_ptr<DataModel> ScreenModelFactory::createForUnit(const QString &className,
                                                             IFunctionUnit *functionUnit) const
{
    return m_unitMakers.make(className, functionUnit);
}

std::shared_ptr<DataModel> ScreenModelFactory::createForNode(const QString &className, INode *node) const
{
    return m_nodeMakers.make(className, node);
}

std::shared_ptr<DataModel> ScreenModelFactory::createForMenu(const QString &className,
                                                             MenuDescription *menuDescription) const
{
    return m_menuMakers.make(className, menuDescription);
}

std::shared_ptr<DataModel> ScreenModelFactory::createWithWizardFlag(const QString &className, bool inWizard) const
{
    return m_wizardFlagMakers.make(className, inWizard);
}

std::shared_ptr<DataModel> ScreenModelFactory::createForDatapoint(const QString &className,
                                                                  std::shared_ptr<IMetaDataPoint> datapoint) const
{
    // The shared datapoint is moved on to the maker, so this call adds no owner of its own.
    return m_datapointMakers.make(className, std::move(datapoint));
}

std::shared_ptr<DataModel> ScreenModelFactory::createDeairationWizard(std::unique_ptr<IDeairObject> deairObject,
                                                                      IProgressState *progress,
                                                                      IMetaDataPoint *pressure,
                                                                      IWaterPressureService *waterPressure,
                                                                      bool manual) const
{
    // The deaeration object is moved into the call, so the caller no longer holds it afterwards.
    return m_deairationWizard.make(deairationWizard, std::move(deairObject), progress, pressure, waterPressure,
                                   manual);
}

std::shared_ptr<DataModel> ScreenModelFactory::createGasCalibrationWizard(IGasCalibrationService *gasCalibration,
                                                                          IProgressState *progress,
                                                                          IMetaDataPoint *pressure,
                                                                          IWaterPressureService *waterPressure,
                                                                          bool manual) const
{
    return m_gasCalibrationWizard.make(gasCalibrationWizard, gasCalibration, progress, pressure, waterPressure,
                                       manual);
}

bool ScreenModelFactory::isRegistered(const QString &className) const
{
    // Checks every registry in turn, so a name is found whatever shape it was registered in.
    return m_makers.contains(className) || m_unitMakers.contains(className) || m_nodeMakers.contains(className)
           || m_menuMakers.contains(className) || m_wizardFlagMakers.contains(className) || m_datapointMakers.contains(className)
           || m_deairationWizard.contains(className)
           || m_gasCalibrationWizard.contains(className);
}

QStringList ScreenModelFactory::registeredNames() const
{
    // Joins each registry's names in registry order; a name registered in two shapes appears
    // twice.
    return m_makers.names() + m_unitMakers.names() + m_nodeMakers.names() + m_menuMakers.names()
           + m_wizardFlagMakers.names() + m_datapointMakers.names() + m_deairationWizard.names() + m_gasCalibrationWizard.names();
}

void ScreenModelFactory::resetForTesting()
{
    // Empties all eight registries; the factory object itself stays, so later registrations start
    // from nothing.
    m_makers.clear();
    m_unitMakers.clear();
    m_nodeMakers.clear();
    m_menuMakers.clear();
    m_wizardFlagMakers.clear();
    m_datapointMakers.clear();
    m_deairationWizard.clear();
    m_gasCalibrationWizard.clear();
}
