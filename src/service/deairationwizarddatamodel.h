#pragma once

#include "service/ideairationwizard.h"
#include "service/iwizardrelevancelevelstrategy.h"
#include "service/wizardsequencemenudatamodel.h"

#include <memory>

class IDeairObject;
class IMetaDataPoint;
class IProgressState;
class IWaterPressureService;

// The deaeration wizard on "BackgroundOnlyScreen": it leads through the
// appliance's air purge with five steps (wait, error, water error, landing,
// progress) and decides between them by a six-state machine evaluated from
// the appliance's running state, the current error and the availability each
// time anyone asks for the state.
//
// A manual wizard (the commissioning menu) waits on its landing for the
// user's start; an automatic one (the system-status tile, the first-run
// settings wizard) follows a deaeration the appliance runs by itself and ends
// as soon as there is nothing left to show.
class DeairationWizardDataModel : public WizardSequenceMenuDataModel, public IDeairationWizard
{
    Q_OBJECT
public:
    enum Step { WaitItem = 0, ErrorItem = 1, WaterErrorItem = 2, LandingItem = 3, ProgressItem = 4 };
    enum State { NotStarted = 0, Running = 1, ErrorActive = 2, Waiting = 3, Done = 4, EndedByUser = 5 };

    // The deaeration object is the wizard's and goes with it; null gives a
    // wizard without steps that ends on entry. The progress state, the
    // pressure datapoint (0x5016) and the water-pressure service are the
    // node's, not owned; any may be null.
    DeairationWizardDataModel(std::unique_ptr<IDeairObject> deair, IProgressState *progress,
                              IMetaDataPoint *pressure, IWaterPressureService *waterPressure, bool manual);
    ~DeairationWizardDataModel() override;

    // 2 while the state is not final, else 0 (and 0 without a deaeration
    // object).
    int getWizardRelevanceLevel() override;
    // The due step in the order progress, water error, error, landing, else
    // the wait step; the number of steps once the wizard is done.
    int indexOfItemToShow() override;

    int currentState() override;
    bool isAbortAllowed() override;
    bool isDismissAllowed() override;
    bool startDeairation() override;
    bool cancel() override;
    bool abort() override;
    bool dismiss() override;

    bool isManual() const { return m_manual; }

    // One step of the state machine from the given inputs; the first rule of
    // the current state that matches decides. Public for tests.
    static int nextState(int state, bool userEnd, bool running, bool error, bool available, bool manual);

private:
    // Reads the inputs afresh and applies one step.
    void evaluate(bool userEnd);
    // The hub's current error is of priority 3 or above and not cleared.
    static bool isDeairationErrorActive();

    std::unique_ptr<IDeairObject> m_deair;
    int m_state = NotStarted;
    bool m_manual;
};

// Wants the wizard's error steps while the wizard is in its error state.
class DeairationWizardErrorRelevanceStrategy : public IWizardRelevanceLevelStrategy
{
public:
    // Not owned; may be null (never wanted).
    explicit DeairationWizardErrorRelevanceStrategy(IDeairationWizard *wizard);
    int getWizardRelevanceLevel() override;

private:
    IDeairationWizard *m_wizard;
};
