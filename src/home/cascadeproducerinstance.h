#pragma once

#include <QObject>
#include <QString>

class IFunctionUnit;
class KVOstruct;

// A numeric field of a structure value: its integer times its gain, and
// the dictionary's unit; false for a field of another kind or one the
// value does not hold.
bool numericStructureField(const KVOstruct &value, int index, double *number, QString *unit);

// One producer of a cascade, as the cascade drawings bind to it: who it is
// (its number in the cascade, its node id, its switching rank), what the
// cascade manager asks of it and what it reports back (power and flow
// temperature), and its state flags. Every value comes from a datapoint of
// the cascade unit (function group 0x1001, variant 2) at the producer's
// number as sub-index; updateValues reads them all from the device. A value
// whose datapoint is missing, of another kind or unreadable keeps what it
// had; the start values are those a page handles best (rank 0 hides the
// rank badge, flags false, levels 0, texts "--"). The meta type
// "CascadeProducerInstance*" is registered for QML. GUI thread only.
class CascadeProducerInstance : public QObject
{
    Q_OBJECT
    Q_PROPERTY(int instanceNumber READ instanceNumber WRITE setInstanceNumber NOTIFY instanceNumberChanged)
    Q_PROPERTY(int nodeID READ nodeID WRITE setNodeID NOTIFY nodeIDChanged)
    Q_PROPERTY(int switchingRank READ switchingRank WRITE setSwitchingRank NOTIFY switchingRankChanged)
    Q_PROPERTY(QString powerRequested READ powerRequested WRITE setPowerRequested NOTIFY powerRequestedChanged)
    Q_PROPERTY(
        QString powerValueReceived READ powerValueReceived WRITE setPowerValueReceived NOTIFY powerValueReceivedChanged)
    Q_PROPERTY(
        QString powerUnitReceived READ powerUnitReceived WRITE setPowerUnitReceived NOTIFY powerUnitReceivedChanged)
    Q_PROPERTY(float powerLevelRequested READ powerLevelRequested WRITE setPowerLevelRequested NOTIFY
                   powerLevelRequestedChanged)
    Q_PROPERTY(
        float powerLevelReceived READ powerLevelReceived WRITE setPowerLevelReceived NOTIFY powerLevelReceivedChanged)
    Q_PROPERTY(
        QString flowTempRequested READ flowTempRequested WRITE setFlowTempRequested NOTIFY flowTempRequestedChanged)
    Q_PROPERTY(QString flowTempValueReceived READ flowTempValueReceived WRITE setFlowTempValueReceived NOTIFY
                   flowTempValueReceivedChanged)
    Q_PROPERTY(QString flowTempUnitReceived READ flowTempUnitReceived WRITE setFlowTempUnitReceived NOTIFY
                   flowTempUnitReceivedChanged)
    Q_PROPERTY(bool pumpActive READ pumpActive WRITE setPumpActive NOTIFY pumpActiveChanged)
    Q_PROPERTY(bool heatEngineActive READ heatEngineActive WRITE setHeatEngineActive NOTIFY heatEngineActiveChanged)
    Q_PROPERTY(
        bool frostProtectActive READ frostProtectActive WRITE setFrostProtectActive NOTIFY frostProtectActiveChanged)
    Q_PROPERTY(bool DHWActive READ DHWActive WRITE setDHWActive NOTIFY DHWActiveChanged)
    Q_PROPERTY(bool lockingPresent READ lockingPresent WRITE setLockingPresent NOTIFY lockingPresentChanged)
    Q_PROPERTY(bool serviceRequested READ serviceRequested WRITE setServiceRequested NOTIFY serviceRequestedChanged)
    Q_PROPERTY(bool DHWPossible READ DHWPossible WRITE setDHWPossible NOTIFY DHWPossibleChanged)
    Q_PROPERTY(bool CHPossible READ CHPossible WRITE setCHPossible NOTIFY CHPossibleChanged)
    Q_PROPERTY(bool chimneySweep READ chimneySweep WRITE setChimneySweep NOTIFY chimneySweepChanged)

public:
    // The cascade unit is not owned; the record has no parent until the list
    // that holds it sets one. Reads every value once.
    CascadeProducerInstance(IFunctionUnit *cascadeUnit, int instanceNumber);
    ~CascadeProducerInstance() override;

    // Reads the producer's datapoints from the device (up to eight reads) and
    // sets the values that changed.
    void updateValues();

