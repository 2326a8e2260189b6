#pragma once

#include "app/deviceselectiondatamodel.h"

#include <QTimer>

#include <cstdint>

class INode;
class IServiceObject;

// The service notifications of the devices, on "MultipleListViews": a device
// choice on top (every active device with a service-notification state) and
// the chosen device's service datapoints below. Opened from the service menu
// without a device, and by a device that raises its service notification
// with that device preselected; a preselected screen lists no editable row.
//
// While the installer looks at a device whose service is due, the help text
// tells how to reset it (a long select): the service indication while the
// status record flags it, else the service counters. The help is checked
// 500 ms after the screen shows and then every 5000 ms.
class ServiceNotificationDataModel : public DeviceSelectionDataModel
{
    Q_OBJECT
public:
    // The preselected device is not owned; null lets the user choose.
    explicit ServiceNotificationDataModel(INode *preselected = nullptr);
    ~ServiceNotificationDataModel() override;

    INode *preselectedNode() const { return m_preselected; }

    void onEntry() override;
    void onBackReEntry() override;
    void onExit() override;
    void handleLongSelectPress() override;

    // Resets through the chosen device's service object (installer levels
    // only); the flag only picks the messages.
    Q_INVOKABLE void resetServiceNotification(bool serviceIndicationPresent);

public slots:
    // Sets the help text for the chosen device's service status, then
    // checks again in 5000 ms.
    void checkToShowReset();

protected:
    bool acceptsNode(INode *node) override;
    void populateModel() override;

private:
    void startResetChecks();

    INode *m_preselected;
    // Of the chosen device's first producer unit; not owned.
    IServiceObject *m_serviceObject = nullptr;
    QTimer m_resetCheckTimer{this};
};
