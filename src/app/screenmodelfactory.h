#pragma once

#include "app/namedmakers.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class DataModel;
class IDeairObject;
class IFunctionUnit;
class IGasCalibrationService;
class IMetaDataPoint;
class INode;
class IProgressState;
class IWaterPressureService;
class MenuDescription;

// Makes the data models of screens that live in the screen layers above
// this one, by the model's class name, so that menu rows here (and screens of
// one screen layer that open another's) can open them. Each model class has
// one shape: made from nothing, over a function unit, over a node, over a
// menu description or over a datapoint; a model that is also a step of the first-run wizard may
// in addition be made with the wizard flag (from nothing it is the menu's).
// The screen layers register their makers at start-up, in their layer's hook
// (registerMenuScreens, registerHomeScreen, registerEditorScreenModels,
// registerServiceScreenModels). GUI thread only.
class ScreenModelFactory
{
public:
    using Maker = std::function<std::shared_ptr<DataModel>()>;
    using UnitMaker = std::function<std::shared_ptr<DataModel>(IFunctionUnit *)>;
    using NodeMaker = std::function<std::shared_ptr<DataModel>(INode *)>;
    using MenuMaker = std::function<std::shared_ptr<DataModel>(MenuDescription *)>;
    // A model that behaves differently as a step of the first-run wizard
    // (true) than when opened from a menu (false).
    using WizardFlagMaker = std::function<std::shared_ptr<DataModel>(bool inWizard)>;
    // A model over one datapoint whose ownership it shares with whoever
    // opened it (a virtual datapoint lives as long as either side uses it;
    // a node's datapoint may be handed in with a no-op deleter).
    using DatapointMaker = std::function<std::shared_ptr<DataModel>(std::shared_ptr<IMetaDataPoint>)>;
    // The wizards that run an appliance function: the function's object
    // (the deaeration object is handed over), the node's progress state,
    // the datapoint the wizard shows, the node's water pressure service and
    // whether the user started it from a menu.
    using DeairationWizardMaker = std::function<std::shared_ptr<DataModel>(
        std::unique_ptr<IDeairObject>, IProgressState *, IMetaDataPoint *, IWaterPressureService *, bool manual)>;
    using GasCalibrationWizardMaker = std::function<std::shared_ptr<DataModel>(
        IGasCalibrationService *, IProgressState *, IMetaDataPoint *, IWaterPressureService *, bool manual)>;

    static ScreenModelFactory &instance();
    ScreenModelFactory(const ScreenModelFactory &) = delete;
    ScreenModelFactory &operator=(const ScreenModelFactory &) = delete;

    // A later maker of the same name replaces the earlier one.
    void registerModel(const QString &className, Maker maker);
    void registerUnitModel(const QString &className, UnitMaker maker);
    void registerNodeModel(const QString &className, NodeMaker maker);
    void registerMenuModel(const QString &className, MenuMaker maker);
    void registerWizardFlagModel(const QString &className, WizardFlagMaker maker);
    void registerDatapointModel(const QString &className, DatapointMaker maker);
    void registerDeairationWizard(DeairationWizardMaker maker);
    void registerGasCalibrationWizard(GasCalibrationWizardMaker maker);

    // A new model, shared; null, with an error logged, when no maker of
    // that name and kind is registered.
    std::shared_ptr<DataModel> create(const QString &className) const;
    std::shared_ptr<DataModel> createForUnit(const QString &className, IFunctionUnit *functionUnit) const;
    std::shared_ptr<DataModel> createForNode(const QString &className, INode *node) const;
    std::shared_ptr<DataModel> createForMenu(const QString &className, MenuDescription *menuDescription) const;
    std::shared_ptr<DataModel> createWithWizardFlag(const QString &className, bool inWizard) const;
    std::shared_ptr<DataModel> createForDatapoint(const QString &className,
                                                  std::shared_ptr<IMetaDataPoint> datapoint) const;
    // "DeairationWizardDataModel" and "GasCalibrationWizardDataModel".
    std::shared_ptr<DataModel> createDeairationWizard(std::unique_ptr<IDeairObject> deairObject,
                                                      IProgressState *progress, IMetaDataPoint *pressure,
                                                      IWaterPressureService *waterPressure, bool manual) const;
    std::shared_ptr<DataModel> createGasCalibrationWizard(IGasCalibrationService *gasCalibration,
                                                          IProgressState *progress, IMetaDataPoint *pressure,
                                                          IWaterPressureService *waterPressure, bool manual) const;

    // Whether a maker of that class name is registered, in any shape (the
    // two wizards under their class names).
    bool isRegistered(const QString &className) const;
    QStringList registeredNames() const;

    // Forgets every maker.
    void resetForTesting();

private:
    ScreenModelFactory() = default;

    NamedMakers<std::shared_ptr<DataModel>> m_makers{"data model"};
    NamedMakers<std::shared_ptr<DataModel>, IFunctionUnit *> m_unitMakers{"data model"};
    NamedMakers<std::shared_ptr<DataModel>, INode *> m_nodeMakers{"data model"};
    NamedMakers<std::shared_ptr<DataModel>, MenuDescription *> m_menuMakers{"data model"};
    NamedMakers<std::shared_ptr<DataModel>, bool> m_wizardFlagMakers{"data model"};
    NamedMakers<std::shared_ptr<DataModel>, std::shared_ptr<IMetaDataPoint>> m_datapointMakers{"data model"};
    NamedMakers<std::shared_ptr<DataModel>, std::unique_ptr<IDeairObject>, IProgressState *, IMetaDataPoint *,
                IWaterPressureService *, bool>
        m_deairationWizard{"data model"};
    NamedMakers<std::shared_ptr<DataModel>, IGasCalibrationService *, IProgressState *, IMetaDataPoint *,
                IWaterPressureService *, bool>
        m_gasCalibrationWizard{"data model"};
};
