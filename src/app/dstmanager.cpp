#include "app/dstmanager.h"

#include "foundation/databasemanager.h"

#include "datapoints/imetadatapointenum.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/idatabasemanager.h"
#include "foundation/qttimer.h"
#include "foundation/systemconfigurationchangeevent.h"

DSTManager &DSTManager::instance()
{
    // The choice is kept in the program's settings from the start, also on
    // an installation without daylight-saving datapoints.
    static DSTManager &manager = [] () -> DSTManager & {
        static DSTManager made(IntervalMs);
        made.setDatabase(&DatabaseManager::instance());
        return made;
    }();
    return manager;
}

DSTManager::DSTManager(int intervalMs, TimerFactory timers)
    : m_interval(intervalMs)
    , m_timer(QtTimer::orDefault(std::move(timers))())
{}

// The hub forgets a listener that is gone by itself.
DSTManager::~DSTManager() = default;

void DSTManager::setDatapoints(IMetaDataPointEnum *master, IMetaDataPointEnum *own)
{
    m_master = master;
    m_own = own;
}

void DSTManager::setDatabase(IDatabaseManager *database)
{
    m_database = database;
}

void DSTManager::start()
{
    m_timer->setCallback([this] { handlePeriodicDSTTask(); });
    m_timer->setSingleShot(false);
    m_timer->setInterval(m_interval);
    m_timer->start();
    HMIEventAggregator::addListener(this);
}

void DSTManager::handlePeriodicDSTTask()
{
    if (!m_own || !m_master) {
        m_timer->stop();
        return;
    }
    synchroniseDstSetting();
}

bool DSTManager::eventFilter(QObject *, QEvent *event)
{
    if (event->type() == SystemConfigurationChangeEvent::eventType())
        synchroniseDstSetting();
    return false;
}

bool DSTManager::setDstEnabled(int value)
{
    if (m_own)
        m_own->setValue(uint8_t(value));
    const bool masterTook = m_master && m_master->setValue(uint8_t(value));
    const bool stored = storeDstSetting(value != 0);
    return stored || masterTook;
}

bool DSTManager::storeDstSetting(bool on)
{
    return !m_database
           || m_database->setValue(DbEntry::WizardDSTEnabled, on ? QStringLiteral("true") : QStringLiteral("false"));
}

QString DSTManager::getStoredDstSetting()
{
    return m_database ? m_database->getValue(DbEntry::WizardDSTEnabled) : QString();
}

void DSTManager::synchroniseDstSetting()
{
    if (!m_own || !m_master)
        return;
    // Starts false, so that a read that reports nothing never counts as one
    // that succeeded.
    bool masterRead = false;
    const int masterValue = m_master->getValue(&masterRead, 0);
    const QByteArray ownBytes = m_own->readRaw();
    const int ownValue = ownBytes.isEmpty() ? 0 : int(int8_t(ownBytes.at(0)));
    const QString stored = getStoredDstSetting();
    // The master decides, but only once the flag has been stored (by the
    // commissioning wizard or the daylight-saving screen).
    if (stored.isEmpty() || !masterRead || masterValue == ownValue)
        return;
    m_own->setValue(uint8_t(masterValue));
    storeDstSetting(masterValue != 0);
}
