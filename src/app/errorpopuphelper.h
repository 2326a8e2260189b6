#pragma once

#include <memory>

class ErrorEntry;
class INode;
class IWaterPressureService;
class Screen;

// Builds the popup screen for an error: the water-pressure popup for a
// water-pressure error of a node, the generic popup for every other. The
// popups read the current error from the hub's last error-priority event,
// not from the entry handed in here.
class ErrorPopupHelper
{
public:
    static ErrorPopupHelper &instance();

    // Null for a null entry.
    std::unique_ptr<Screen> createPopupScreen(ErrorEntry *entry, INode *node, bool forceBlinkingOff) const;
    // "ErrorPopup".
    std::unique_ptr<Screen> createErrorPopup(bool forceBlinkingOff) const;
    // "WaterErrorPopup"; the service may be null.
    std::unique_ptr<Screen> createWaterErrorPopup(IWaterPressureService *waterPressureService,
                                                  bool forceBlinkingOff) const;

private:
    ErrorPopupHelper() = default;
};
