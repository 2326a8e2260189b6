#pragma once

#include "app/datamodel.h"

class IFunctionUnit;

// The cascade overview on the page "GraphicalCascadeScreen": the cascade's
// producers as a row of records (menuItems, CascadeProducerInstance, in
// node-id order), the low-loss header's flow and return temperatures and
// pumps, and the cascade's heat demand. The home screen of an installation
// run by a cascade manager, and what a cascade tile opens. The list is
// rebuilt when the number of producers present changes, else refreshed in
// place every 5000 ms. Every value keeps what it had when its datapoint is
// missing or unreadable (the header temperatures then show "--").
class GraphicalCascadeDataModel : public DataModel
{
    Q_OBJECT
    Q_PROPERTY(QString flowTempValue READ flowTempValue WRITE setFlowTempValue NOTIFY flowTempValueChanged)
    Q_PROPERTY(QString flowTempUnit READ flowTempUnit WRITE setFlowTempUnit NOTIFY flowTempUnitChanged)
    Q_PROPERTY(QString returnTempValue READ returnTempValue WRITE setReturnTempValue NOTIFY returnTempValueChanged)
    Q_PROPERTY(QString returnTempUnit READ returnTempUnit WRITE setReturnTempUnit NOTIFY returnTempUnitChanged)
    Q_PROPERTY(bool installerMode READ installerMode WRITE setInstallerMode NOTIFY installerModeChanged)
    Q_PROPERTY(bool cascadePumpPresent READ cascadePumpPresent WRITE setCascadePumpPresent NOTIFY
                   cascadePumpPresentChanged)
    Q_PROPERTY(bool systemPumpPresent READ systemPumpPresent WRITE setSystemPumpPresent NOTIFY
                   systemPumpPresentChanged)
    Q_PROPERTY(bool cascadePumpRunning READ cascadePumpRunning WRITE setCascadePumpRunning NOTIFY
                   cascadePumpRunningChanged)
    Q_PROPERTY(bool systemPumpRunning READ systemPumpRunning WRITE setSystemPumpRunning NOTIFY
                   systemPumpRunningChanged)
    Q_PROPERTY(QString heatDemandPowerLevelValue READ heatDemandPowerLevelValue WRITE
                   setHeatDemandPowerLevelValue NOTIFY heatDemandPowerLevelValueChanged)
    Q_PROPERTY(QString heatDemandPowerLevelUnit READ heatDemandPowerLevelUnit WRITE setHeatDemandPowerLevelUnit
                   NOTIFY heatDemandPowerLevelUnitChanged)
    Q_PROPERTY(QString heatDemandTemperatureValue READ heatDemandTemperatureValue WRITE
                   setHeatDemandTemperatureValue NOTIFY heatDemandTemperatureValueChanged)
    Q_PROPERTY(QString heatDemandTemperatureUnit READ heatDemandTemperatureUnit WRITE
                   setHeatDemandTemperatureUnit NOTIFY heatDemandTemperatureUnitChanged)
    Q_PROPERTY(QString heatDemandIconPath READ heatDemandIconPath WRITE setHeatDemandIconPath NOTIFY
                   heatDemandIconPathChanged)
    Q_PROPERTY(bool cascadeAlgorithmPowerControlled READ cascadeAlgorithmPowerControlled WRITE
                   setCascadeAlgorithmPowerControlled NOTIFY cascadeAlgorithmPowerControlledChanged)
    Q_PROPERTY(bool cascadeMasterEnabled READ cascadeMasterEnabled WRITE setCascadeMasterEnabled NOTIFY
                   cascadeMasterEnabledChanged)

public:
    // The cascade unit (function group 0x1001, variant 2); not owned.
    explicit GraphicalCascadeDataModel(IFunctionUnit *cascadeUnit);
    ~GraphicalCascadeDataModel() override;

    IFunctionUnit *cascadeUnit() const { return m_cascadeUnit; }

    void onEntry() override;
    void updateModelContent() override;

    // Opens the producer's detail screen for a row of the list.
    Q_INVOKABLE void setSelectedIndex(int index);
    // Opens the cascade's settings menu; a User enters the installer code
    // first.
    Q_INVOKABLE void settingsButtonPushed();

