/*
 * Menu row that opens the configuration-number screen on a model the factory makes by name, with
 * no device, so the user chooses one.
 */
#include "app/configurationnumberrepresentation.h"

#include "app/screenmodelfactory.h"

ConfigurationNumberRepresentation::ConfigurationNumberRepresentation()
{
    setTexts("CN_NUMBERS_TITLE", "CN_NUMBERS_SET_DESCRIPTION");
}

void ConfigurationNumberRepresentation::onSelected()
{
    openScreen(ScreenModelFactory::instance().createForNode(QStringLiteral("ConfigurationNumberDataModel"), nullptr),
               QStringLiteral("ConfigurationNumberScreen"));
}
