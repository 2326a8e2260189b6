/*
 * Connects the water-pressure wizard step to the shared step helpers. Its level is the shared
 * check with waterStep true. Each refresh first updates the base popup's content and then decides
 * whether the step leaves.
 */
#include "service/wizardwatererrordatamodel.h"

#include "service/iwizardrelevancelevelstrategy.h"
#include "service/wizarderrorsteps.h"

WizardWaterErrorDataModel::WizardWaterErrorDataModel(std::unique_ptr<IWizardRelevanceLevelStrategy> strategy,
                                                     IWaterPressureService *waterPressureService,
                                                     const char *heldTextId)
    : ActiveWaterErrorDataModel(waterPressureService, false)
    , m_strategy(std::move(strategy))
{
    setWizardStep(heldTextId);
}

WizardWaterErrorDataModel::~WizardWaterErrorDataModel() = default;

int WizardWaterErrorDataModel::getWizardRelevanceLevel()
{
    return wizardErrorStepLevel(*this, m_strategy.get(), true);
}

void WizardWaterErrorDataModel::updateModelContent()
{
    // The base content is refreshed before the leave check. The check only schedules the exit for
    // a later turn, so this refresh still takes effect.
    ActiveWaterErrorDataModel::updateModelContent();
    leaveWizardErrorStepWhenDone(*this);
}

void WizardWaterErrorDataModel::onErrorInvalidated() {}
