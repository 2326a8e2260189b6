#pragma once

#include "app/genericmenudatamodel.h"

#include <QList>

class IDatabaseManager;
class WizardItemRepresentation;

// Runs a wizard menu as a guided sequence: opens by itself the first step
// still to be done, returns to the next open step each time a step's screen
// returns, and closes itself when none is left. While it runs, settings
// entry 45 (WizardCompleted) holds "false", interruptions by event popups
// are blocked and the user's attention is asked for; the menu button does
// nothing here.
class GenericWizardMenuDataModel : public GenericMenuDataModel
{
    Q_OBJECT
public:
    // settings: the settings database; the process's when null.
    explicit GenericWizardMenuDataModel(MenuDescription *menuDescription, IDatabaseManager *settings = nullptr);

    void goToMenu() override;
    void onEntry() override;
    void onBackReEntry() override;
    // Opens the next open step, or finishes.
    void onConfirmReEntry() override;
    // Left unfinished: interruptions are allowed again.
    void onFinish() override;

private:
    void finish();
    void blockInterruptions(bool block);

    IDatabaseManager &m_settings;
    QList<WizardItemRepresentation *> m_steps;
    bool m_blocking = false;
};
