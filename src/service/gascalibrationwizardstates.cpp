/*
 * Defines the transitions of the wizard's states, each decided by the context's last event code,
 * error, enabled flag, abort flag and confirm flag. A state returns itself to stay, or a newly
 * allocated state that the caller swaps in. Codes of a calibration under way or at its end take
 * NotStarted and Error straight to the matching state. Running checks an early end first, then an
 * abort, then the finished, waiting and ended-by-user codes. Both result states wait for
 * confirmation, and Completed never leaves.
 */
#include "service/gascalibrationwizardstates.h"

namespace {

// Calibration event codes of the appliance.
const int startedOrStepping[] = {2, 9, 10, 11, 12};
const int endedByUser = 1;
const int waitingCode = 3;
const int finishedCode = 4;
const int endedEarlyCode = 5;

bool isRunningCode(int code)
{
    // Linear scan of the five codes: for example, 9 gives true and 3 gives false.
    for (int running : startedOrStepping) {
        if (code == running)
            return true;
    }
    return false;
}

// The state an event code of a calibration under way or at its end leads
// to from outside the running state; null for any other code.
IGasCalibrationWizardState *stateOfCalibrationEvent(int code)
{
    if (isRunningCode(code))
        return new GasCalibrationWizardRunningState;
    if (code == endedEarlyCode)
        return new GasCalibrationWizardPrematurelyEndedState;
    if (code == finishedCode)
        return new GasCalibrationWizardFinishedSuccesfullyState;
    return nullptr;
}

// Confirmed: completed when calibration is enabled, else back to the start.
IGasCalibrationWizardState *afterConfirmation(IGasCalibrationWizardState *self,
                                              IGasCalibrationWizardStateContext *context)
{
    // Until the result is confirmed, the result screen stays.
    if (!context->isResultConfirmed())
        return self;
    if (context->isCalibrationEnabled())
        return new GasCalibrationWizardCompletedState;
    return new GasCalibrationWizardNotStartedState;
}

} // namespace

IGasCalibrationWizardState *GasCalibrationWizardNotStartedState::nextState(IGasCalibrationWizardStateContext *context)
{
    // An event code wins over an error: code 2 with an error counting still leads to Running. The
    // code stays stored after the event, so it keeps deciding on later steps.
    if (IGasCalibrationWizardState *next = stateOfCalibrationEvent(context->calibrationEventType()))
        return next;
    if (context->isErrorActive())
        return new GasCalibrationWizardErrorState;
    if (context->isAbortRequested() && context->isCalibrationEnabled())
        return new GasCalibrationWizardCompletedState;
    return this;
}

IGasCalibrationWizardState *GasCalibrationWizardRunningState::nextState(IGasCalibrationWizardStateContext *context)
{
    const int code = context->calibrationEventType();
    // Order matters here. An early end beats an abort, and an abort beats the finished code: code
    // 4 with an abort requested and calibration enabled gives PrematurelyEnded.
    if (code == endedEarlyCode)
        return new GasCalibrationWizardPrematurelyEndedState;
    if (context->isAbortRequested() && context->isCalibrationEnabled())
        return new GasCalibrationWizardPrematurelyEndedState;
    if (code == finishedCode)
        return new GasCalibrationWizardFinishedSuccesfullyState;
    // With the waiting code, an error leads to Error, calibration still enabled keeps Running, and
    // calibration switched off returns to the landing step.
    if (code == waitingCode) {
        if (context->isErrorActive())
            return new GasCalibrationWizardErrorState;
        if (context->isCalibrationEnabled())
            return this;
        return new GasCalibrationWizardNotStartedState;
    }
    if (code == endedByUser)
        return new GasCalibrationWizardNotStartedState;
    return this;
}

IGasCalibrationWizardState *GasCalibrationWizardErrorState::nextState(IGasCalibrationWizardStateContext *context)
{
    if (IGasCalibrationWizardState *next = stateOfCalibrationEvent(context->calibrationEventType()))
        return next;
    // Once the error clears, the wizard goes back to the landing step, unless an event code has
    // already chosen another state.
    if (!context->isErrorActive())
        return new GasCalibrationWizardNotStartedState;
    return this;
}

IGasCalibrationWizardState *
GasCalibrationWizardFinishedSuccesfullyState::nextState(IGasCalibrationWizardStateContext *context)
{
    return afterConfirmation(this, context);
}

IGasCalibrationWizardState *
GasCalibrationWizardPrematurelyEndedState::nextState(IGasCalibrationWizardStateContext *context)
{
    return afterConfirmation(this, context);
}

IGasCalibrationWizardState *GasCalibrationWizardCompletedState::nextState(IGasCalibrationWizardStateContext *)
{
    return this;
}
