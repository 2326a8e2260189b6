#pragma once

#include "app/datamodel.h"

// The model of a confirmation page ("ConfirmScreen", "BooleanQuestionScreen"):
// the page shows the description above a two-entry dial list, and only the
// confirming entry runs the action. The title goes to the status bar.
//
// Confirming (onBaseConfirmed) runs onConfirmed while the confirmation is
// still the top screen and takes the confirmation away with clearPage on the
// next turn of the event loop, so the screen below gets its confirm
// re-entry. The queued clearPage is dropped once the model is gone or has
// been taken off the stack meanwhile (an action that jumps home), and it
// waits for the action to return when the action runs the event loop (a
// notification's wait). An action that pushes or pops screens itself pairs
// with a clearPage override, since the default pops whatever is on top.
//
// A destructive confirmation (an action that cannot be undone, such as a
// factory reset) says so with `destructive`: the page shows it with the
// warning icon and colour.
class ConfirmDataModel : public DataModel
{
    Q_OBJECT
    Q_PROPERTY(bool destructive READ isDestructive NOTIFY destructiveChanged)
public:
    // Empty title and description; subclasses set them.
    ConfirmDataModel();
    ~ConfirmDataModel() override;

    bool isDestructive() const { return m_destructive; }
    void setDestructive(bool destructive);

    // The user declined; nothing by default.
    Q_INVOKABLE virtual void onCanceled();
    // The confirmed action.
    virtual void onConfirmed() = 0;
    // Takes the confirmation off the screen: the navigation manager's
    // confirmAndExit by default.
    virtual void clearPage();

    // What the page calls for the confirming entry.
    Q_INVOKABLE void onBaseConfirmed();

signals:
    void destructiveChanged(bool destructive);

private:
    void runQueuedClearPage();

    // Actions running (a press during an action's wait confirms again).
    int m_confirming = 0;
    bool m_clearPageWaiting = false;
    bool m_destructive = false;
};
