/*
 * Decides whether a menu-opening row shows: with a function unit, the rules engine judges its
 * rules; without one, the row always shows.
 */
#include "app/menudescriptionwidgetrepresentation.h"

#include "appliance/rulesengine.h"

MenuDescriptionWidgetRepresentation::MenuDescriptionWidgetRepresentation(const QString &menuName,
                                                                         IFunctionUnit *functionUnit)
    : StaticMenuRepresentation(menuName, functionUnit)
{}

bool MenuDescriptionWidgetRepresentation::isAvailable()
{
    if (!functionUnit())
        return true;
    return RulesEngine::evaluate(m_rules, functionUnit());
}
