/*
 * Device-selection screen for reading and writing a node's two configuration numbers.
 * populateModel reads datapoint 0x3018 of the selected node, splits it into CN1 (high byte) and
 * CN2 (low byte) and records whether the read failed; setConfigurationNumbers refuses to write
 * after a failed read. The model also keeps the latest error-priority event from the hub, and
 * exitAllowed blocks leaving while that error is group 2, code 2. getWizardRelevanceLevel scans
 * the active nodes for the same error.
 */
#include "app/configurationnumberdatamodel.h"

#include "appliance/appliancestate.h"
#include "appliance/errorpriorityevent.h"
#include "datapoints/imetadatapointnumeric.h"
#include "datapoints/inode.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/logger.h"
#include "system/functionunitmapper.h"

namespace {

const uint16_t configurationNumber = 0x3018;
// Shown in place of both numbers after a failed read; it lies outside the 0 to 255 range of real
// byte values.
const int UnknownNumber = -1;

bool isMissingConfigurationNumbers(int group, int code)
{
    // Error group 2 with code 2 is the one case this model treats specially, both for blocking
    // exit and for wizard relevance.
    return group == 2 && code == 2;
}

} // namespace

ConfigurationNumberDataModel::ConfigurationNumberDataModel(INode *preselectedNode)
    : DeviceSelectionDataModel(preselectedNode)
{
    setTexts();
    // Only error-priority events are subscribed; the destructor removes the listener again.
    HMIEventAggregator::subscribe(this, ErrorPriorityEvent::eventType());
}

void ConfigurationNumberDataModel::setTexts()
{
    setTitle(qtTrId("CN_NUMBERS_TITLE"));
    setDescription(qtTrId("CN_NUMBERS_SET_DESCRIPTION"));
}

void ConfigurationNumberDataModel::onEntry()
{
    // The texts are reset on each entry because populateModel may have replaced the description
    // for device types 3 or below.
    setTexts();
    DeviceSelectionDataModel::onEntry();
}

ConfigurationNumberDataModel::~ConfigurationNumberDataModel()
{
    HMIEventAggregator::removeListener(this);
}

bool ConfigurationNumberDataModel::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    if (event && int(event->type()) == ErrorPriorityEvent::eventType())
        m_currentError = ErrorPriorityEvent::errorEntryOf(event);
    return false;
}

int ConfigurationNumberDataModel::getWizardRelevanceLevel()
{
    const QList<INode *> nodes = FunctionUnitMapper::instance()->getActiveNodes();
    for (INode *node : nodes) {
        if (!node)
            continue;
        const HmiTrendingString record = ApplianceState::instance().getHMIDisplayInfo(node);
        // The first active node showing group 2, code 2 makes the level 2; otherwise it is 0. Null
        // nodes are skipped.
        if (isMissingConfigurationNumbers(record.getErrorGroup(), record.getErrorCode()))
            return 2;
    }
    return 0;
}

bool ConfigurationNumberDataModel::acceptsNode(INode *node)
{
    const int deviceType = node->getDeviceTypeHigh();
    // For example, high device type 20 is rejected, 25 is accepted and 26 is rejected.
    return deviceType <= 25 && deviceType != 20;
}

void ConfigurationNumberDataModel::populateModel()
{
    INode *node = selectedNode();
    if (!node)
        return;
    // The flag is cleared first, so a node without datapoint 0x3018 leaves it false and the shown
    // numbers unchanged.
    m_readFailed = false;
    if (auto *number = dynamic_cast<IMetaDataPointNumeric *>(node->getMetaDataPoint(configurationNumber, 0))) {
        bool ok = false;
        const int value = int(number->getValue(&ok, 0));
        m_readFailed = !ok;
        if (ok) {
            // For example, the value 0x0A05 gives CN1 10 and CN2 5.
            setCN2(value & 0xFF);
            setCN1((value >> 8) & 0xFF);
        } else {
            // A failed read answers no real numbers, and those shown before
            // may be another device's: none are shown.
            LOGF(LogLevel::Warning, "Reading the configuration numbers of node %d failed", node->getAddress());
            setCN2(UnknownNumber);
            setCN1(UnknownNumber);
        }
    }
    // Device types 3 or below get the locate description instead of the default one.
    if (node->getDeviceTypeHigh() <= 3)
        setDescription(qtTrId("CN_NUMBERS_LOCATE_BOILER_DESCRIPTION"));
}

bool ConfigurationNumberDataModel::exitAllowed()
{
    // Only the error from the last event counts; until one has been received, exit is allowed.
    if (m_currentError && isMissingConfigurationNumbers(m_currentError->errorGroup(), m_currentError->errorCode())) {
        setNotificationText(2, qtTrId("CN_NUMBERS_CANNOT_EXIT_NOTIFICATION"), NotificationMs);
        return false;
    }
    return true;
}

void ConfigurationNumberDataModel::setConfigurationNumbers(int CN1, int CN2)
{
    // The "setting" notice shows first and is then replaced by the outcome notice below.
    setNotificationText(1, qtTrId("CN_NUMBERS_SETTING_NOTIFICATION"), NotificationMs);
    INode *node = selectedNode();
    // After a failed read the user has not seen what they would overwrite.
    if (!node || m_readFailed) {
        setNotificationText(1, qtTrId("CN_NUMBERS_INCORRECT_NOTIFICATION"), NotificationMs);
        return;
    }
    // Only the low byte of each argument is sent; for example, CN1 258 becomes 2.
    if (node->setConfigurationNumbers(uint8_t(CN1 & 0xFF), uint8_t(CN2 & 0xFF), nullptr))
        setNotificationText(0, qtTrId("CN_NUMBERS_SET_NOTIFICATION"), NotificationMs);
    else
        setNotificationText(1, qtTrId("CN_NUMBERS_INCORRECT_NOTIFICATION"), NotificationMs);
}

void ConfigurationNumberDataModel::setCN1(int CN1)
{
    // Equal values return early, so the change signal fires only on a real change; -1 is treated
    // like any other value here.
    if (CN1 == m_cn1)
        return;
    m_cn1 = CN1;
    emit CN1Changed(m_cn1);
}

void ConfigurationNumberDataModel::setCN2(int CN2)
{
    if (CN2 == m_cn2)
        return;
    m_cn2 = CN2;
    emit CN2Changed(m_cn2);
}
