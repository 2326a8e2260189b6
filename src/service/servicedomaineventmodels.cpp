/*
 * Fills the domain-event interaction handler's model-maker slots with lambdas that build this
 * layer's screen models as shared pointers. The handler calls a maker when it opens that screen,
 * and each lambda forwards its arguments unchanged to the model's constructor.
 */
#include "service/servicedomaineventmodels.h"

#include "app/domaineventinteractionhandler.h"
#include "service/autofillingdatamodel.h"
#include "service/gascalibrationwizarddatamodel.h"
#include "service/loadtestdatamodel.h"
#include "service/servicenotificationdatamodel.h"

void registerServiceDomainEventModels()
{
    DomainEventInteractionHandler::ModelMakers &makers = DomainEventInteractionHandler::modelMakers();
    makers.serviceNotification = [](INode *node) { return std::make_shared<ServiceNotificationDataModel>(node); };
    makers.loadTest = [](INode *node) { return std::make_shared<LoadTestDataModel>(node); };
    makers.autoFilling = [](INode *node) { return std::make_shared<AutoFillingDataModel>(node); };
    // The gas calibration maker passes all five arguments in order, including the manual flag. It
    // matches the maker registered with ScreenModelFactory.
    makers.gasCalibrationWizard = [](IGasCalibrationService *service, IProgressState *progress,
                                     IMetaDataPoint *progressDataPoint, IWaterPressureService *waterPressure,
                                     bool manual) {
        return std::make_shared<GasCalibrationWizardDataModel>(service, progress, progressDataPoint, waterPressure,
                                                               manual);
    };
}
