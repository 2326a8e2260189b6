#pragma once

#include "service/igascalibrationwizard.h"

// The six states of the gas calibration wizard. Each tests its conditions
// in order and the first that holds decides; the appliance's enabled flag
// is read last within a condition, so it is read only when needed.

class GasCalibrationWizardNotStartedState : public IGasCalibrationWizardState
{
public:
    IGasCalibrationWizardState *nextState(IGasCalibrationWizardStateContext *context) override;
    int stateId() override { return NotStarted; }
};

class GasCalibrationWizardRunningState : public IGasCalibrationWizardState
{
public:
    IGasCalibrationWizardState *nextState(IGasCalibrationWizardStateContext *context) override;
    int stateId() override { return Running; }
};

class GasCalibrationWizardErrorState : public IGasCalibrationWizardState
{
public:
    IGasCalibrationWizardState *nextState(IGasCalibrationWizardStateContext *context) override;
    int stateId() override { return Error; }
};

class GasCalibrationWizardFinishedSuccesfullyState : public IGasCalibrationWizardState
{
public:
    IGasCalibrationWizardState *nextState(IGasCalibrationWizardStateContext *context) override;
    int stateId() override { return FinishedSuccesfully; }
};

class GasCalibrationWizardPrematurelyEndedState : public IGasCalibrationWizardState
{
public:
    IGasCalibrationWizardState *nextState(IGasCalibrationWizardStateContext *context) override;
    int stateId() override { return PrematurelyEnded; }
};

class GasCalibrationWizardCompletedState : public IGasCalibrationWizardState
{
public:
    IGasCalibrationWizardState *nextState(IGasCalibrationWizardStateContext *context) override;
    int stateId() override { return Completed; }
};
