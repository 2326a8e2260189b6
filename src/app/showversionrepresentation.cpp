/*
 * A menu row that opens the version overview, a factory-made "ShowVersionDataModel" shown on the
 * "MultipleListViews" page.
 */
#include "app/showversionrepresentation.h"

#include "app/screenmodelfactory.h"

ShowVersionRepresentation::ShowVersionRepresentation()
{
    setTexts("VERSION_INFO_TITLE", "VERSION_INFO_DESCRIPTION");
}

void ShowVersionRepresentation::onSelected()
{
    openScreen(ScreenModelFactory::instance().create(QStringLiteral("ShowVersionDataModel")), QStringLiteral("MultipleListViews"));
}
