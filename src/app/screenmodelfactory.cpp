#include "app/screenmodelfactory.h"

#include "app/datamodel.h"
#include "foundation/logger.h"
#include "system/ideairobject.h"

namespace {

void logMissing(const QString &className)
{
    LOGF(LogLevel::Error, "No data model %s registered", qPrintable(className));
}

} // namespace

ScreenModelFactory &ScreenModelFactory::instance()
{
    static ScreenModelFactory factory;
    return factory;
}

void ScreenModelFactory::registerModel(const QString &className, Maker maker)
{
    m_makers.insert(className, std::move(maker));
}

void ScreenModelFactory::registerUnitModel(const QString &className, UnitMaker maker)
{
    m_unitMakers.insert(className, std::move(maker));
}

void ScreenModelFactory::registerNodeModel(const QString &className, NodeMaker maker)
{
    m_nodeMakers.insert(className, std::move(maker));
}

void ScreenModelFactory::registerMenuModel(const QString &className, MenuMaker maker)
{
    m_menuMakers.insert(className, std::move(maker));
}

void ScreenModelFactory::registerDeairationWizard(DeairationWizardMaker maker)
{
    m_deairationWizard = std::move(maker);
}

void ScreenModelFactory::registerGasCalibrationWizard(GasCalibrationWizardMaker maker)
{
    m_gasCalibrationWizard = std::move(maker);
}

std::shared_ptr<DataModel> ScreenModelFactory::create(const QString &className) const
{
    const Maker maker = m_makers.value(className);
    if (!maker) {
        logMissing(className);
        return nullptr;
    }
    return maker();
}

std::shared_ptr<DataModel> ScreenModelFactory::createForUnit(const QString &className,
                                                             IFunctionUnit *functionUnit) const
{
    const UnitMaker maker = m_unitMakers.value(className);
    if (!maker) {
        logMissing(className);
        return nullptr;
    }
    return maker(functionUnit);
}

std::shared_ptr<DataModel> ScreenModelFactory::createForNode(const QString &className, INode *node) const
{
    const NodeMaker maker = m_nodeMakers.value(className);
    if (!maker) {
        logMissing(className);
        return nullptr;
    }
    return maker(node);
}

std::shared_ptr<DataModel> ScreenModelFactory::createForMenu(const QString &className,
                                                             MenuDescription *menuDescription) const
{
    const MenuMaker maker = m_menuMakers.value(className);
    if (!maker) {
        logMissing(className);
        return nullptr;
    }
    return maker(menuDescription);
}

std::shared_ptr<DataModel> ScreenModelFactory::createDeairationWizard(std::unique_ptr<IDeairObject> deairObject,
                                                                      IProgressState *progress,
                                                                      IMetaDataPoint *pressure,
                                                                      IWaterPressureService *waterPressure,
                                                                      bool manual) const
{
    if (!m_deairationWizard) {
        logMissing(QStringLiteral("DeairationWizardDataModel"));
        return nullptr;
    }
    return m_deairationWizard(std::move(deairObject), progress, pressure, waterPressure, manual);
}

std::shared_ptr<DataModel> ScreenModelFactory::createGasCalibrationWizard(IGasCalibrationService *gasCalibration,
                                                                          IProgressState *progress,
                                                                          IMetaDataPoint *pressure,
                                                                          IWaterPressureService *waterPressure,
                                                                          bool manual) const
{
    if (!m_gasCalibrationWizard) {
        logMissing(QStringLiteral("GasCalibrationWizardDataModel"));
        return nullptr;
    }
    return m_gasCalibrationWizard(gasCalibration, progress, pressure, waterPressure, manual);
}

void ScreenModelFactory::resetForTesting()
{
    m_menuMakers.clear();
    m_deairationWizard = nullptr;
    m_gasCalibrationWizard = nullptr;
    m_makers.clear();
    m_unitMakers.clear();
    m_nodeMakers.clear();
}
