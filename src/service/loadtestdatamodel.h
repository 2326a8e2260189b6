#pragma once

#include "app/datamodel.h"

class INode;

// The load (chimney-sweep) test on "LoadTestMenuScreen": a device choice, a
// mode pop-up and the values the device reports during the test. Opened from
// the menus without a device, and by a device entering a load-test mode with
// that device preselected; without a device the mode pop-up opens at once.
//
// So far only what opens it: the device choice, the modes and the rows come
// with the device-selection base and the screen's own work.
class LoadTestDataModel : public DataModel
{
    Q_OBJECT
    Q_PROPERTY(bool showChangeModePopup READ showChangeModePopup WRITE setShowChangeModePopup NOTIFY
                   currentShowChangeModePopup)
public:
    // The preselected device is not owned; null lets the user choose.
    explicit LoadTestDataModel(INode *preselected = nullptr);
    ~LoadTestDataModel() override;

    INode *preselectedNode() const { return m_preselected; }
    bool showChangeModePopup() const { return m_showChangeModePopup; }

signals:
    void currentShowChangeModePopup(bool showChangeModePopup);

public slots:
    void setShowChangeModePopup(bool showChangeModePopup);

private:
    INode *m_preselected;
    bool m_showChangeModePopup;
};
