#pragma once

#include "app/datamodel.h"

class INode;

// The service notifications of the devices, on "MultipleListViews": a device
// choice on top and the chosen device's service datapoints below. Opened
// from the service menu without a device, and by a device that raises its
// service notification with that device preselected.
//
// So far only what opens it: the device choice, the rows and the resets
// come with the device-selection base and the screen's own work.
class ServiceNotificationDataModel : public DataModel
{
    Q_OBJECT
public:
    // The preselected device is not owned; null lets the user choose.
    explicit ServiceNotificationDataModel(INode *preselected = nullptr);
    ~ServiceNotificationDataModel() override;

    INode *preselectedNode() const { return m_preselected; }

private:
    INode *m_preselected;
};
