/*
 * Shows the deaeration progress by asking the wizard for its state on each refresh. While the
 * state is Running, the base refreshes the percentage and the remaining time. In any other state
 * the step leaves through leaveWizardStep. Abort and dismiss share runUserEnd, which checks the
 * wizard's permission and runs the action. On success it exits; it shows a notification when the
 * action is refused or fails.
 */
#include "service/deaerationprogressdatamodel.h"

#include "app/navigationmanager.h"
#include "service/deairationwizarddatamodel.h"
#include "service/hintsymbols.h"
#include "service/wizarderrorsteps.h"

namespace {

void notify(const QString &text)
{
    // Reaches the screen on top: this one.
    NavigationManager::instance().setNotificationText(DataModel::ErrorNotification, text, DataModel::NotificationMs);
}

} // namespace

DeAerationProgressDataModel::DeAerationProgressDataModel(IProgressState *progressState, IMetaDataPoint *pressure,
                                                         IDeairationWizard *wizard)
    : ProgressDataModel(progressState, pressure)
    , m_wizard(wizard)
{
    setTitle(qtTrId("DE-EARATION_PROGRESS_TITLE"));
}

DeAerationProgressDataModel::~DeAerationProgressDataModel() = default;

void DeAerationProgressDataModel::onEntry()
{
    setTitle(qtTrId("DE-EARATION_PROGRESS_TITLE"));
    setDescription(QString());
    // The hint follows the wizard's permissions, read again on each entry; when both are allowed,
    // abort wins.
    if (isAbortAllowed())
        setHintText(qtTrId("DEAERATION_IN_PROGRESS_ABORT_HINTTEXT").arg(HintSymbol::BackArrow));
    else if (isDismissAllowed())
        setHintText(qtTrId("DEAERATION_IN_PROGRESS_DISMISS_HINTTEXT").arg(HintSymbol::CheckMark));
    else
        setHintText(qtTrId("DEAERATION_IN_PROGRESS_HINTTEXT"));
}

int DeAerationProgressDataModel::getWizardRelevanceLevel()
{
    // Due only in Running; a null wizard makes the step never due.
    return m_wizard && m_wizard->currentState() == DeairationWizardDataModel::Running ? 2 : 0;
}

void DeAerationProgressDataModel::updateModelContent()
{
    // Without a wizard the step keeps refreshing the progress and never leaves by itself.
    if (!m_wizard || m_wizard->currentState() == DeairationWizardDataModel::Running) {
        ProgressDataModel::updateModelContent();
        return;
    }
    leaveWizardStep(*this);
}

bool DeAerationProgressDataModel::isAbortAllowed()
{
    return m_wizard && m_wizard->isAbortAllowed();
}

void DeAerationProgressDataModel::abort()
{
    // The check and the action are passed as member-function pointers into the wizard interface.
    runUserEnd(&IDeairationWizard::isAbortAllowed, &IDeairationWizard::abort, qtTrId("DEAERATION_ABORT_FAILED"));
}

QString DeAerationProgressDataModel::confirmAbortText()
{
    return qtTrId("DEAERATION_ABORT_CONFORMATION_HINTTEXT");
}

bool DeAerationProgressDataModel::isDismissAllowed()
{
    return m_wizard && m_wizard->isDismissAllowed();
}

void DeAerationProgressDataModel::dismiss()
{
    runUserEnd(&IDeairationWizard::isDismissAllowed, &IDeairationWizard::dismiss,
               qtTrId("DEAERATION_DISMISS_FAILED"));
}

void DeAerationProgressDataModel::runUserEnd(bool (IDeairationWizard::*allowed)(),
                                             bool (IDeairationWizard::*action)(), const QString &failure)
{
    if (!m_wizard)
        return;
    // Example: abort is allowed but stopDeairation fails, so the abort-specific failure text is
    // shown. If abort is not allowed, the generic not-available text is shown instead.
    if (!(m_wizard->*allowed)())
        notify(qtTrId("ACTION_NOT_AVAILABLE"));
    else if ((m_wizard->*action)())
        NavigationManager::instance().confirmAndExit();
    else
        notify(failure);
}
