#pragma once

#include "app/activewatererrordatamodel.h"

#include <memory>

class IWaterPressureService;
class IWizardRelevanceLevelStrategy;

// The water-pressure step of a wizard: the water error popup, due while the
// wizard's strategy wants its error step and the current error is a
// water-pressure error. Like the error step it leaves by itself on the
// refresh (every second, with the pressures) once it is no longer due.
class WizardWaterErrorDataModel : public ActiveWaterErrorDataModel
{
    Q_OBJECT
public:
    // The strategy may be null: then the step is never due. The service is
    // the wizard's, not owned, and may be null. heldTextId is the translation
    // id of what of the wizard the error holds up (the page's heldText); a
    // literal, kept for the whole run.
    WizardWaterErrorDataModel(std::unique_ptr<IWizardRelevanceLevelStrategy> strategy,
                              IWaterPressureService *waterPressureService, const char *heldTextId = nullptr);
    ~WizardWaterErrorDataModel() override;

    int getWizardRelevanceLevel() override;
    void updateModelContent() override;
    void onErrorInvalidated() override;

private:
    std::unique_ptr<IWizardRelevanceLevelStrategy> m_strategy;
};
