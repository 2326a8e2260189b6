#pragma once

class ActiveErrorDataModel;
class DataModel;
class IWizardRelevanceLevelStrategy;

// What the steps of a wizard share.

// A step that is done leaves on the next turn of the event loop, and the
// wizard below opens its next step. Only while the step is on top: a
// screen pushed over it meanwhile stays, and the step leaves at a later
// refresh; a step that is gone by then does nothing.
void leaveWizardStep(DataModel &step);

// 2 when the wizard wants its error step (strategy at 2) and the current
// error, taken afresh from the hub, is (waterStep) or is not (!waterStep) a
// water-pressure error; else 0. No strategy: 0.
int wizardErrorStepLevel(ActiveErrorDataModel &step, IWizardRelevanceLevelStrategy *strategy, bool waterStep);

// An error step no longer due leaves (leaveWizardStep).
void leaveWizardErrorStepWhenDone(ActiveErrorDataModel &step);
