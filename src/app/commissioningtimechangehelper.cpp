/*
 * Registers on the HMI event hub. Each time a system time change event passes, it writes "true" to
 * the wizard-time-set entry of its database.
 */
#include "app/commissioningtimechangehelper.h"

#include "appliance/systemtimechangeevent.h"
#include "foundation/databasemanager.h"
#include "foundation/hmieventaggregator.h"

CommissioningTimeChangeHelper::CommissioningTimeChangeHelper(IDatabaseManager *database)
    : m_database(database ? database : &DatabaseManager::instance())
{
    HMIEventAggregator::addListener(this);
}

CommissioningTimeChangeHelper::~CommissioningTimeChangeHelper() = default;

bool CommissioningTimeChangeHelper::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == SystemTimeChangeEvent::eventType())
        m_database->setValue(DbEntry::WizardTimeSet, QStringLiteral("true"));
    // Never consumes events, so other hub listeners still receive them.
    return false;
}
