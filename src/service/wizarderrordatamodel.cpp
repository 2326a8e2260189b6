/*
 * Connects the general wizard error step to the shared step helpers. Its level is the shared check
 * with waterStep false, and each content refresh only decides whether the step should leave.
 */
#include "service/wizarderrordatamodel.h"

#include "service/iwizardrelevancelevelstrategy.h"
#include "service/wizarderrorsteps.h"

WizardErrorDataModel::WizardErrorDataModel(std::unique_ptr<IWizardRelevanceLevelStrategy> strategy,
                                           const char *heldTextId)
    : ActiveErrorDataModel(false)
    , m_strategy(std::move(strategy))
{
    setWizardStep(heldTextId);
}

WizardErrorDataModel::~WizardErrorDataModel() = default;

int WizardErrorDataModel::getWizardRelevanceLevel()
{
    return wizardErrorStepLevel(*this, m_strategy.get(), false);
}

void WizardErrorDataModel::updateModelContent()
{
    leaveWizardErrorStepWhenDone(*this);
}

// Left empty, so invalidation neither closes nor reloads the step; only the next refresh's level
// check can end it.
void WizardErrorDataModel::onErrorInvalidated() {}
