#include "app/zoneconfigurationrepresentation.h"

#include "app/screenmodelfactory.h"
#include "system/functionunit.h"

ZoneConfigurationRepresentation::ZoneConfigurationRepresentation(FunctionUnit *functionUnit)
    : m_functionUnit(functionUnit)
{}

void ZoneConfigurationRepresentation::onSelected()
{
    openScreen(ScreenModelFactory::instance().createForUnit(QStringLiteral("SpecializedFunctionGroupDataModel"),
                                                            m_functionUnit),
               QStringLiteral("ListViewMenu"));
}
