/*
 * A menu row bound to one menu description and an optional unit. Each selection builds a new
 * screen model and opens it on the description's screen name. A wizard takes precedence over the
 * unit.
 */
#include "app/staticmenurepresentation.h"

#include "app/functionunitwidgetdatamodel.h"
#include "app/genericmenudatamodel.h"
#include "app/genericwizardmenudatamodel.h"
#include "app/menudescription.h"
#include "app/menudescriptionmanager.h"
#include "app/openscreen.h"
#include "foundation/logger.h"

StaticMenuRepresentation::StaticMenuRepresentation(MenuDescription *menuDescription, IFunctionUnit *functionUnit)
    : MenuItemRepresentation(nullptr)
    , m_functionUnit(functionUnit)
    , m_menuDescription(menuDescription)
{
    if (!m_menuDescription) {
        LOGF(LogLevel::Error, "Trying to construct StaticMenuRepresentation using NULL ptr menu description");
        // Returning early leaves the name and description at the base defaults, and onSelected
        // then does nothing.
        return;
    }
    setName(m_menuDescription->title());
    setDescription(m_menuDescription->description());
}

StaticMenuRepresentation::StaticMenuRepresentation(const QString &menuName, IFunctionUnit *functionUnit)
    : StaticMenuRepresentation(MenuDescriptionManager::instance().findMenuDescriptionOrDummy(menuName), functionUnit)
{}

void StaticMenuRepresentation::onSelected()
{
    if (!m_menuDescription)
        return;
    // A new model is made on each selection, and the shared pointer is handed to openScreen
    // together with the description's screen name.
    std::shared_ptr<DataModel> model;
    // A wizard runs as a wizard, also when it was opened for a unit.
    if (m_menuDescription->isWizard())
        model = std::make_shared<GenericWizardMenuDataModel>(m_menuDescription);
    else if (m_functionUnit)
        model = std::make_shared<FunctionUnitWidgetDataModel>(m_functionUnit, m_menuDescription);
    else
        model = std::make_shared<GenericMenuDataModel>(m_menuDescription);
    openScreen(model, m_menuDescription->screenName());
}
