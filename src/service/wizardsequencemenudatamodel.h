#pragma once

#include "service/genericsequencemenudatamodel.h"

#include <QTimer>

// A sequence that asks, after every entry and re-entry, which step to open
// now (indexOfItemToShow), so a wizard can jump to the step its state calls
// for and finish when none is left. Its steps are WizardItemRepresentation
// rows; a wizard derives from it and overrides indexOfItemToShow (the number
// of steps or more ends it), getWizardRelevanceLevel where it decides its own
// level, and onFinish for clean-up of its own (calling this one stops the
// pending step). Shown on "BackgroundOnlyScreen"; made by its caller, no
// factory name (a screen layer that opens it by menu registers one).
//
// With the default choice it walks its steps like the generic sequence,
// except that back from the first step tells "not available" and opens the
// first step again, and that the end leaves through confirmAndExit at once.
class WizardSequenceMenuDataModel : public GenericSequenceMenuDataModel
{
    Q_OBJECT
public:
    // Null gives no steps.
    explicit WizardSequenceMenuDataModel(MenuDescription *menuDescription);
    ~WizardSequenceMenuDataModel() override;

    // Stops and disconnects the pending step: a removed wizard opens nothing.
    void onFinish() override;
    // The largest level of the steps; 0 without steps.
    int getWizardRelevanceLevel() override;
    // Opens the step to show on the next turn of the event loop; calls
    // before then still give one.
    void showCurrentItem() override;

    // The step's level; 0 outside the list and for a row that is no
    // WizardItemRepresentation.
    virtual int getItemWizardRelevanceLevel(int index);
    // The step to open now; the current index by default.
    virtual int indexOfItemToShow();

private slots:
    void showRelevantItem();

private:
    QTimer m_timer;
};
