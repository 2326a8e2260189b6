#pragma once

class ActiveErrorDataModel;
class IWizardRelevanceLevelStrategy;

// What the two error steps of a wizard share.

// 2 when the wizard wants its error step (strategy at 2) and the current
// error, taken afresh from the hub, is (waterStep) or is not (!waterStep) a
// water-pressure error; else 0. No strategy: 0.
int wizardErrorStepLevel(ActiveErrorDataModel &step, IWizardRelevanceLevelStrategy *strategy, bool waterStep);

// A step no longer due leaves on the next turn of the event loop, and the
// wizard below opens its next step.
void leaveWizardErrorStepWhenDone(ActiveErrorDataModel &step);
