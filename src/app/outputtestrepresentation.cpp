/*
 * A menu entry offered only while some active installation node has an output test object;
 * selecting it opens the output test model on its menu page.
 */
#include "app/outputtestrepresentation.h"

#include "app/screenmodelfactory.h"
#include "datapoints/inode.h"
#include "system/inodeprovider.h"
#include "system/installationanswers.h"

OutputTestRepresentation::OutputTestRepresentation()
{
    setTexts("OUTPUT_TEST_TITLE", "OUTPUT_TEST_DESCRIPTION");
}

bool OutputTestRepresentation::isAvailable()
{
    for (INode *node : installationNodes()->getActiveNodes()) {
        if (node->getOutputTestObject())
            return true;
    }
    return false;
}

void OutputTestRepresentation::onSelected()
{
    openScreen(ScreenModelFactory::instance().create(QStringLiteral("OutputTestDataModel")), QStringLiteral("OutputTestMenuScreen"));
}
