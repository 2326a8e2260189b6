/*
 * A generic menu model whose rows come from the menu description's builder for the unit; entering
 * builds the menu, and coming back re-enters it when a description exists.
 */
#include "app/functionunitwidgetdatamodel.h"

#include "app/menudescription.h"
#include "foundation/logger.h"

FunctionUnitWidgetDataModel::FunctionUnitWidgetDataModel(IFunctionUnit *functionUnit,
                                                         MenuDescription *menuDescription)
    : GenericMenuDataModel(menuDescription)
    , m_functionUnit(functionUnit)
{}

QList<QObject *> FunctionUnitWidgetDataModel::buildMenuItems()
{
    return menuDescription()->createMenuItems(m_functionUnit);
}

void FunctionUnitWidgetDataModel::onEntry()
{
    enterMenu();
}

void FunctionUnitWidgetDataModel::onBackReEntry()
{
    // Without a description there is no menu to re-enter, so the properties are published and the
    // items refreshed as they are, after a warning.
    if (!menuDescription()) {
        LOGF(LogLevel::Warning, "No menu description available");
        publishProperties();
        startItemRefresh();
        return;
    }
    reEnterMenu();
}
