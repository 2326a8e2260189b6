#pragma once

#include "app/activeerrordatamodel.h"

#include <memory>

class IWizardRelevanceLevelStrategy;

// The error step of a wizard: the error popup, due while the wizard's
// strategy wants its error step and the current error is no water-pressure
// error (the water step shows that one). It never moves the wizard itself:
// on each refresh it leaves once it is no longer due, and the wizard below
// opens its next step. A cleared error leaves it in place until then.
class WizardErrorDataModel : public ActiveErrorDataModel
{
    Q_OBJECT
public:
    // The strategy may be null: then the step is never due. heldTextId is
    // the translation id of what of the wizard the error holds up (the page's
    // heldText); a literal, kept for the whole run.
    explicit WizardErrorDataModel(std::unique_ptr<IWizardRelevanceLevelStrategy> strategy,
                                  const char *heldTextId = nullptr);
    ~WizardErrorDataModel() override;

    int getWizardRelevanceLevel() override;
    void updateModelContent() override;
    void onErrorInvalidated() override;

private:
    std::unique_ptr<IWizardRelevanceLevelStrategy> m_strategy;
};
