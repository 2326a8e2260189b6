/*
 * Builds the load test screen for the selected device. The mode datapoint comes first as an
 * editable row, followed by the producer's readings read-only and its extra parameters editable,
 * and the modes offered come from the producer's load test object. A mode change goes through that
 * object and briefly shortens the refresh. Leaving the chimney screen can stop the load test of
 * every active node by command. The change-mode popup is shown only when no device was
 * preselected, until the first populate.
 */
#include "service/loadtestdatamodel.h"

#include "app/metadatapointrepresentation.h"
#include "app/navigationrequest.h"
#include "app/openscreen.h"
#include "datapoints/imetadatapointenum.h"
#include "datapoints/inode.h"
#include "datapoints/iservicetoolcommandhandler.h"
#include "foundation/installermode.h"
#include "foundation/logger.h"
#include "service/simulationsettingsexport.h"
#include "service/subindexselectiondatamodel.h"
#include "system/functionunit.h"
#include "system/functionunitmapper.h"
#include "system/iloadtest.h"
#include "system/installationanswers.h"

namespace {

// The node's mode datapoint (sub-index 0). A node offers a load test only when this datapoint is
// present.
constexpr uint16_t LoadTestModeIndex = 0x50AC;
constexpr uint16_t ProducerGroup = 0x1001;
constexpr uint8_t StopLoadTest = 0;
// The rows are read again this long after an accepted mode change.
constexpr int ModeChangeRefreshMs = 500;

bool hasLoadTestMode(INode *node)
{
    return node && node->getMetaDataPoint(LoadTestModeIndex, 0) != nullptr;
}

} // namespace

LoadTestDataModel::LoadTestDataModel(INode *preselected)
    : DeviceSelectionDataModel(preselected)
    , m_preselected(preselected)
    , m_showChangeModePopup(preselected == nullptr)
{
    setTitle(qtTrId("LOAD_TEST_TITLE"));
    setDescription(qtTrId("LOAD_TEST_DESCRIPTION"));
}

LoadTestDataModel::~LoadTestDataModel() = default;

bool LoadTestDataModel::isLoadTestAvailable()
{
    const QList<INode *> nodes = FunctionUnitMapper::instance()->getActiveNodes();
    // An empty list of active nodes gives false.
    return std::any_of(nodes.cbegin(), nodes.cend(), hasLoadTestMode);
}

bool LoadTestDataModel::isLoadTestSupported()
{
    // Answers with isLoadTestActive, not with the node checks of isNodeLoadTestSupported.
    return isLoadTestActive();
}

bool LoadTestDataModel::isNodeLoadTestSupported(INode *node)
{
    if (!node)
        return false;
    FunctionUnit *producer = node->getFunctionUnitByType(ProducerGroup, 1, -1);
    if (!producer)
        return false;
    // Heat pumps have no load test.
    const uint8_t subtype = uint8_t(producer->getFunctionGroupType() >> 24);
    if (subtype == 0x21 || subtype == 0x41)
        return false;
    return hasLoadTestMode(node);
}

bool LoadTestDataModel::confirmNavigationRequest(const NavigationRequest &request)
{
    // Priorities 6, 7 and 9 are always refused. Priority 3 is allowed only when no load test is
    // held or its mode is 0. Any other priority is allowed.
    switch (request.priority) {
    case 6:
    case 7:
    case 9:
        return false;
    case 3:
        return !m_currentLoadTest || m_currentLoadTest->getCurrentMode() == 0;
    default:
        return true;
    }
}

bool LoadTestDataModel::acceptsNode(INode *node)
{
    return hasLoadTestMode(node);
}

void LoadTestDataModel::addRow(IMetaDataPoint *dataPoint, bool readOnly)
{
    // A null row is skipped. A new row reads its value at once instead of waiting for the first
    // refresh.
    if (MetaDataPointRepresentation *row = appendDatapointItem(dataPoint, readOnly))
        row->updateValue();
}

void LoadTestDataModel::populateModel()
{
    // Clearing the pointer first means that a node without a producer or load test leaves none
    // behind for confirmNavigationRequest.
    m_currentLoadTest = nullptr;
    INode *node = selectedNode();
    if (node) {
        // The old rows go when the new list is published.
        m_rows.clear();
        // The mode row goes first, so it sits at index 0. The readings loop below skips the mode
        // index so that the mode is not listed twice.
        addRow(node->getMetaDataPoint(LoadTestModeIndex, 0), false);
        const QList<FunctionUnit *> producers = node->getProducerFunctionUnits();
        FunctionUnit *producer = producers.isEmpty() ? nullptr : producers.first();
        if (producer)
            m_currentLoadTest = producer->getLoadTest();
        if (m_currentLoadTest) {
            // The burner configuration is offered only for a modulating burner and an access mode
            // above 1.
            setModulatingBurnerPresent(producer->isModulatingBurner()
                                       && InstallerMode::instance().getAccessModeInt() > 1);
            const QVector<IMetaDataPoint *> readings = m_currentLoadTest->getDataPoints();
            for (IMetaDataPoint *dataPoint : readings) {
                if (dataPoint && dataPoint->getIndex() != LoadTestModeIndex)
                    addRow(dataPoint, true);
            }
            const QVector<IMetaDataPoint *> parameters = m_currentLoadTest->getExtraDataPoints();
            for (IMetaDataPoint *dataPoint : parameters)
                addRow(dataPoint, false);
            setLoadTestModes(m_currentLoadTest->availableModes());
        }
    }
    // The cursor returns to the mode row, and the popup is cleared after the first populate.
    if (currentIndex() != 0)
        setCurrentIndex(0);
    setShowChangeModePopup(false);
}

