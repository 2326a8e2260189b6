/*
 * A menu row that opens the list of cooling activity names, offered only while some active node
 * supports cooling.
 */
#include "app/activitynamescoolingrepresentation.h"

#include "app/screenmodelfactory.h"
#include "datapoints/inode.h"
#include "system/inodeprovider.h"
#include "system/installationanswers.h"

ActivityNamesCoolingRepresentation::ActivityNamesCoolingRepresentation()
{
    setTexts("ACTIVITY_NAMES_COOLING_TITLE", "ACTIVITY_NAMES_COOLING_SET_DESCRIPTION");
}

bool ActivityNamesCoolingRepresentation::isAvailable()
{
    // Stops at the first node that can cool; with no active nodes the row is not offered.
    for (INode *node : installationNodes()->getActiveNodes()) {
        if (node->isCoolingSupported(false))
            return true;
    }
    return false;
}

void ActivityNamesCoolingRepresentation::onSelected()
{
    // The model is made by name through the screen-model factory and shown in a list view.
    openScreen(ScreenModelFactory::instance().create(QStringLiteral("ActivityNamesCoolingDataModel")), QStringLiteral("ListViewMenu"));
}
