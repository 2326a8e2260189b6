#pragma once

#include "foundation/installermodetype.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <memory>

class QEvent;
class Screen;

// Guards the installer access level over time. Every key press and every
// user-attention request on the HMI event hub restarts a 30-minute timer;
// when it runs out, once commissioning has been completed, an Installer or
// Advanced level falls back to User and the unit returns to its home screen
// (or, with an error popup on top, keeps the popup and drops the history
// below it). A change to any other level runs the same fall-back at once.
// It also opens the installer access dialog: the code entry at the User
// level, else the confirmation that switches installer access off; those
// screens live in a screen layer above and are handed in.
// One process-wide instance. GUI thread only.
class AccessHelper : public QObject
{
    Q_OBJECT

public:
    static constexpr int ExpiryIntervalMs = 1800000;

    using CodeEntryFactory = std::function<std::unique_ptr<Screen>()>;
    // Gets the action that switches installer access off on confirmation.
    using DisableConfirmationFactory = std::function<std::unique_ptr<Screen>(std::function<void()> disable)>;

    static AccessHelper &instance();
    ~AccessHelper() override;

    // The dialog screens ("CodeEntry", "ConfirmScreen"); until they are set
    // the dialog does not open.
    void setDialogFactories(CodeEntryFactory codeEntry, DisableConfirmationFactory disableConfirmation);

    QTimer &expiryTimer() { return m_expiryTimer; }

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    void accessModeChangedTo(InstallerModeType::InstallerModeEnum mode);
    void showAccessDialog();
    void accessExpiry();

private:
    AccessHelper();

    // Sets User and tells the user so.
    void disableInstallerAccess();

    QTimer m_expiryTimer;
    int m_expiryInterval = ExpiryIntervalMs;
    CodeEntryFactory m_codeEntryFactory;
    DisableConfirmationFactory m_disableConfirmationFactory;
};