bool LoadTestDataModel::setSelectedLoadTestMode(int index)
{
    // A mode is set only when a load test is held, the index lies within the offered modes and the
    // device accepts it. Any other case logs an error and shows the decline notice.
    if (m_currentLoadTest && index >= 0 && index < m_loadTestModes.size()
        && m_currentLoadTest->setMode(m_loadTestModes.at(index))) {
        // updateInterval holds the short value only around the restart and is restored right
        // after, so the stored interval is unchanged.
        const int interval = updateInterval;
        updateInterval = ModeChangeRefreshMs;
        restartPeriodicUpdate();
        updateInterval = interval;
        return true;
    }
    LOGF(LogLevel::Error, "Load test mode not accepted by device");
    setNotificationText(2, qtTrId("LOAD_TEST_DECLINED_NOTIFICATION"), NotificationMs);
    return false;
}

void LoadTestDataModel::leaveChimneyScreen(bool turnOffChimney)
{
    // The scan covers active nodes whose mode reads as nonzero. An unreadable mode is skipped.
    bool anyActive = false;
    bool allStopped = true;
    const QList<INode *> nodes = FunctionUnitMapper::instance()->getActiveNodes();
    for (INode *node : nodes) {
        if (!node || !acceptsNode(node))
            continue;
        auto *mode = dynamic_cast<IMetaDataPointEnum *>(node->getMetaDataPoint(LoadTestModeIndex, 0));
        if (!mode)
            continue;
        bool ok = false;
        const uint8_t value = mode->getValue(&ok, 0);
        if (!ok || value == 0)
            continue;
        anyActive = true;
        if (!turnOffChimney)
            continue;
        // The empty reply callback ignores the device's answer. Only a false return from
        // sendCommand counts as a failure and gets its own notice.
        if (!node->sendCommand(IServiceToolCommandHandler::LoadTestCommand, StopLoadTest,
                               IServiceToolCommandHandler::ReplyCallback())) {
            LOGF(LogLevel::Error, "Load test could not be stopped");
            setNotificationText(2, qtTrId("LOAD_TEST_STOP_FAILED_NOTIFICATION"), NotificationMs);
            allStopped = false;
        }
    }
    // No notice at all when no node was active. With the load test turned off, the stopped notice
    // appears only when every command went out: for example, two active nodes with one failed send
    // give one failure notice and no stopped notice.
    if (!anyActive)
        return;
    if (!turnOffChimney)
        setNotificationText(1, qtTrId("LOAD_TEST_RUNNING_NOTIFICATION"), NotificationMs);
    else if (allStopped)
        setNotificationText(0, qtTrId("LOAD_TEST_STOPPED_NOTIFICATION"), NotificationMs);
}

void LoadTestDataModel::configureBurnersButtonPushed()
{
    openScreen(std::make_shared<SubIndexSelectionDataModel>(), QStringLiteral("ModulatingBurnerGridView"));
}

void LoadTestDataModel::saveSimulationDatapoints()
{
    saveSimulationSettingsWithNotices(*this);
}

void LoadTestDataModel::setLoadTestModes(const QStringList &loadTestModes)
{
    // The signal is emitted only when the list changes. The two setters below follow the same
    // pattern.
    if (m_loadTestModes == loadTestModes)
        return;
    m_loadTestModes = loadTestModes;
    emit loadTestModesChanged(m_loadTestModes);
}

void LoadTestDataModel::setShowChangeModePopup(bool showChangeModePopup)
{
    if (m_showChangeModePopup == showChangeModePopup)
        return;
    m_showChangeModePopup = showChangeModePopup;
    emit currentShowChangeModePopup(m_showChangeModePopup);
}

void LoadTestDataModel::setModulatingBurnerPresent(bool modulatingBurnerPresent)
{
    if (m_modulatingBurnerPresent == modulatingBurnerPresent)
        return;
    m_modulatingBurnerPresent = modulatingBurnerPresent;
    emit modulatingBurnerPresentChanged(m_modulatingBurnerPresent);
}
