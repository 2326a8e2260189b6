/*
 * A placeholder step titled with the wait text. Its refresh exits as soon as the wizard reports
 * any state other than Waiting, so the sequence can pick the next step.
 */
#include "service/deairationwaitdatamodel.h"

#include "app/navigationmanager.h"
#include "service/deairationwizarddatamodel.h"

DeairationWaitDataModel::DeairationWaitDataModel(IDeairationWizard *wizard)
    : DataModel(qtTrId("WAIT_SCREEN_WAIT_TEXT"), QString())
    , m_wizard(wizard)
{}

DeairationWaitDataModel::~DeairationWaitDataModel() = default;

void DeairationWaitDataModel::updateModelContent()
{
    if (m_wizard && m_wizard->currentState() != DeairationWizardDataModel::Waiting)
        NavigationManager::instance().confirmAndExit();
}
