/*
 * Wires the menus layer into the app. Menu descriptions, the function-group menu lookup and the
 * tile sets are registered first. The licence notice's QML registration is queued, and three
 * screen models are made known to the model factory by name.
 */
#include "menus/menuscreens.h"

#include "app/functiongroupmenus.h"
#include "app/screenmodelfactory.h"
#include "app/screenqmltypes.h"
#include "menus/installeroverviewdatamodel.h"
#include "menus/functiongrouprepresentationfactory.h"
#include "menus/layeredfunctiongroupdatamodel.h"
#include "menus/licensenotice.h"
#include "menus/menudescriptioncatalogue.h"
#include "menus/overviewtiles.h"
#include "menus/producerrepresentation.h"
#include "menus/specializedfunctiongroupdatamodel.h"
#include "menus/specializedfunctiongroupmenudescription.h"

void registerMenuScreens()
{
    registerMenuDescriptionCatalogue();
    FunctionGroupMenus::setLookup(&getFunctionGroupMenuDescription);
    registerFunctionGroupTiles();
    registerProducerTiles();
    registerOverviewTiles();
    // Hands over the registration function rather than calling it here.
    ScreenQmlTypes::add(&LicenseNotice::registerQmlType);

    ScreenModelFactory &models = ScreenModelFactory::instance();
    // Unit models are built for a given unit, while InstallerOverviewDataModel takes none; each
    // request makes a new model.
    models.registerUnitModel(QStringLiteral("SpecializedFunctionGroupDataModel"), [](IFunctionUnit *functionUnit) {
        return std::make_shared<SpecializedFunctionGroupDataModel>(functionUnit);
    });
    models.registerModel(QStringLiteral("InstallerOverviewDataModel"),
                         [] { return std::make_shared<InstallerOverviewDataModel>(); });
    models.registerUnitModel(QStringLiteral("LayeredFunctionGroupDataModel"), [](IFunctionUnit *functionUnit) {
        return std::make_shared<LayeredFunctionGroupDataModel>(functionUnit);
    });
}