    QString flowTempValue() const { return m_flowTempValue; }
    QString flowTempUnit() const { return m_flowTempUnit; }
    QString returnTempValue() const { return m_returnTempValue; }
    QString returnTempUnit() const { return m_returnTempUnit; }
    bool installerMode() const { return m_installerMode; }
    bool cascadePumpPresent() const { return m_cascadePumpPresent; }
    bool systemPumpPresent() const { return m_systemPumpPresent; }
    bool cascadePumpRunning() const { return m_cascadePumpRunning; }
    bool systemPumpRunning() const { return m_systemPumpRunning; }
    QString heatDemandPowerLevelValue() const { return m_heatDemandPowerLevelValue; }
    QString heatDemandPowerLevelUnit() const { return m_heatDemandPowerLevelUnit; }
    QString heatDemandTemperatureValue() const { return m_heatDemandTemperatureValue; }
    QString heatDemandTemperatureUnit() const { return m_heatDemandTemperatureUnit; }
    QString heatDemandIconPath() const { return m_heatDemandIconPath; }
    bool cascadeAlgorithmPowerControlled() const { return m_cascadeAlgorithmPowerControlled; }
    bool cascadeMasterEnabled() const { return m_cascadeMasterEnabled; }

public slots:
    void setFlowTempValue(const QString &flowTempValue);
    void setFlowTempUnit(const QString &flowTempUnit);
    void setReturnTempValue(const QString &returnTempValue);
    void setReturnTempUnit(const QString &returnTempUnit);
    void setInstallerMode(bool installerMode);
    void setCascadePumpPresent(bool cascadePumpPresent);
    void setSystemPumpPresent(bool systemPumpPresent);
    void setCascadePumpRunning(bool cascadePumpRunning);
    void setSystemPumpRunning(bool systemPumpRunning);
    void setHeatDemandPowerLevelValue(const QString &heatDemandPowerLevelValue);
    void setHeatDemandPowerLevelUnit(const QString &heatDemandPowerLevelUnit);
    void setHeatDemandTemperatureValue(const QString &heatDemandTemperatureValue);
    void setHeatDemandTemperatureUnit(const QString &heatDemandTemperatureUnit);
    void setHeatDemandIconPath(const QString &heatDemandIconPath);
    void setCascadeAlgorithmPowerControlled(bool cascadeIsPowerControlled);
    void setCascadeMasterEnabled(bool cascadeMasterEnabled);

signals:
    void flowTempValueChanged(const QString &flowTempValue);
    void flowTempUnitChanged(const QString &flowTempUnit);
    void returnTempValueChanged(const QString &returnTempValue);
    void returnTempUnitChanged(const QString &returnTempUnit);
    void installerModeChanged(bool installerMode);
    void cascadePumpPresentChanged(bool cascadePumpPresent);
    void systemPumpPresentChanged(bool systemPumpPresent);
    void cascadePumpRunningChanged(bool cascadePumpRunning);
    void systemPumpRunningChanged(bool systemPumpRunning);
    void heatDemandPowerLevelValueChanged(const QString &heatDemandPowerLevelValue);
    void heatDemandPowerLevelUnitChanged(const QString &heatDemandPowerLevelUnit);
    void heatDemandTemperatureValueChanged(const QString &heatDemandTemperatureValue);
    void heatDemandTemperatureUnitChanged(const QString &heatDemandTemperatureUnit);
    void heatDemandIconPathChanged(const QString &heatDemandIconPath);
    void cascadeAlgorithmPowerControlledChanged(bool cascadeIsPowerControlled);
    void cascadeMasterEnabledChanged(bool cascadeMasterEnabled);

private:
    // 0x570C sub-index 0 truncated; -1 (not ok) when missing or unreadable.
    int producerCount(bool *ok) const;
    // Whether 0x570C at the producer's sub-index reads.
    bool isProducerPresent(int instance) const;
    int presentProducers() const;
    // The records of the producers present, in node-id order.
    void rebuildProducers();
    // Everything a refresh reads but the list of producers.
    void refreshValues();
    void refreshProducers();
    void refreshHeatDemand();
    void refreshHeader();
    // The enumeration's value, when it reads.
    bool readEnum(IFunctionUnit *unit, uint16_t index, int *value) const;
    bool readNumber(IFunctionUnit *unit, uint16_t index, double *value) const;

    IFunctionUnit *m_cascadeUnit;
    QString m_flowTempValue = QStringLiteral("--");
    QString m_flowTempUnit;
    QString m_returnTempValue = QStringLiteral("--");
    QString m_returnTempUnit;
    bool m_installerMode = false;
    bool m_cascadePumpPresent = false;
    bool m_systemPumpPresent = false;
    bool m_cascadePumpRunning = false;
    bool m_systemPumpRunning = false;
    QString m_heatDemandPowerLevelValue;
    QString m_heatDemandPowerLevelUnit;
    QString m_heatDemandTemperatureValue;
    QString m_heatDemandTemperatureUnit;
    QString m_heatDemandIconPath;
    // False until the first read: the row hidden, the hint shown.
    bool m_cascadeAlgorithmPowerControlled = false;
    bool m_cascadeMasterEnabled = false;
};
