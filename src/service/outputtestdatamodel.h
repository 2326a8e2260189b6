#pragma once

#include "app/deviceselectiondatamodel.h"

#include <QList>
#include <QMap>
#include <QPair>
#include <QStringList>
#include <QTimer>

#include <cstdint>
#include <memory>

class IOutputTestEntry;
class INode;

// The output test ("OutputTestMenuScreen"): puts every device with an output
// test into device mode, keeps it there with a start repeated every 30 s,
// and drives the chosen device's actuators by hand. The rows are the
// actuators of the chosen device with the value last accepted for each.
class OutputTestDataModel : public DeviceSelectionDataModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList commandValues READ commandValues WRITE setCommandValues NOTIFY commandValuesChanged)
    Q_PROPERTY(bool deviceModeEnabled READ deviceModeEnabled WRITE setDeviceModeEnabled NOTIFY
                   deviceModeEnabledChanged)

public:
    static constexpr int KeepAliveIntervalMs = 30000;
    static constexpr int NotificationMs = 5000;

    OutputTestDataModel();
    // Ends device mode when it is on.
    ~OutputTestDataModel() override;

    QStringList commandValues() const { return m_commandValues; }
    bool deviceModeEnabled() const { return m_deviceModeEnabled; }

    // Whether the node has an output test.
    static bool isOutputTestAvailable(INode *node);
    // The node's answer to the start or stop of its output test; false
    // without a node or output test.
    static bool startOutputTestOn(INode *node);
    static bool stopOutputTestOn(INode *node);

    // Starts device mode on every device with an output test, with the
    // buttons blocked meanwhile; on only when every device accepted.
    Q_INVOKABLE void startDeviceMode();
    // Chooses the actuator whose values the value pop-up offers; a negative
    // index means the first, one past the last changes nothing.
    Q_INVOKABLE void setSelectedIndex(int index);
    // Drives the chosen actuator to the value.
    Q_INVOKABLE void setCurrentCommandValue(const QString &value);
    // Ends device mode when it is on.
    Q_INVOKABLE void prepareAndExecuteScreenExit();

signals:
    void commandValuesChanged(const QStringList &commandValues);
    void deviceModeEnabledChanged(bool deviceModeEnabled);

public slots:
    void setCommandValues(const QStringList &commandValues);
    void setDeviceModeEnabled(bool deviceModeEnabled);
    // One keep-alive tick: the start goes to the next device; after the last
    // one tick passes without a command.
    void kickDeviceMode();

protected:
    bool acceptsNode(INode *node) override;
    void populateModel() override;

private:
    // Stops the appliance-state poller (the connect-to-bus screen starts it
    // again), the keep-alive and device mode on every device, with the
    // buttons blocked meanwhile. deviceModeEnabled stays.
    void endDeviceMode();
    void stopDeviceMode();

    // (node address, actuator index).
    using ActuatorKey = QPair<int, int>;

    QList<std::shared_ptr<IOutputTestEntry>> m_entries;
    std::shared_ptr<IOutputTestEntry> m_selectedEntry;
    int m_selectedIndex = -1;
    QStringList m_commandValues;
    bool m_deviceModeEnabled = false;
    QTimer m_keepAliveTimer{this};
    uint8_t m_keepAlivePosition = 0;
    // The value last accepted per actuator; emptied by every successful
    // start.
    QMap<ActuatorKey, QString> m_chosenValues;
};
