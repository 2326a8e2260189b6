/*
 * Holds the two helpers the wizard error steps share. The level check reads the step's error
 * afresh before testing it, and the leave helper defers confirmAndExit to a later turn of the
 * event loop, checking then that the step is still active.
 */
#include "service/wizarderrorsteps.h"

#include "app/activeerrordatamodel.h"
#include "app/datamodel.h"
#include "app/navigationmanager.h"
#include "service/iwizardrelevancelevelstrategy.h"

#include <QTimer>

int wizardErrorStepLevel(ActiveErrorDataModel &step, IWizardRelevanceLevelStrategy *strategy, bool waterStep)
{
    if (!strategy)
        return 0;
    // The step's error is refreshed before the strategy is asked, so the water-pressure test below
    // never sees a stale error.
    step.refreshCurrentError();
    if (strategy->getWizardRelevanceLevel() != DataModel::WizardStepToShow)
        return 0;
    return step.isWaterPressureError() == waterStep ? DataModel::WizardStepToShow : 0;
}

void leaveWizardStep(DataModel &step)
{
    // The step is the timer's context object, so if it is destroyed before the timer fires, Qt
    // drops the call.
    QTimer::singleShot(0, &step, [&step] {
        if (step.state() == DataModelState::Active)
            NavigationManager::instance().confirmAndExit();
    });
}

void leaveWizardErrorStepWhenDone(ActiveErrorDataModel &step)
{
    if (step.getWizardRelevanceLevel() == DataModel::WizardStepToShow)
        return;
    leaveWizardStep(step);
}
