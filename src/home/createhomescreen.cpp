/*
 * Wires the home layer into the application. registerHomeScreen gives the navigation manager
 * createHomeScreen as its home screen factory and hands the QML type registration over to
 * ScreenQmlTypes. It also registers makers with the screen-model factory: the main screen's model,
 * the cascade overview's model over a given unit, and three quick-select models. It registers the
 * installer overview tile with the tile factory. createHomeScreen picks the graphical cascade
 * screen or the main screen each time it runs.
 */
#include "home/createhomescreen.h"

#include "app/homescreenselection.h"
#include "app/installeroverview.h"
#include "app/navigationmanager.h"
#include "app/screenmodelfactory.h"
#include "app/screen.h"
#include "app/tilefactory.h"
#include "app/screenqmltypes.h"
#include "foundation/makeunique.h"
#include "home/graphicalcascadedatamodel.h"
#include "home/cascadeproducerinstance.h"
#include "home/genericgaugetemplate.h"
#include "home/mainscreendatamodel.h"
#include "home/tickedmetergaugetemplate.h"
#include "home/zonequickselectdatamodel.h"
#include "system/functionunit.h"
#include "home/triangle.h"

#include <QQmlEngine>

namespace {

// The painted items, each in a module of its own name ("import Triangle
// 1.0"), and the producer records the cascade pages read.
void registerHomeQmlTypes()
{
    qmlRegisterType<TickedMeterGaugeTemplate>("TickedMeterGaugeTemplate", 1, 0, "TickedMeterGaugeTemplate");
    qmlRegisterType<GenericGaugeTemplate>("GenericGaugeTemplate", 1, 0, "GenericGaugeTemplate");
    qmlRegisterType<Triangle>("Triangle", 1, 0, "Triangle");
    // Registered under the name spelled with the star, so pointers to producer records can travel
    // in QVariant values and queued signal arguments under that name.
    qRegisterMetaType<CascadeProducerInstance *>("CascadeProducerInstance*");
}

} // namespace

std::unique_ptr<Screen> createHomeScreen()
{
    // The choice is made anew on every call, so each home screen built follows the setting as it
    // is at that moment.
    if (useGraphicalCascadeHomeScreen()) {
        // Both branches hand the screen a shared model together with the name of the screen to
        // show.
        std::shared_ptr<DataModel> model = std::make_shared<GraphicalCascadeDataModel>(isCascadeInstalled());
        return tavrino::make_unique<Screen>(model, QStringLiteral("GraphicalCascadeScreen"));
    }
    std::shared_ptr<DataModel> model = std::make_shared<MainScreenDataModel>();
    return tavrino::make_unique<Screen>(model, QStringLiteral("MainScreen"));
}

namespace {

// A quick-select menu over the unit the tile hands in.
template <class Model> void registerQuickselectModel(const char *className)
{
    // The class name is turned into the key from Latin-1 text; the lambda captures nothing, so the
    // three registrations differ only in the model type.
    ScreenModelFactory::instance().registerUnitModel(QString::fromLatin1(className), [](IFunctionUnit *unit) {
        // dynamic_cast gives null when the unit handed in is not a FunctionUnit, and the model is
        // then made over a null unit.
        return std::shared_ptr<DataModel>(std::make_shared<Model>(dynamic_cast<FunctionUnit *>(unit)));
    });
}

} // namespace

void registerHomeScreen()
{
    // Only the function pointer is stored here; no screen is built at registration.
    NavigationManager::instance().setHomeScreenFactory(&createHomeScreen);
    // registerHomeQmlTypes is handed over, not called, so the home types are not registered by
    // this call itself.
    ScreenQmlTypes::add(&registerHomeQmlTypes);
    // Each call of this maker creates a new main screen model; it needs no unit.
    ScreenModelFactory::instance().registerModel(QStringLiteral("MainScreenDataModel"), [] {
        return std::shared_ptr<DataModel>(std::make_shared<MainScreenDataModel>());
    });
    // Unlike createHomeScreen, this maker builds the overview over whatever unit the caller
    // supplies.
    ScreenModelFactory::instance().registerUnitModel(QStringLiteral("GraphicalCascadeDataModel"),
                                                     [](IFunctionUnit *cascadeUnit) {
                                                         return std::shared_ptr<DataModel>(
                                                             std::make_shared<GraphicalCascadeDataModel>(cascadeUnit));
                                                     });
    // The quick-select menus the zone and hot-water tiles open
    // ("ZoneQuickselectMenu").
    registerQuickselectModel<CHZoneQuickselectDataModel>("CHZoneQuickselectDataModel");
    registerQuickselectModel<DHWZoneQuickselectDataModel>("DHWZoneQuickselectDataModel");
    registerQuickselectModel<DHWPrimaryZoneQuickselectDataModel>("DHWPrimaryZoneQuickselectDataModel");
    // The installer access tile lives beside the main menu's entry.
    TileFactory::instance().registerUnitTile<InstallerOverview>(QStringLiteral("InstallerOverview"));
}
