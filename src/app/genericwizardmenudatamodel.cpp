#include "app/genericwizardmenudatamodel.h"

#include "app/navigationmanager.h"
#include "app/wizarditemrepresentation.h"
#include "appliance/blockinterruptionsevent.h"
#include "foundation/databasemanager.h"
#include "foundation/hmieventaggregator.h"

#include <QTimer>

namespace {

const int stepToBeDone = 2;

} // namespace

GenericWizardMenuDataModel::GenericWizardMenuDataModel(MenuDescription *menuDescription, IDatabaseManager *settings)
    : GenericMenuDataModel(menuDescription)
    , m_settings(settings ? *settings : DatabaseManager::instance())
{}

void GenericWizardMenuDataModel::goToMenu() {}

void GenericWizardMenuDataModel::onEntry()
{
    m_settings.setValue(DbEntry::WizardCompleted, QStringLiteral("false"));
    if (menuDescription()) {
        m_steps.clear();
        const QList<QObject *> rows = menuItems();
        for (QObject *row : rows) {
            if (auto *step = qobject_cast<WizardItemRepresentation *>(row))
                m_steps.append(step);
        }
    }
    enableUserAttentionRequired();
    blockInterruptions(true);
    onConfirmReEntry();
}

void GenericWizardMenuDataModel::onBackReEntry()
{
    onConfirmReEntry();
}

void GenericWizardMenuDataModel::onConfirmReEntry()
{
    int position = 0;
    while (position < m_steps.size() && m_steps.at(position)->getWizardRelevanceLevel() != stepToBeDone)
        ++position;
    setCurrentIndex(position);
    if (currentIndex() < m_steps.size())
        setSelectedIndex(currentIndex());
    else if (currentIndex() == m_steps.size())
        finish();
}

void GenericWizardMenuDataModel::onFinish()
{
    // A wizard cleared from the stack before its end must not hold back
    // error popups for the rest of the run; entry 45 stays "false".
    if (m_blocking)
        blockInterruptions(false);
}

void GenericWizardMenuDataModel::finish()
{
    m_settings.setValue(DbEntry::WizardCompleted, QStringLiteral("true"));
    disableUserAttentionRequired();
    // Once: the end lets held-back error popups through. Shown again when
    // such a popup closes, the wizard must not let the popup come back.
    if (m_blocking)
        blockInterruptions(false);
    // Leaves on the next turn, and only while the wizard is still on top:
    // a popup that the unblocking let in meanwhile must not be taken away
    // in its place (the popup would come back, and the wizard finish again,
    // in a loop). Once the popup leaves, the re-entry finishes again.
    QTimer::singleShot(0, this, [this] {
        if (state() == DataModelState::Active)
            NavigationManager::instance().confirmAndExit();
    });
}

void GenericWizardMenuDataModel::blockInterruptions(bool block)
{
    m_blocking = block;
    HMIEventAggregator::postEvent(new BlockInterruptionsEvent(block), 0);
}
