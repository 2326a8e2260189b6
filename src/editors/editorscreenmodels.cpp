#include "editors/editorscreenmodels.h"

#include "app/domaineventinteractionhandler.h"
#include "app/screenmodelfactory.h"
#include "editors/buffertanktimeprogramdatamodel.h"
#include "editors/dhwprimarytimeprogramdatamodel.h"
#include "editors/enuminputdatamodel.h"
#include "editors/heatingcurvedatamodel.h"
#include "editors/screeddryingdatamodel.h"
#include "editors/searchdatapointsdatamodel.h"
#include "editors/zonetimeprogramactivitiesdatamodel.h"
#include "editors/zonetimeprogramcoolingdatamodel.h"
#include "editors/zonetimeprogramdhwdatamodel.h"
#include "editors/zonetimeprogramnosetpointsdatamodel.h"

namespace {

template <class Model> void registerUnitModel(ScreenModelFactory &factory, const char *className)
{
    factory.registerUnitModel(QString::fromLatin1(className), [](IFunctionUnit *functionUnit) {
        return std::shared_ptr<DataModel>(std::make_shared<Model>(functionUnit));
    });
}

} // namespace

void registerEditorScreenModels()
{
    ScreenModelFactory &factory = ScreenModelFactory::instance();
    registerUnitModel<HeatingCurveDataModel>(factory, "HeatingCurveDataModel");
    registerUnitModel<ScreedDryingDataModel>(factory, "ScreedDryingDataModel");
    registerUnitModel<ZoneTimeProgramActivitiesDataModel>(factory, "ZoneTimeProgramActivitiesDataModel");
    registerUnitModel<ZoneTimeProgramNoSetpointsDataModel>(factory, "ZoneTimeProgramNoSetpointsDataModel");
    registerUnitModel<ZoneTimeProgramCoolingDataModel>(factory, "ZoneTimeProgramCoolingDataModel");
    registerUnitModel<ZoneTimeProgramDHWDataModel>(factory, "ZoneTimeProgramDHWDataModel");
    registerUnitModel<DHWPrimaryTimeProgramDataModel>(factory, "DHWPrimaryTimeProgramDataModel");
    registerUnitModel<BufferTankTimeProgramDataModel>(factory, "BufferTankTimeProgramDataModel");
    factory.registerModel(QStringLiteral("SearchDatapointsDataModel"),
                          [] { return std::shared_ptr<DataModel>(std::make_shared<SearchDatapointsDataModel>()); });
    // The gas-type selection an appliance asks for.
    DomainEventInteractionHandler::modelMakers().enumInput =
        [](IMetaDataPointEnum *dataPoint, const QString &title, const QString &description) {
            return std::shared_ptr<DataModel>(std::make_shared<EnumInputDataModel>(dataPoint, title, description));
        };
}
