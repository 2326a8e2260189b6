#include "service/wizarderrorsteps.h"

#include "app/activeerrordatamodel.h"
#include "app/navigationmanager.h"
#include "service/iwizardrelevancelevelstrategy.h"

#include <QTimer>

namespace {

const int mustBeShown = 2;

} // namespace

int wizardErrorStepLevel(ActiveErrorDataModel &step, IWizardRelevanceLevelStrategy *strategy, bool waterStep)
{
    if (!strategy)
        return 0;
    step.refreshCurrentError();
    if (strategy->getWizardRelevanceLevel() != mustBeShown)
        return 0;
    return step.isWaterPressureError() == waterStep ? mustBeShown : 0;
}

void leaveWizardErrorStepWhenDone(ActiveErrorDataModel &step)
{
    if (step.getWizardRelevanceLevel() == mustBeShown)
        return;
    QTimer::singleShot(0, &step, [] { NavigationManager::instance().confirmAndExit(); });
}
