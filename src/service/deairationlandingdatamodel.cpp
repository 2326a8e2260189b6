#include "service/deairationlandingdatamodel.h"

#include "app/navigationmanager.h"
#include "service/deairationwizarddatamodel.h"

namespace {

const int errorNotification = 2;
const int notificationTime = 5000;
const QChar checkMark(0x2713);
// The back key's symbol, a hooked arrow the display font draws.
const QChar backArrow(0x21A9);

} // namespace

DeairationLandingDataModel::DeairationLandingDataModel(IDeairationWizard *wizard)
    : m_wizard(wizard)
{
    setTitle(qtTrId("BOILER_DEAERATION_INSTRUCTION_TITLE"));
    setDescription(qtTrId("BOILER_DEAERATION_DESCRIPTION"));
}

DeairationLandingDataModel::~DeairationLandingDataModel() = default;

void DeairationLandingDataModel::goBack()
{
    if (!m_wizard || m_wizard->cancel())
        NavigationManager::instance().confirmAndExit();
}

void DeairationLandingDataModel::onEntry()
{
    setTitle(qtTrId("BOILER_DEAERATION_INSTRUCTION_TITLE"));
    setDescription(qtTrId("BOILER_DEAERATION_DESCRIPTION"));
    setHintText(qtTrId("DEAERATION_START_CANCEL_HINTTEXT").arg(checkMark).arg(backArrow));
    setTaskDescription(qtTrId("DEAERATION_CHECK_TASK_DESCRIPTION"));
    setLeadTimeInfo(qtTrId("DEAERATION_DURATION_INFOTEXT"));
    setCheckList({qtTrId("DEAERATION_CHECK_AIR_PURGE_VALVE_TASK_DESCRIPTION"),
                  qtTrId("DEAERATION_CHECK_TAP_OPEN_TASK_DESCRIPTION")});
}

int DeairationLandingDataModel::getWizardRelevanceLevel()
{
    return m_wizard && m_wizard->currentState() == DeairationWizardDataModel::NotStarted ? 2 : 0;
}

void DeairationLandingDataModel::handleLongSelectPress()
{
    // On success the refresh notices the running deaeration and leaves.
    if (!m_wizard || !m_wizard->startDeairation())
        setNotificationText(errorNotification, qtTrId("DEAERATION_COULD_NOT_BE_STARTED"), notificationTime);
}

void DeairationLandingDataModel::updateModelContent()
{
    if (m_wizard && m_wizard->currentState() != DeairationWizardDataModel::NotStarted)
        NavigationManager::instance().confirmAndExit();
}
