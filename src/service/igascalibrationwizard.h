#pragma once

// The gas calibration wizard's state machine and what its steps ask of it.
//
// States: 0 not started (landing), 1 running (progress), 2 an error counts
// (error popups), 3 finished successfully, 4 ended prematurely (the two
// completion screens), 5 completed (final: the wizard ends).
class IGasCalibrationWizardStateContext;

class IGasCalibrationWizardState
{
public:
    enum Id { NotStarted = 0, Running = 1, Error = 2, FinishedSuccesfully = 3, PrematurelyEnded = 4, Completed = 5 };

    virtual ~IGasCalibrationWizardState() = default;

    // This state when nothing changes, else a new state the caller owns.
    virtual IGasCalibrationWizardState *nextState(IGasCalibrationWizardStateContext *context) = 0;
    virtual int stateId() = 0;
};

// What a state reads to decide its successor.
class IGasCalibrationWizardStateContext
{
public:
    virtual ~IGasCalibrationWizardStateContext() = default;

    // The code of the last calibration event of the appliance.
    virtual int calibrationEventType() = 0;
    // The current error counts against the calibration.
    virtual bool isErrorActive() = 0;
    // Reads the appliance: false only when it says calibration is off.
    virtual bool isCalibrationEnabled() = 0;
    virtual bool isAbortRequested() = 0;
    virtual bool isResultConfirmed() = 0;
};

// What the wizard's steps call.
class IGasCalibrationWizard
{
public:
    virtual ~IGasCalibrationWizard() = default;

    // Takes one step of the machine, then returns the state; it stays the
    // wizard's and is valid until the next step.
    virtual IGasCalibrationWizardState *currentState() = 0;
    virtual bool startCalibration() = 0;
    virtual bool abortCalibration() = 0;
    virtual bool isAbortAllowed() = 0;
    virtual void confirmResult() = 0;
};
