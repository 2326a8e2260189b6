#pragma once

#include "app/datamodel.h"
#include "system/errorentry.h"

#include <QString>

#include <cstdint>

class QEvent;

// The model of "ErrorPopup": the installation's current error, which it does
// not choose itself. While shown it follows the error-priority events (the
// last one is handed over on entry) and shows the entry they carry, with the
// installer's contact details as rows; the entry's own change signals keep
// the texts up to date. When the error goes away the popup says so and
// closes. Its subclass shows water-pressure errors with a gauge.
class ActiveErrorDataModel : public DataModel
{
    Q_OBJECT
    Q_PROPERTY(ErrorEntry *currentError READ currentError WRITE setCurrentError NOTIFY currentErrorChanged)
    Q_PROPERTY(bool redLedState READ redLedState WRITE setRedLedState NOTIFY redLedStateChanged)
    Q_PROPERTY(bool forceBlinkingOff READ forceBlinkingOff WRITE setForceBlinkingOff NOTIFY forceBlinkingOffChanged)
    // What the error holds up, said before how to hide or reset it: empty
    // for the installation's own popup; a wizard's error step names the step
    // the error keeps from running ("The gas calibration cannot run while
    // this error is active.").
    Q_PROPERTY(QString heldText READ heldText CONSTANT)
    // A wizard's error step: select and back do not close it for good, as
    // the wizard shows it again for as long as the error lasts.
    Q_PROPERTY(bool wizardStep READ isWizardStep CONSTANT)
    // Whether the menu button opens the main menu, as it stood on entry
    // (NavigationManager::opensMainMenu).
    Q_PROPERTY(bool menuAvailable READ isMenuAvailable NOTIFY menuAvailableChanged)

public:
    // forceBlinkingOff: the screen starts with its blinking highlight off
    // (opened on demand rather than by the error itself).
    explicit ActiveErrorDataModel(bool forceBlinkingOff);
    ~ActiveErrorDataModel() override;

    // Not owned: the error-event handler's current error; null until the
    // first error-priority event.
    ErrorEntry *currentError() const { return m_currentError; }
    bool redLedState() const { return m_redLedState; }
    bool forceBlinkingOff() const { return m_forceBlinkingOff; }
    // Translated when read, so that the page shows it in the language active
    // then.
    QString heldText() const { return m_heldTextId ? qtTrId(m_heldTextId) : QString(); }
    bool isWizardStep() const { return m_wizardStep; }
    bool isMenuAvailable() const { return m_menuAvailable; }

    bool eventFilter(QObject *watched, QEvent *event) override;

    // Lets a screen cover the popup only when the error is not too urgent
    // for what the screen is about.
    bool confirmNavigationRequest(const NavigationRequest &request) override;
    // Listens for error-priority events, starting with the last one; reads
    // whether the menu button opens the main menu.
    void onEntry() override;
    void onExit() override;
    // What the popup does when its error is gone: says so and goes back.
    virtual void onErrorInvalidated();

    // A lockout (priority 0) is reset on the device.
    Q_INVOKABLE void resetLockingError();
    // The page leaves by itself; nothing to do here.
    Q_INVOKABLE void dismissCurrentError();

    // Priority up to 3, group 2, code 6 or 7.
    bool isWaterPressureError() const;
    // Takes the hub's last error-priority event again, if there is one.
    void refreshCurrentError();

signals:
    void currentErrorChanged(ErrorEntry *currentError);
    void redLedStateChanged(bool redLedState);
    void forceBlinkingOffChanged(bool forceBlinkingOff);
    void menuAvailableChanged(bool menuAvailable);

public slots:
    // Each phase of the blinking error LED; keeps the display awake.
    void redLedStateChange(bool state);
    // Rebuilds the rows for the current error, or invalidates the popup.
    void populateCurrentErrorEntry();
    void setCurrentError(ErrorEntry *currentError);
    void setRedLedState(bool redLedState);
    void setForceBlinkingOff(bool forceBlinkingOff);

protected:
    void applyErrorPriorityEvent(QEvent *event);
    // Makes the model a wizard's error step, when it is made; heldTextId is
    // the translation id of heldText, null for none.
    void setWizardStep(const char *heldTextId)
    {
        m_wizardStep = true;
        m_heldTextId = heldTextId;
    }

private:
    void appendReadOnlyDataPointRow(INode *node, uint16_t objectIndex, uint8_t subIndex);

    ErrorEntry *m_currentError = nullptr;
    bool m_redLedState = false;
    bool m_forceBlinkingOff;
    const char *m_heldTextId = nullptr;
    bool m_wizardStep = false;
    bool m_menuAvailable = false;
};
