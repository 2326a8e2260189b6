/*
 * Menu row for the input test: available while any active node lists input-test datapoints, and
 * opens an InputTestDataModel made with no node on the MultipleListViews screen.
 */
#include "app/inputtestrepresentation.h"

#include "app/screenmodelfactory.h"
#include "datapoints/inode.h"
#include "system/inodeprovider.h"
#include "system/installationanswers.h"

InputTestRepresentation::InputTestRepresentation()
{
    setTexts("INPUT_TEST_TITLE", "INPUT_TEST_DESCRIPTION");
}

bool InputTestRepresentation::isAvailable()
{
    // Stops at the first node with a non-empty list; no active nodes means unavailable.
    for (INode *node : installationNodes()->getActiveNodes()) {
        if (!node->getInputTestDataPoints().isEmpty())
            return true;
    }
    return false;
}

void InputTestRepresentation::onSelected()
{
    openScreen(ScreenModelFactory::instance().createForNode(QStringLiteral("InputTestDataModel"), nullptr),
               QStringLiteral("MultipleListViews"));
}
