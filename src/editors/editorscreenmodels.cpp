#include "editors/editorscreenmodels.h"

#include "app/editorfactory.h"
#include "app/screen.h"
#include "app/screenmodelfactory.h"
#include "app/screenqmltypes.h"
#include "datapoints/imetadatapointenum.h"
#include "datapoints/imetadatapointnumeric.h"
#include "editors/activitynamesdatamodel.h"
#include "editors/buffertanktimeprogramdatamodel.h"
#include "editors/dhwprimarytimeprogramdatamodel.h"
#include "editors/enuminputdatamodel.h"
#include "editors/heatingcurve.h"
#include "editors/heatingcurvedatamodel.h"
#include "editors/numericinputdatamodel.h"
#include "editors/screeddryingdatamodel.h"
#include "editors/searchdatapointsdatamodel.h"
#include "editors/zonetimeprogramactivitiesdatamodel.h"
#include "editors/zonetimeprogramcoolingdatamodel.h"
#include "editors/zonetimeprogramdhwdatamodel.h"
#include "editors/zonetimeprogramnosetpointsdatamodel.h"
#include "foundation/makeunique.h"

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
    ScreenQmlTypes::add(&registerHeatingCurveType);

    ScreenModelFactory &factory = ScreenModelFactory::instance();
    registerUnitModel<HeatingCurveDataModel>(factory, "HeatingCurveDataModel");
    registerUnitModel<ScreedDryingDataModel>(factory, "ScreedDryingDataModel");
    registerUnitModel<ZoneTimeProgramActivitiesDataModel>(factory, "ZoneTimeProgramActivitiesDataModel");
    registerUnitModel<ZoneTimeProgramNoSetpointsDataModel>(factory, "ZoneTimeProgramNoSetpointsDataModel");
    registerUnitModel<ZoneTimeProgramCoolingDataModel>(factory, "ZoneTimeProgramCoolingDataModel");
    registerUnitModel<ZoneTimeProgramDHWDataModel>(factory, "ZoneTimeProgramDHWDataModel");
    registerUnitModel<DHWPrimaryTimeProgramDataModel>(factory, "DHWPrimaryTimeProgramDataModel");
    registerUnitModel<BufferTankTimeProgramDataModel>(factory, "BufferTankTimeProgramDataModel");
    factory.registerModel(QStringLiteral("ActivityNamesHeatingDataModel"),
                          [] { return std::shared_ptr<DataModel>(std::make_shared<ActivityNamesHeatingDataModel>()); });
    factory.registerModel(QStringLiteral("ActivityNamesCoolingDataModel"),
                          [] { return std::shared_ptr<DataModel>(std::make_shared<ActivityNamesCoolingDataModel>()); });
    factory.registerModel(QStringLiteral("SearchDatapointsDataModel"),
                          [] { return std::shared_ptr<DataModel>(std::make_shared<SearchDatapointsDataModel>()); });

    // The editors, by the kind of datapoint they edit; a maker refuses a
    // datapoint of another kind (or none).
    EditorFactory &editors = EditorFactory::instance();
    editors.registerEditor(QStringLiteral("EnumInputDataModel"),
                           [](IMetaDataPoint *dataPoint, const QString &title, const QString &description) {
                               auto *enumeration = dynamic_cast<IMetaDataPointEnum *>(dataPoint);
                               if (!enumeration)
                                   return std::unique_ptr<Screen>();
                               return tavrino::make_unique<Screen>(
                                   std::make_shared<EnumInputDataModel>(enumeration, title, description),
                                   QStringLiteral("EnumParameterScreen"));
                           });
    // A range of more than 50 steps goes on the digit barrels.
    editors.registerEditor(QStringLiteral("NumericInputDataModel"),
                           [](IMetaDataPoint *dataPoint, const QString &title, const QString &description) {
                               auto *numeric = dynamic_cast<IMetaDataPointNumeric *>(dataPoint);
                               if (!numeric)
                                   return std::unique_ptr<Screen>();
                               return tavrino::make_unique<Screen>(
                                   std::make_shared<NumericInputDataModel>(numeric, title, description),
                                   NumericInputDataModel::useBarrelScreen(numeric)
                                       ? QStringLiteral("NumericBarrelScreen")
                                       : QStringLiteral("NumericListScreen"));
                           });
}
