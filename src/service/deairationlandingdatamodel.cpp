/*
 * Shows the checklist before the air purge and hands the user's choices to the wizard: a long
 * select asks it to start the purge, and back asks it to cancel. Each refresh exits once the
 * wizard's state has left NotStarted. The texts are set again on each entry.
 */
#include "service/deairationlandingdatamodel.h"

#include "app/navigationmanager.h"
#include "service/deairationwizarddatamodel.h"
#include "service/hintsymbols.h"

DeairationLandingDataModel::DeairationLandingDataModel(IDeairationWizard *wizard)
    : m_wizard(wizard)
{
    setTitle(qtTrId("BOILER_DEAERATION_INSTRUCTION_TITLE"));
    setDescription(qtTrId("BOILER_DEAERATION_DESCRIPTION"));
}

DeairationLandingDataModel::~DeairationLandingDataModel() = default;

void DeairationLandingDataModel::goBack()
{
    // Without a wizard, back simply exits. With one, it exits only if cancel succeeds, which the
    // wizard allows only from NotStarted.
    if (!m_wizard || m_wizard->cancel())
        NavigationManager::instance().confirmAndExit();
}

void DeairationLandingDataModel::onEntry()
{
    setTitle(qtTrId("BOILER_DEAERATION_INSTRUCTION_TITLE"));
    setDescription(qtTrId("BOILER_DEAERATION_DESCRIPTION"));
    setHintText(qtTrId("DEAERATION_START_CANCEL_HINTTEXT").arg(HintSymbol::CheckMark).arg(HintSymbol::BackArrow));
    setTaskDescription(qtTrId("DEAERATION_CHECK_TASK_DESCRIPTION"));
    setLeadTimeInfo(qtTrId("DEAERATION_DURATION_INFOTEXT"));
    setCheckList({qtTrId("DEAERATION_CHECK_AIR_PURGE_VALVE_TASK_DESCRIPTION"),
                  qtTrId("DEAERATION_CHECK_TAP_OPEN_TASK_DESCRIPTION")});
}

int DeairationLandingDataModel::getWizardRelevanceLevel()
{
    // Due only while the wizard waits for the start; a null wizard makes the step never due.
    return m_wizard && m_wizard->currentState() == DeairationWizardDataModel::NotStarted ? 2 : 0;
}

void DeairationLandingDataModel::handleLongSelectPress()
{
    // On success the refresh notices the running deaeration and leaves.
    if (!m_wizard || !m_wizard->startDeairation())
        setNotificationText(ErrorNotification, qtTrId("DEAERATION_COULD_NOT_BE_STARTED"), NotificationMs);
}

void DeairationLandingDataModel::updateModelContent()
{
    // A null wizard never makes this step leave by itself.
    if (m_wizard && m_wizard->currentState() != DeairationWizardDataModel::NotStarted)
        NavigationManager::instance().confirmAndExit();
}
