/*
 * Fills the process-wide screen-model and editor factories with makers, keyed by class name.
 * Screen models come in three shapes, each returned as a shared DataModel: plain with no argument,
 * per function unit, and, for the country and language screen, per wizard flag. Editors are keyed
 * the same way. Each editor maker returns an owned Screen that pairs a newly made model with its
 * QML page name, or an empty pointer when the datapoint does not fit. The heating-curve QML
 * registration is handed to ScreenQmlTypes before the makers are registered.
 */
#include "editors/editorscreenmodels.h"

#include "app/editorfactory.h"
#include "app/screen.h"
#include "app/screenmodelfactory.h"
#include "app/screenqmltypes.h"
#include "datapoints/imetadatapointenum.h"
#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/imetadatapointstring.h"
#include "datapoints/imetadatapointstructure.h"
#include "datapoints/imetadatapointtimestamp.h"
#include "editors/activitynamesdatamodel.h"
#include "editors/buffertanktimeprogramdatamodel.h"
#include "editors/clickersettingsdatamodel.h"
#include "editors/countrylanguagedatamodel.h"
#include "editors/dhwprimarytimeprogramdatamodel.h"
#include "editors/dstdatamodel.h"
#include "editors/enuminputdatamodel.h"
#include "editors/gastypeselectiondatamodel.h"
#include "editors/heatingcurve.h"
#include "editors/heatingcurvedatamodel.h"
#include "editors/numericinputdatamodel.h"
#include "editors/screenbrightnessdatamodel.h"
#include "editors/screeddryingdatamodel.h"
#include "editors/searchdatapointsdatamodel.h"
#include "editors/setdatetimedatamodel.h"
#include "editors/structureinputdatamodel.h"
#include "editors/textinputdatamodel.h"
#include "editors/timeofdaydatamodel.h"
#include "editors/timestampinputdatamodel.h"
#include "editors/zonetimeprogramactivitiesdatamodel.h"
#include "editors/zonetimeprogramcoolingdatamodel.h"
#include "editors/zonetimeprogramdhwdatamodel.h"
#include "editors/zonetimeprogramnosetpointsdatamodel.h"
#include "foundation/makeunique.h"

namespace {

// Each call of the maker builds a new instance. The upcast to shared_ptr<DataModel> gives every
// maker the single return type the factory stores.
template <class Model> void registerPlainModel(ScreenModelFactory &factory, const char *className)
{
    factory.registerModel(QString::fromLatin1(className),
                          [] { return std::shared_ptr<DataModel>(std::make_shared<Model>()); });
}

// Same as above, for models built around the function unit the factory passes in. The pointer
// reaches the model as given, without a check.
template <class Model> void registerUnitModel(ScreenModelFactory &factory, const char *className)
{
    factory.registerUnitModel(QString::fromLatin1(className), [](IFunctionUnit *functionUnit) {
        return std::shared_ptr<DataModel>(std::make_shared<Model>(functionUnit));
    });
}

// Says whether an editor may open when the row supplies no datapoint (null). registerEditor
// defaults to Refused.
enum class WithoutDatapoint { Refused, Opens };

// An editor of the datapoint kind Kind on its page; the maker refuses a
// datapoint of another kind, and none unless the editor opens without one
// (it then shows an empty choice and writes nothing).
template <class Model, class Kind>
void registerEditor(EditorFactory &editors, const char *className, const char *page,
                    WithoutDatapoint withoutDatapoint = WithoutDatapoint::Refused)
{
    // Converted once here and captured by value, so every call of the maker reuses it.
    const QString pageName = QString::fromLatin1(page);
    editors.registerEditor(QString::fromLatin1(className),
                           [pageName, withoutDatapoint](IMetaDataPoint *dataPoint, const QString &title,
                                                        const QString &description) {
                               // Null both for a null datapoint and for one of another kind.
                               auto *typed = dynamic_cast<Kind *>(dataPoint);
                               // A datapoint of the wrong kind is refused in every case. A null
                               // datapoint is refused unless the editor was registered with Opens.
                               // A matching datapoint always opens. For example, ZoneIconDataModel
                               // with no datapoint opens with a null typed pointer.
                               if (!typed && (dataPoint || withoutDatapoint == WithoutDatapoint::Refused))
                                   return std::unique_ptr<Screen>();
                               // The Screen is returned as the caller's unique pointer and shares
                               // the model. The model receives the typed pointer, which is null
                               // only for an Opens editor without a datapoint.
                               return tavrino::make_unique<Screen>(std::make_shared<Model>(typed, title, description),
                                                                   pageName);
                           });
}

} // namespace

