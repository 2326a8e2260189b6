#pragma once

#include <QHash>
#include <QString>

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
// this one, by the model's class name, so that menu rows here can open
// them. Those layers register their makers at start-up
// (registerEditorScreenModels, registerServiceScreenModels). GUI thread only.
class ScreenModelFactory
{
public:
    using Maker = std::function<std::shared_ptr<DataModel>()>;
    using UnitMaker = std::function<std::shared_ptr<DataModel>(IFunctionUnit *)>;
    using NodeMaker = std::function<std::shared_ptr<DataModel>(INode *)>;
    using MenuMaker = std::function<std::shared_ptr<DataModel>(MenuDescription *)>;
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
    void registerDeairationWizard(DeairationWizardMaker maker);
    void registerGasCalibrationWizard(GasCalibrationWizardMaker maker);

    // A new model, shared; null, with an error logged, when no maker of
    // that name and kind is registered.
    std::shared_ptr<DataModel> create(const QString &className) const;
    std::shared_ptr<DataModel> createForUnit(const QString &className, IFunctionUnit *functionUnit) const;
    std::shared_ptr<DataModel> createForNode(const QString &className, INode *node) const;
    std::shared_ptr<DataModel> createForMenu(const QString &className, MenuDescription *menuDescription) const;
    // "DeairationWizardDataModel" and "GasCalibrationWizardDataModel".
    std::shared_ptr<DataModel> createDeairationWizard(std::unique_ptr<IDeairObject> deairObject,
                                                      IProgressState *progress, IMetaDataPoint *pressure,
                                                      IWaterPressureService *waterPressure, bool manual) const;
    std::shared_ptr<DataModel> createGasCalibrationWizard(IGasCalibrationService *gasCalibration,
                                                          IProgressState *progress, IMetaDataPoint *pressure,
                                                          IWaterPressureService *waterPressure, bool manual) const;

    // Forgets every maker.
    void resetForTesting();

private:
    ScreenModelFactory() = default;

    QHash<QString, Maker> m_makers;
    QHash<QString, UnitMaker> m_unitMakers;
    QHash<QString, NodeMaker> m_nodeMakers;
    QHash<QString, MenuMaker> m_menuMakers;
    DeairationWizardMaker m_deairationWizard;
    GasCalibrationWizardMaker m_gasCalibrationWizard;
};
