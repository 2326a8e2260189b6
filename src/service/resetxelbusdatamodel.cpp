/*
 * Confirmation screen model for the system bus auto-detection. When the user confirms, it sends
 * one command to the given node and reports through a notification whether the node accepted it.
 */
#include "service/resetxelbusdatamodel.h"

#include "datapoints/inode.h"

namespace {

const uint8_t autoDetectCommand = 0x44;
const uint8_t autoDetectSubCommand = 0x52;

} // namespace

ResetXelbusDataModel::ResetXelbusDataModel(INode *node)
    : m_node(node)
{
    setTitle(qtTrId("SYSTEM_BUS_RESET_AUTODETECT_TITLE"));
    setDescription(qtTrId("SYSTEM_BUS_AUTO_DETECT_DESCRIPTION"));
    publishProperties();
}

ResetXelbusDataModel::~ResetXelbusDataModel() = default;

void ResetXelbusDataModel::onConfirmed()
{
    // A null node gets the same failure notice as a rejected command. The command goes out with no
    // reply callback, so only its acceptance is reported.
    if (m_node && m_node->sendCommand(autoDetectCommand, autoDetectSubCommand, nullptr))
        setNotificationText(0, qtTrId("AUTO_DETECT_PERFORMED_NOTIFICATION"), NotificationMs);
    else
        setNotificationText(0, qtTrId("AUTO_DETECT_COULD_NOT_BE_EXECUTED_NOTIFICATION"), NotificationMs);
}
