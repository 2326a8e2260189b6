/*
 * A menu row that opens the list of heating activity names; it has no availability check of its
 * own.
 */
#include "app/activitynamesheatingrepresentation.h"

#include "app/screenmodelfactory.h"

ActivityNamesHeatingRepresentation::ActivityNamesHeatingRepresentation()
{
    setTexts("ACTIVITY_NAMES_HEATING_TITLE", "ACTIVITY_NAMES_HEATING_SET_DESCRIPTION");
}

void ActivityNamesHeatingRepresentation::onSelected()
{
    openScreen(ScreenModelFactory::instance().create(QStringLiteral("ActivityNamesHeatingDataModel")), QStringLiteral("ListViewMenu"));
}
