#pragma once

#include "foundation/itimer.h"

#include <QObject>
#include <QString>

#include <memory>

class IDatabaseManager;
class IMetaDataPointEnum;

// Keeps the unit's daylight-saving setting (its own node's 0x3043/0 and
// settings entry 38) equal to the master appliance's: every ten minutes and
// on every configuration change the master's value is copied to the own node
// and the stored flag, once the flag has been stored at least once. The
// daylight-saving screen switches the setting everywhere through
// setDstEnabled. GUI thread only; the reads and the write block it.
class DSTManager : public QObject
{
    Q_OBJECT
public:
    static constexpr int IntervalMs = 600000;

    // The one manager, created idle on first use.
    static DSTManager &instance();

    // Idle: nothing set, timer stopped. An empty factory stands for real
    // timers.
    explicit DSTManager(int intervalMs = IntervalMs, TimerFactory timers = TimerFactory());
    ~DSTManager() override;

    // Neither is owned; either may be null.
    void setDatapoints(IMetaDataPointEnum *master, IMetaDataPointEnum *own);
    // Not owned; null leaves the stored flag alone.
    void setDatabase(IDatabaseManager *database);
    // Runs the check every interval and on configuration changes.
    void start();

    // Writes the value to the own node, then to the master (where present),
    // then stores the flag (on for any value but 0). False when the choice
    // lasts only until the unit restarts: the settings could not store the
    // flag (they read it as chosen until then) and the master, whose value
    // the daylight-saving screen and the local time follow and which keeps
    // it across a restart of the unit, did not take it (none, or it refused).
    bool setDstEnabled(int value);
    // Settings entry 38 := "true" or "false"; false when it could not be
    // stored (true without a settings store: nothing to store).
    bool storeDstSetting(bool on);
    QString getStoredDstSetting();
    // One comparison of the master's, the own node's and the stored value.
    void synchroniseDstSetting();

    bool eventFilter(QObject *watched, QEvent *event) override;

public slots:
    // The timer's run: without both datapoints the timer stops for good.
    void handlePeriodicDSTTask();

private:
    int m_interval;
    std::unique_ptr<ITimer> m_timer;
    IMetaDataPointEnum *m_master = nullptr;
    IMetaDataPointEnum *m_own = nullptr;
    IDatabaseManager *m_database = nullptr;
};
