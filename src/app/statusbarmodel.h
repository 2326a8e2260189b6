#pragma once

#include "foundation/itimer.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>

#include <memory>

class ErrorEntry;
class FunctionUnitMapper;
class OperatingModeDataPoint;
class QQuickView;

// The model of the status bar above every page, published to QML as
// "StatusBarModel". Load tests, service notifications and the installation's
// current error arrive as HMI events; the local time (the appliance's clock
// read again) and the system-bus node ids are polled every 30 s and when the
// clock was set, the first producer's status record and the master node's
// operating mode every 5 s. Between the clock's readings the time shown runs
// on with the clock at each turn of the minute. Nothing is polled before the
// timers first fire. Every setter assigns and signals only on a change.
// One per process, living until it ends; GUI thread only.
class StatusBarModel : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool loadTestActive READ loadTestActive WRITE setLoadTestActive NOTIFY loadTestActiveChanged)
    Q_PROPERTY(bool serviceNotificationActive READ serviceNotificationActive WRITE setServiceNotificationActive
                   NOTIFY serviceNotificationActiveChanged)
    Q_PROPERTY(bool errorActive READ errorActive WRITE setErrorActive NOTIFY errorActiveChanged)
    Q_PROPERTY(QVariant errorColor READ errorColor WRITE setErrorColor NOTIFY errorColorChanged)
    Q_PROPERTY(QDateTime localTime READ localTime WRITE setLocalTime NOTIFY localTimeChanged)
    Q_PROPERTY(QList<int> xelbusNodeIDs READ xelbusNodeIDs WRITE setXelbusNodeIDs NOTIFY xelbusNodeIDsChanged)
    Q_PROPERTY(bool chDisabled READ chDisabled WRITE setChDisabled NOTIFY chDisabledChanged)
    Q_PROPERTY(bool dhwPrimaryActive READ dhwPrimaryActive WRITE setDhwPrimaryActive NOTIFY dhwPrimaryActiveChanged)
    Q_PROPERTY(int powerLevel READ powerLevel WRITE setPowerLevel NOTIFY powerLevelChanged)
    Q_PROPERTY(bool heatDemand READ heatDemand WRITE setHeatDemand NOTIFY heatDemandChanged)
    Q_PROPERTY(bool flameOn READ flameOn WRITE setFlameOn NOTIFY flameOnChanged)
    Q_PROPERTY(int autoFillingStatus READ autoFillingStatus WRITE setAutoFillingStatus NOTIFY autoFillingStatusChanged)
    Q_PROPERTY(QString operatingModeIconSource READ operatingModeIconSource WRITE setOperatingModeIconSource
                   NOTIFY operatingModeIconSourceChanged)
public:
    static constexpr int SlowIntervalMs = 30000;
    static constexpr int FastIntervalMs = 5000;
    // How long after a minute's turn the time shown is taken from the clock
    // again, so that a timer a little early still finds the new minute.
    static constexpr int MinuteTurnMarginMs = 50;
    // The error colour while no shown error calls for another.
    static const char *const NoErrorColor;

    // Publishes itself in the view's root context (none when the view is
    // null), listens on the HMI event hub, takes over the hub's last
    // installation error, and starts both timers. Neither argument is owned.
    // An empty factory stands for real timers.
    StatusBarModel(QQuickView *view, FunctionUnitMapper *mapper, TimerFactory timers = TimerFactory());
    ~StatusBarModel() override;

    bool loadTestActive() const { return m_loadTestActive; }
    bool serviceNotificationActive() const { return m_serviceNotificationActive; }
    bool errorActive() const { return m_errorActive; }
    QVariant errorColor() const { return m_errorColor; }
    QDateTime localTime() const { return m_localTime; }
    QList<int> xelbusNodeIDs() const { return m_xelbusNodeIDs; }
    bool chDisabled() const { return m_chDisabled; }
    bool dhwPrimaryActive() const { return m_dhwPrimaryActive; }
    int powerLevel() const { return m_powerLevel; }
    bool heatDemand() const { return m_heatDemand; }
    bool flameOn() const { return m_flameOn; }
    int autoFillingStatus() const { return m_autoFillingStatus; }
    QString operatingModeIconSource() const { return m_operatingModeIconSource; }

    bool eventFilter(QObject *watched, QEvent *event) override;

signals:
    void loadTestActiveChanged(bool loadTestActive);
    void serviceNotificationActiveChanged(bool serviceNotificationActive);
    void errorActiveChanged(bool errorActive);
    void errorColorChanged(const QVariant &errorColor);
    void localTimeChanged(const QDateTime &localTime);
    void xelbusNodeIDsChanged(const QList<int> &xelbusNodeIDs);
    void chDisabledChanged(bool chDisabled);
    void dhwPrimaryActiveChanged(bool dhwPrimaryActive);
    void powerLevelChanged(int powerLevel);
    void heatDemandChanged(bool heatDemand);
    void flameOnChanged(bool flameOn);
    void autoFillingStatusChanged(int autoFillingStatus);
    void operatingModeIconSourceChanged(const QString &operatingModeIconSource);

public slots:
    void setLoadTestActive(bool loadTestActive);
    void setServiceNotificationActive(bool serviceNotificationActive);
    void setErrorActive(bool errorActive);
    void setErrorColor(const QVariant &errorColor);
    void setLocalTime(const QDateTime &localTime);
    void setXelbusNodeIDs(const QList<int> &xelbusNodeIDs);
    void setChDisabled(bool chDisabled);
    void setDhwPrimaryActive(bool dhwPrimaryActive);
    void setPowerLevel(int powerLevel);
    void setHeatDemand(bool heatDemand);
    void setFlameOn(bool flameOn);
    void setAutoFillingStatus(int autoFillingStatus);
    void setOperatingModeIconSource(const QString &operatingModeIconSource);

    // The local time, the appliance clock read again first, and the
    // system-bus node ids.
    void slowUpdate();
    // The first producer's status record and the operating mode's icon.
    void fastUpdate();

private:
    // errorActive and errorColor from the installation's current error.
    void showError(const ErrorEntry *entry);
    void updateProducerFields();
    void updateOperatingModeIcon();
    // Arms the minute timer for the turn of the minute after the time shown;
    // stops it while no time is shown.
    void armMinuteTimer();
    // The clock as it runs on from its last reading, at a minute's turn.
    void minuteTurned();

    FunctionUnitMapper *m_mapper;
    bool m_loadTestActive = false;
    bool m_serviceNotificationActive = false;
    bool m_errorActive = false;
    QVariant m_errorColor;
    std::unique_ptr<ITimer> m_slowTimer;
    std::unique_ptr<ITimer> m_fastTimer;
    std::unique_ptr<ITimer> m_minuteTimer;
    QDateTime m_localTime;
    QList<int> m_xelbusNodeIDs;
    bool m_chDisabled = false;
    bool m_dhwPrimaryActive = false;
    int m_powerLevel = 0;
    bool m_heatDemand = false;
    bool m_flameOn = false;
    int m_autoFillingStatus = 0;
    QString m_operatingModeIconSource;
    // Made on first use over the master node, kept until the end.
    std::unique_ptr<OperatingModeDataPoint> m_operatingMode;
};