    int instanceNumber() const { return m_instanceNumber; }
    int nodeID() const { return m_nodeID; }
    int switchingRank() const { return m_switchingRank; }
    QString powerRequested() const { return m_powerRequested; }
    QString powerValueReceived() const { return m_powerValueReceived; }
    QString powerUnitReceived() const { return m_powerUnitReceived; }
    float powerLevelRequested() const { return m_powerLevelRequested; }
    float powerLevelReceived() const { return m_powerLevelReceived; }
    QString flowTempRequested() const { return m_flowTempRequested; }
    QString flowTempValueReceived() const { return m_flowTempValueReceived; }
    QString flowTempUnitReceived() const { return m_flowTempUnitReceived; }
    bool pumpActive() const { return m_pumpActive; }
    bool heatEngineActive() const { return m_heatEngineActive; }
    bool frostProtectActive() const { return m_frostProtectActive; }
    bool DHWActive() const { return m_dhwActive; }
    bool lockingPresent() const { return m_lockingPresent; }
    bool serviceRequested() const { return m_serviceRequested; }
    bool DHWPossible() const { return m_dhwPossible; }
    bool CHPossible() const { return m_chPossible; }
    bool chimneySweep() const { return m_chimneySweep; }
    QString heatDemandPowerLevel() const { return m_heatDemandPowerLevel; }
    QString heatDemandTemperature() const { return m_heatDemandTemperature; }

signals:
    void instanceNumberChanged(int instanceNumber);
    void powerRequestedChanged(const QString &powerRequested);
    void flowTempRequestedChanged(const QString &flowTempRequested);
    void flowTempValueReceivedChanged(const QString &flowTempValueReceived);
    void pumpActiveChanged(bool pumpActive);
    void lockingPresentChanged(bool lockingPresent);
    void heatEngineActiveChanged(bool heatEngineActive);
    void frostProtectActiveChanged(bool frostProtectActive);
    void DHWActiveChanged(bool DHWActive);
    void serviceRequestedChanged(bool serviceRequested);
    void heatDemandPowerLevelChanged(const QString &heatDemandPowerLevel);
    void heatDemandTemperatureChanged(const QString &heatDemandTemperature);
    void powerLevelReceivedChanged(float powerLevelReceived);
    void nodeIDChanged(int nodeID);
    void switchingRankChanged(int switchingRank);
    void DHWPossibleChanged(bool DHWPossible);
    void CHPossibleChanged(bool CHPossible);
    void chimneySweepChanged(bool chimneySweep);
    void powerLevelRequestedChanged(float powerLevelRequested);
    void flowTempUnitReceivedChanged(const QString &flowTempUnitReceived);
    void powerValueReceivedChanged(const QString &powerValueReceived);
    void powerUnitReceivedChanged(const QString &powerUnitReceived);

public slots:
    // Each stores and signals a value that differs; the two power levels
    // compare with qFuzzyCompare and warn on every call.
    void setInstanceNumber(int instanceNumber);
    void setPowerRequested(const QString &powerRequested);
    void setFlowTempRequested(const QString &flowTempRequested);
    void setFlowTempValueReceived(const QString &flowTempValueReceived);
    void setPumpActive(bool pumpActive);
    void setLockingPresent(bool lockingPresent);
    void setHeatEngineActive(bool heatEngineActive);
    void setFrostProtectActive(bool frostProtectActive);
    void setDHWActive(bool DHWActive);
    void setServiceRequested(bool serviceRequested);
    void setHeatDemandPowerLevel(const QString &heatDemandPowerLevel);
    void setHeatDemandTemperature(const QString &heatDemandTemperature);
    void setPowerLevelReceived(float powerLevelReceived);
    void setNodeID(int nodeID);
    void setSwitchingRank(int switchingRank);
    void setDHWPossible(bool DHWPossible);
    void setCHPossible(bool CHPossible);
    void setChimneySweep(bool chimneySweep);
    void setPowerLevelRequested(float powerLevelRequested);
    void setFlowTempUnitReceived(const QString &flowTempUnitReceived);
    void setPowerValueReceived(const QString &powerValueReceived);
    void setPowerUnitReceived(const QString &powerUnitReceived);

private:
    IFunctionUnit *m_cascadeUnit;
    int m_instanceNumber = 0;
    int m_nodeID = -1;
    int m_switchingRank = 0;
    QString m_powerRequested{QStringLiteral("--")};
    QString m_powerValueReceived{QStringLiteral("--")};
    QString m_powerUnitReceived;
    float m_powerLevelRequested = 0.0F;
    float m_powerLevelReceived = 0.0F;
    QString m_flowTempRequested{QStringLiteral("--")};
    QString m_flowTempValueReceived{QStringLiteral("--")};
    QString m_flowTempUnitReceived;
    bool m_pumpActive = false;
    bool m_heatEngineActive = false;
    bool m_frostProtectActive = false;
    bool m_dhwActive = false;
    bool m_lockingPresent = false;
    bool m_serviceRequested = false;
    bool m_dhwPossible = false;
    bool m_chPossible = false;
    bool m_chimneySweep = false;
    QString m_heatDemandPowerLevel;
    QString m_heatDemandTemperature;
};
