/*
 * A menu entry with fixed title and description texts which, when selected, opens the
 * factory-built error history model on "ErrorHistoryScreen".
 */
#include "app/errorhistoryrepresentation.h"

#include "app/screenmodelfactory.h"

ErrorHistoryRepresentation::ErrorHistoryRepresentation()
{
    setTexts("ERROR_HISTORY_TITLE", "ERROR_HISTORY_DESCRIPTION");
}

void ErrorHistoryRepresentation::onSelected()
{
    openScreen(ScreenModelFactory::instance().create(QStringLiteral("ErrorHistoryDataModel")), QStringLiteral("ErrorHistoryScreen"));
}
