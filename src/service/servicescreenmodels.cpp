/*
 * Registers the service layer's screen models with ScreenModelFactory under their class names, so
 * each request by name gets a newly made model. Plain makers take no argument, node makers receive
 * an INode, and the sequence menu maker receives a MenuDescription. The two wizards use dedicated
 * registration calls with their own argument lists. Registration ends by giving AccessHelper the
 * factories for the installer access dialogs.
 */
#include "service/servicescreenmodels.h"

#include "app/accesshelper.h"
#include "app/callbackconfirmdatamodel.h"
#include "app/codeentrydatamodel.h"
#include "app/configurationnumberdatamodel.h"
#include "app/screen.h"
#include "app/screenmodelfactory.h"
#include "foundation/makeunique.h"
#include "service/autofillingdatamodel.h"
#include "service/deairationwizarddatamodel.h"
#include "system/ideairobject.h"
#include "service/errorhistorydatamodel.h"
#include "service/factoryresetdatamodel.h"
#include "service/firmwareupdatedatamodel.h"
#include "service/gascalibrationwizarddatamodel.h"
#include "service/inputtestdatamodel.h"
#include "service/genericsequencemenudatamodel.h"
#include "service/loadtestdatamodel.h"
#include "service/outputtestdatamodel.h"
#include "service/resetcandatamodel.h"
#include "service/resetcountersdatamodel.h"
#include "service/resetxelbusdatamodel.h"
#include "service/revertcommissioningdatamodel.h"
#include "service/savecommissioningdatamodel.h"
#include "service/servicenotificationdatamodel.h"
#include "service/showversiondatamodel.h"
#include "service/subindexselectiondatamodel.h"

namespace {

// The installer access dialog: the code entry at the User level, the
// confirmation that switches installer access off above it.
void registerAccessDialog()
{
    // The first factory builds the code entry screen with no node and an empty string. The second
    // wraps the given disable callback in a confirmation screen.
    AccessHelper::instance().setDialogFactories(
        [] {
            return tavrino::make_unique<Screen>(std::make_shared<CodeEntryDataModel>(nullptr, QString()),
                                                QStringLiteral("CodeEntry"));
        },
        [](std::function<void()> disable) {
            // The disable callback is moved into the confirmation model's constructor together
            // with its title and description.
            return tavrino::make_unique<Screen>(
                std::make_shared<CallbackConfirmDataModel>(std::move(disable), qtTrId("INSTALLER_ACCESS_DISABLE"),
                                                           qtTrId("INSTALLER ACEESS_DISABLE_DESCRIPTION")),
                QStringLiteral("ConfirmScreen"));
        });
}

} // namespace

