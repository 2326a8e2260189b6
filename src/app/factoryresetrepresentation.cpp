/*
 * Sets the translated title and description at construction; selecting the entry asks for
 * confirmation over the factory-built reset model.
 */
#include "app/factoryresetrepresentation.h"

#include "app/screenmodelfactory.h"

FactoryResetRepresentation::FactoryResetRepresentation()
{
    setName(qtTrId("FACTORY_RESET_TITLE"));
    setDescription(qtTrId("FACTORY_RESET_DESCRIPTION"));
}

void FactoryResetRepresentation::onSelected()
{
    openConfirmation(ScreenModelFactory::instance().create(QStringLiteral("FactoryResetDataModel")));
}
