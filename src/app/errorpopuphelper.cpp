/*
 * Picks the popup kind from the error's group and code, then wraps the matching data model in a
 * Screen named after that popup page; the blinking flag is passed to the model as it is.
 */
#include "app/errorpopuphelper.h"

#include "app/activeerrordatamodel.h"
#include "app/activewatererrordatamodel.h"
#include "app/screen.h"
#include "datapoints/inode.h"
#include "foundation/makeunique.h"
#include "system/errorentry.h"

ErrorPopupHelper &ErrorPopupHelper::instance()
{
    // Function-local static: built on first use and shared by every caller.
    static ErrorPopupHelper helper;
    return helper;
}

std::unique_ptr<Screen> ErrorPopupHelper::createPopupScreen(ErrorEntry *entry, INode *node,
                                                            bool forceBlinkingOff) const
{
    if (!entry)
        return nullptr;
    // Group 2 with code 6 or 7 counts as a water-pressure error.
    const bool waterPressureError =
        entry->errorGroup() == 2 && (entry->errorCode() == 6 || entry->errorCode() == 7);
    // Without a node there is no service to ask, so even a water-pressure error falls back to the
    // generic popup.
    if (waterPressureError && node)
        return createWaterErrorPopup(node->getWaterPressureService(), forceBlinkingOff);
    return createErrorPopup(forceBlinkingOff);
}

std::unique_ptr<Screen> ErrorPopupHelper::createErrorPopup(bool forceBlinkingOff) const
{
    return tavrino::make_unique<Screen>(std::make_shared<ActiveErrorDataModel>(forceBlinkingOff),
                                        QStringLiteral("ErrorPopup"));
}

std::unique_ptr<Screen> ErrorPopupHelper::createWaterErrorPopup(IWaterPressureService *waterPressureService,
                                                                bool forceBlinkingOff) const
{
    return tavrino::make_unique<Screen>(
        std::make_shared<ActiveWaterErrorDataModel>(waterPressureService, forceBlinkingOff),
        QStringLiteral("WaterErrorPopup"));
}