void registerEditorScreenModels()
{
    // Hands over the function that registers the HeatingCurve QML type instead of calling it here.
    ScreenQmlTypes::add(&registerHeatingCurveType);

    ScreenModelFactory &factory = ScreenModelFactory::instance();
    // Each key is spelled out as a string and must match the name used to look the model up
    // exactly. A misspelling leaves that model without a maker.
    registerUnitModel<HeatingCurveDataModel>(factory, "HeatingCurveDataModel");
    registerUnitModel<ScreedDryingDataModel>(factory, "ScreedDryingDataModel");
    registerUnitModel<ZoneTimeProgramActivitiesDataModel>(factory, "ZoneTimeProgramActivitiesDataModel");
    registerUnitModel<ZoneTimeProgramNoSetpointsDataModel>(factory, "ZoneTimeProgramNoSetpointsDataModel");
    registerUnitModel<ZoneTimeProgramCoolingDataModel>(factory, "ZoneTimeProgramCoolingDataModel");
    registerUnitModel<ZoneTimeProgramDHWDataModel>(factory, "ZoneTimeProgramDHWDataModel");
    registerUnitModel<DHWPrimaryTimeProgramDataModel>(factory, "DHWPrimaryTimeProgramDataModel");
    registerUnitModel<BufferTankTimeProgramDataModel>(factory, "BufferTankTimeProgramDataModel");
    // These three skip the helper but have the same effect: a new plain instance on each call.
    factory.registerModel(QStringLiteral("ActivityNamesHeatingDataModel"),
                          [] { return std::shared_ptr<DataModel>(std::make_shared<ActivityNamesHeatingDataModel>()); });
    factory.registerModel(QStringLiteral("ActivityNamesCoolingDataModel"),
                          [] { return std::shared_ptr<DataModel>(std::make_shared<ActivityNamesCoolingDataModel>()); });
    factory.registerModel(QStringLiteral("SearchDatapointsDataModel"),
                          [] { return std::shared_ptr<DataModel>(std::make_shared<SearchDatapointsDataModel>()); });


    // The user settings of the system settings menu and the first-run
    // wizard; the country and language screen also with the wizard flag.
    registerPlainModel<SetDateTimeDataModel>(factory, "SetDateTimeDataModel");
    registerPlainModel<DSTDataModel>(factory, "DSTDataModel");
    registerPlainModel<ScreenBrightnessDataModel>(factory, "ScreenBrightnessDataModel");
    registerPlainModel<ClickerSettingsDataModel>(factory, "ClickerSettingsDataModel");
    // The same key is registered twice. The plain maker always builds with false, while the
    // wizard-flag maker passes the flag through.
    factory.registerModel(QStringLiteral("CountryLanguageDataModel"), [] {
        return std::shared_ptr<DataModel>(std::make_shared<CountryLanguageDataModel>(false));
    });
    factory.registerWizardFlagModel(QStringLiteral("CountryLanguageDataModel"), [](bool inWizard) {
        return std::shared_ptr<DataModel>(std::make_shared<CountryLanguageDataModel>(inWizard));
    });

    // The editors, by the kind of datapoint they edit; a maker refuses a
    // datapoint of another kind, and none except for the zone icon and text
    // editors, which the rows of those kinds open even without a datapoint.
    EditorFactory &editors = EditorFactory::instance();
    // Both enumeration editors here refuse a missing datapoint; only the zone icon editor below
    // opens without one.
    registerEditor<EnumInputDataModel, IMetaDataPointEnum>(editors, "EnumInputDataModel", "EnumParameterScreen");
    // The gas type, chosen on a scratch pad before it is confirmed.
    registerEditor<GasTypeSelectionDataModel, IMetaDataPointEnum>(editors, "GasTypeSelectionDataModel",
                                                                  "EnumParameterScreen");
    registerEditor<ZoneIconDataModel, IMetaDataPointEnum>(editors, "ZoneIconDataModel", "EnumParameterScreen",
                                                          WithoutDatapoint::Opens);
    registerEditor<TextInputDataModel, IMetaDataPointString>(editors, "TextInputDataModel", "TextInputScreen",
                                                             WithoutDatapoint::Opens);
    registerEditor<TimestampInputDataModel, IMetaDataPointTimestamp>(editors, "TimestampInputDataModel",
                                                                     "SetTimestampScreen");
    // Both time-of-day editors use one page but take different kinds of datapoint: this one a
    // numeric datapoint, the next a timestamp.
    registerEditor<TimeOfDayDataModel, IMetaDataPointNumeric>(editors, "TimeOfDayDataModel", "TimeOfDayScreen");
    registerEditor<TimeOfDayTimeStampDataModel, IMetaDataPointTimestamp>(editors, "TimeOfDayTimeStampDataModel",
                                                                         "TimeOfDayScreen");
    registerEditor<StructureInputDataModel, IMetaDataPointStructure>(editors, "StructureInputDataModel",
                                                                     "ListViewMenu");
    // A range of more than 50 steps goes on the digit barrels.
    editors.registerEditor(QStringLiteral("NumericInputDataModel"),
                           [](IMetaDataPoint *dataPoint, const QString &title, const QString &description) {
                               // Written out instead of going through registerEditor because the
                               // page name is chosen per datapoint on each call. A null datapoint
                               // or one of another kind is refused.
                               auto *numeric = dynamic_cast<IMetaDataPointNumeric *>(dataPoint);
                               if (!numeric)
                                   return std::unique_ptr<Screen>();
                               // useBarrelScreen decides from the same numeric pointer that the
                               // model receives.
                               return tavrino::make_unique<Screen>(
                                   std::make_shared<NumericInputDataModel>(numeric, title, description),
                                   NumericInputDataModel::useBarrelScreen(numeric)
                                       ? QStringLiteral("NumericBarrelScreen")
                                       : QStringLiteral("NumericListScreen"));
                           });
}
