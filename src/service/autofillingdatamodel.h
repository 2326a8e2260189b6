#pragma once

#include "app/datamodel.h"

#include <QStateMachine>
#include <QString>

class IMetaDataPoint;
class INode;
class IWaterPressureService;
class QState;

// The auto filling screen, "WaterPressureFillingScreen": the water pressure
// on a gauge and the start, pause and abort of the appliance's filling.
// Opened from the menu and the water-pressure tile without a node (the node
// of the first auto-filling unit is then taken), and by a node that starts
// needing auto filling.
//
// On entry and then once a second the model reads the filling mode (0x304D),
// the filling state (0x50AA) and the last error (0x1003/1) and emits one
// signal for the mode and one for the state; a state machine of nine states
// turns them into what the page offers (help text, fill button text, which
// rows show).
class AutoFillingDataModel : public DataModel
{
    Q_OBJECT
    Q_PROPERTY(double currentWaterPressure READ currentWaterPressure WRITE setCurrentWaterPressure NOTIFY
                   currentWaterPressureChanged)
    Q_PROPERTY(double currentMinimumWaterPressure READ currentMinimumWaterPressure WRITE
                   setCurrentMinimumWaterPressure NOTIFY currentMinimumWaterPressureChanged)
    Q_PROPERTY(double operationalWaterPressure READ operationalWaterPressure WRITE setOperationalWaterPressure NOTIFY
                   operationalWaterPressureChanged)
    Q_PROPERTY(double gaugeMinimumValue READ gaugeMinimumValue WRITE setGaugeMinimumValue NOTIFY
                   gaugeMinimumValueChanged)
    Q_PROPERTY(double gaugeMaximumValue READ gaugeMaximumValue WRITE setGaugeMaximumValue NOTIFY
                   gaugeMaximumValueChanged)
    Q_PROPERTY(double currentMaximumWaterPressure READ currentMaximumWaterPressure WRITE
                   setCurrentMaximumWaterPressure NOTIFY currentMaximumWaterPressureChanged)
    Q_PROPERTY(QString buttonText READ buttonText WRITE setButtonText NOTIFY buttonTextChanged)
    Q_PROPERTY(QString helpText READ helpText WRITE setHelpText NOTIFY helpTextChanged)
    Q_PROPERTY(bool fillingFinished READ fillingFinished WRITE setFillingFinished NOTIFY fillingFinishedChanged)
    Q_PROPERTY(bool fillingAllowed READ fillingAllowed WRITE setFillingAllowed NOTIFY fillingAllowedChanged)
    Q_PROPERTY(bool abortable READ abortable WRITE setAbortable NOTIFY abortableChanged)
    Q_PROPERTY(bool installerMode READ installerMode WRITE setInstallerMode NOTIFY installerModeChanged)

public:
    // The node is not owned; null takes the node of the installation's
    // first auto-filling function unit, if any.
    explicit AutoFillingDataModel(INode *node = nullptr);
    ~AutoFillingDataModel() override;

    INode *node() const { return m_node; }
    IWaterPressureService *waterPressureService() const { return m_waterPressureService; }
    int fillState() const { return m_fillState; }
    // The state machine's current state by name ("Disabled", "Enabled", ...);
    // empty before it started.
    QString stateName() const;

    double currentWaterPressure() const { return m_currentWaterPressure; }
    double currentMinimumWaterPressure() const { return m_currentMinimumWaterPressure; }
    double operationalWaterPressure() const { return m_operationalWaterPressure; }
    double gaugeMinimumValue() const { return m_gaugeMinimumValue; }
    double gaugeMaximumValue() const { return m_gaugeMaximumValue; }
    double currentMaximumWaterPressure() const { return m_currentMaximumWaterPressure; }
    QString buttonText() const { return m_buttonText; }
    QString helpText() const { return m_helpText; }
    bool fillingFinished() const { return m_fillingFinished; }
    bool fillingAllowed() const { return m_fillingAllowed; }
    bool abortable() const { return m_abortable; }
    bool installerMode() const { return m_installerMode; }

    // Warning popups (priority 3) wait while filling is needed, active or
    // pending; everything else may cover the screen.
    bool confirmNavigationRequest(const NavigationRequest &request) override;
    void onEntry() override;
    void updateModelContent() override;

    Q_INVOKABLE void fillingButtonPushed();
    Q_INVOKABLE void settingsButtonPushed();
    Q_INVOKABLE void abortFilling();
    Q_INVOKABLE bool fillingRunning();

signals:
    void autoFillingEnabled();
    void autoFillingEnabledStandby();
    void autoFillingDisabled();
    void autoFillingStandby();
    void autoFillingNeeded();
    void autoFillingActive();
    void autoFillingPending();
    void autoFillingTimeout();
    void autoFillingIntervalTimeout();

    void currentWaterPressureChanged(double currentWaterPressure);
    void currentMinimumWaterPressureChanged(double currentMinimumWaterPressure);
    void operationalWaterPressureChanged(double operationalWaterPressure);
    void gaugeMinimumValueChanged(double gaugeMinimumValue);
    void gaugeMaximumValueChanged(double gaugeMaximumValue);
    void currentMaximumWaterPressureChanged(double currentMaximumWaterPressure);
    void buttonTextChanged(const QString &buttonText);
    void fillingFinishedChanged(bool fillingFinished);
    void helpTextChanged(const QString &helpText);
    void abortableChanged(bool abortable);
    void installerModeChanged(bool installerMode);
    void fillingAllowedChanged(bool fillingAllowed);

public slots:
    void setCurrentWaterPressure(double currentWaterPressure);
    void setCurrentMinimumWaterPressure(double currentMinimumWaterPressure);
    void setOperationalWaterPressure(double operationalWaterPressure);
    void setGaugeMinimumValue(double gaugeMinimumValue);
    void setGaugeMaximumValue(double gaugeMaximumValue);
    void setCurrentMaximumWaterPressure(double currentMaximumWaterPressure);
    void setButtonText(const QString &buttonText);
    void setFillingFinished(bool fillingFinished);
    void setHelpText(const QString &helpText);
    void setAbortable(bool abortable);
    void setInstallerMode(bool installerMode);
    void setFillingAllowed(bool fillingAllowed);
    void finishAutoFilling();
    void updateFillingRunningText();

private:
    void buildStateMachine();
    void initializeFromNode(INode *node);
    // Starts the machine if it has not yet, and decides the state from the
    // datapoints.
    void decideOnFirstRead();
    void updateWaterPressures();
    void updateStateMachine();
    void toggleFilling(bool start);

    INode *m_node;
    IWaterPressureService *m_waterPressureService = nullptr;
    QStateMachine m_stateMachine;
    IMetaDataPoint *m_modeDataPoint = nullptr;
    IMetaDataPoint *m_fillStateDataPoint = nullptr;
    IMetaDataPoint *m_lastErrorDataPoint = nullptr;
    bool m_fillingAllowed = false;
    QString m_fillingModeText;
    int m_fillState = 0;
    // Without a node nothing reads the pressures: the gauge then shows 0.0
    // on 0.0..3.0 with the operating range 0.8, 2.0, 2.5.
    double m_currentWaterPressure = 0.0;
    double m_currentMinimumWaterPressure = 0.8;
    double m_operationalWaterPressure = 2.0;
    double m_gaugeMinimumValue = 0.0;
    double m_gaugeMaximumValue = 3.0;
    double m_currentMaximumWaterPressure = 2.5;
    QString m_buttonText;
    bool m_fillingFinished = false;
    QString m_helpText;
    bool m_abortable = false;
    bool m_installerMode = false;
};
