#pragma once

#include "app/deviceselectiondatamodel.h"

#include <QStringList>

class ILoadTest;
class INode;

// The load (chimney-sweep) test on "LoadTestMenuScreen": a device choice, a
// mode pop-up and the values the device reports during the test. Opened from
// the menus without a device, and by a device entering a load-test mode with
// that device preselected; without a device the mode pop-up opens at once.
// The rows are the device's 0x50AC (the mode, settable), the load test's
// readings (read-only) and its parameters. Back stops every running test,
// the menu key leaves them running and warns.
class LoadTestDataModel : public DeviceSelectionDataModel
{
    Q_OBJECT
    Q_PROPERTY(QStringList loadTestModes READ loadTestModes WRITE setLoadTestModes NOTIFY loadTestModesChanged)
    Q_PROPERTY(bool showChangeModePopup READ showChangeModePopup WRITE setShowChangeModePopup NOTIFY
                   currentShowChangeModePopup)
    Q_PROPERTY(bool modulatingBurnerPresent READ modulatingBurnerPresent WRITE setModulatingBurnerPresent NOTIFY
                   modulatingBurnerPresentChanged)
public:
    // The preselected device is not owned; null lets the user choose.
    explicit LoadTestDataModel(INode *preselected = nullptr);
    ~LoadTestDataModel() override;

    INode *preselectedNode() const { return m_preselected; }
    QStringList loadTestModes() const { return m_loadTestModes; }
    bool showChangeModePopup() const { return m_showChangeModePopup; }
    bool modulatingBurnerPresent() const { return m_modulatingBurnerPresent; }
    ILoadTest *currentLoadTest() const { return m_currentLoadTest; }

    // Some active device has a load-test mode datapoint (0x50AC).
    static bool isLoadTestAvailable();
    // Some active device supports the load test (isLoadTestActive).
    static bool isLoadTestSupported();
    static bool isNodeLoadTestSupported(INode *node);

    bool confirmNavigationRequest(const NavigationRequest &request) override;

    // Asks the device for the mode named at that index of loadTestModes.
    Q_INVOKABLE bool setSelectedLoadTestMode(int index);
    // Looks for devices running a load test and, when asked, stops them.
    Q_INVOKABLE void leaveChimneyScreen(bool turnOffChimney);
    Q_INVOKABLE void configureBurnersButtonPushed();
    Q_INVOKABLE void saveSimulationDatapoints();

signals:
    void loadTestModesChanged(const QStringList &loadTestModes);
    void currentShowChangeModePopup(bool showChangeModePopup);
    void modulatingBurnerPresentChanged(bool modulatingBurnerPresent);

public slots:
    void setLoadTestModes(const QStringList &loadTestModes);
    void setShowChangeModePopup(bool showChangeModePopup);
    void setModulatingBurnerPresent(bool modulatingBurnerPresent);

protected:
    bool acceptsNode(INode *node) override;
    void populateModel() override;

private:
    // A row of the datapoint's kind with its value read once.
    void addRow(IMetaDataPoint *dataPoint, bool readOnly);

    INode *m_preselected;
    QStringList m_loadTestModes;
    bool m_showChangeModePopup;
    bool m_modulatingBurnerPresent = false;
    ILoadTest *m_currentLoadTest = nullptr;
};