void registerServiceScreenModels()
{
    ScreenModelFactory &factory = ScreenModelFactory::instance();
    // Every maker converts its concrete shared pointer to std::shared_ptr<DataModel>. Node makers
    // pass the node through; ResetXelbusDataModel accepts a null node.
    factory.registerNodeModel(QStringLiteral("ResetXelbusDataModel"), [](INode *node) {
        return std::shared_ptr<DataModel>(std::make_shared<ResetXelbusDataModel>(node));
    });
    // Makers registered with registerModel take no arguments. Each call builds a separate model
    // instance.
    factory.registerModel(QStringLiteral("ResetCANDataModel"),
                          [] { return std::shared_ptr<DataModel>(std::make_shared<ResetCANDataModel>()); });
    factory.registerModel(QStringLiteral("SaveCommissioningDataModel"),
                          [] { return std::shared_ptr<DataModel>(std::make_shared<SaveCommissioningDataModel>()); });
    factory.registerModel(QStringLiteral("RevertCommissioningDataModel"),
                          [] { return std::shared_ptr<DataModel>(std::make_shared<RevertCommissioningDataModel>()); });
    factory.registerModel(QStringLiteral("FactoryResetDataModel"),
                          [] { return std::shared_ptr<DataModel>(std::make_shared<FactoryResetDataModel>()); });
    factory.registerNodeModel(QStringLiteral("ResetCountersDataModel"), [](INode *node) {
        return std::shared_ptr<DataModel>(std::make_shared<ResetCountersDataModel>(node));
    });
    factory.registerNodeModel(QStringLiteral("ConfigurationNumberDataModel"), [](INode *node) {
        return std::shared_ptr<DataModel>(std::make_shared<ConfigurationNumberDataModel>(node));
    });
    factory.registerModel(QStringLiteral("FirmwareUpdateDataModel"),
                          [] { return std::shared_ptr<DataModel>(std::make_shared<FirmwareUpdateDataModel>()); });
    factory.registerModel(QStringLiteral("ErrorHistoryDataModel"),
                          [] { return std::shared_ptr<DataModel>(std::make_shared<ErrorHistoryDataModel>()); });
    factory.registerModel(QStringLiteral("OutputTestDataModel"),
                          [] { return std::shared_ptr<DataModel>(std::make_shared<OutputTestDataModel>()); });
    factory.registerNodeModel(QStringLiteral("InputTestDataModel"), [](INode *node) {
        return std::shared_ptr<DataModel>(std::make_shared<InputTestDataModel>(node));
    });
    factory.registerModel(QStringLiteral("ShowVersionDataModel"),
                          [] { return std::shared_ptr<DataModel>(std::make_shared<ShowVersionDataModel>()); });
    factory.registerModel(QStringLiteral("SubIndexSelectionDataModel"),
                          [] { return std::shared_ptr<DataModel>(std::make_shared<SubIndexSelectionDataModel>()); });
    // The sequence menu model is built from a MenuDescription instead of a node.
    factory.registerMenuModel(QStringLiteral("GenericSequenceMenuDataModel"), [](MenuDescription *menu) {
        return std::shared_ptr<DataModel>(std::make_shared<GenericSequenceMenuDataModel>(menu));
    });

    // The screens appliance events open.
    factory.registerNodeModel(QStringLiteral("ServiceNotificationDataModel"), [](INode *node) {
        // The node becomes the preselected device. A non-null node therefore hides the editable
        // rows, and a null node lets the user choose a device.
        return std::shared_ptr<DataModel>(std::make_shared<ServiceNotificationDataModel>(node));
    });
    factory.registerNodeModel(QStringLiteral("LoadTestDataModel"), [](INode *node) {
        return std::shared_ptr<DataModel>(std::make_shared<LoadTestDataModel>(node));
    });
    factory.registerNodeModel(QStringLiteral("AutoFillingDataModel"), [](INode *node) {
        return std::shared_ptr<DataModel>(std::make_shared<AutoFillingDataModel>(node));
    });
    // Opened by the commissioning menu's entry and by the appliance's events.
    factory.registerDeairationWizard([](std::unique_ptr<IDeairObject> deair, IProgressState *progress,
                                        IMetaDataPoint *pressure, IWaterPressureService *waterPressure, bool manual) {
        // The deair object arrives as a unique pointer and is moved into the wizard's constructor;
        // the other arguments are passed as they are.
        return std::shared_ptr<DataModel>(std::make_shared<DeairationWizardDataModel>(
            std::move(deair), progress, pressure, waterPressure, manual));
    });
    // registerServiceDomainEventModels gives the domain-event handler a maker with the same
    // arguments, so both paths build this wizard the same way.
    factory.registerGasCalibrationWizard([](IGasCalibrationService *service, IProgressState *progress,
                                            IMetaDataPoint *progressDataPoint, IWaterPressureService *waterPressure,
                                            bool manual) {
        return std::shared_ptr<DataModel>(std::make_shared<GasCalibrationWizardDataModel>(
            service, progress, progressDataPoint, waterPressure, manual));
    });

    // Runs after all models are registered. Its lambdas run later, when AccessHelper calls them,
    // not during registration.
    registerAccessDialog();
}
