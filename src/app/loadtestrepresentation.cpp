/*
 * Menu row for the load test: available while any active node has datapoint 0x50AC at sub-index 0,
 * and opens a LoadTestDataModel on the LoadTestMenuScreen.
 */
#include "app/loadtestrepresentation.h"

#include "app/screenmodelfactory.h"
#include "datapoints/inode.h"
#include "system/inodeprovider.h"
#include "system/installationanswers.h"

namespace {

constexpr uint16_t LoadTestMode = 0x50AC;

} // namespace

LoadTestRepresentation::LoadTestRepresentation()
{
    setTexts("LOAD_TEST_TITLE", "LOAD_TEST_DESCRIPTION");
}

bool LoadTestRepresentation::isAvailable()
{
    for (INode *node : installationNodes()->getActiveNodes()) {
        // Only the presence of the datapoint matters; its value is not read.
        if (node->getMetaDataPoint(LoadTestMode, 0))
            return true;
    }
    return false;
}

void LoadTestRepresentation::onSelected()
{
    openScreen(ScreenModelFactory::instance().createForNode(QStringLiteral("LoadTestDataModel"), nullptr),
               QStringLiteral("LoadTestMenuScreen"));
}
