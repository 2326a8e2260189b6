/*
 * Asks the user to confirm the gas type held in an enum scratch pad, then commits it to the
 * appliance. The confirm callback runs confirmed(), which commits and then calls the refresh. The
 * refresh exits the step through the navigation manager once relevance drops to 0 and the hub's
 * current error is not the gas type one. onEntry checks the buffered value and writes the
 * description from it each time the screen opens.
 */
#include "service/confirmgastypedatamodel.h"

#include "app/navigationmanager.h"
#include "app/screentitle.h"
#include "appliance/errorpriorityevent.h"
#include "datapoints/imetadatapoint.h"
#include "datapoints/imetadatapointenumscratchpad.h"
#include "dictionary/objectdictionaryhelper.h"
#include "foundation/logger.h"
#include "system/errorentry.h"

#include <QTimer>

namespace {

constexpr int NoGasType = 0;
// The appliance's error while it takes over a new gas type.
constexpr int GasTypeErrorGroup = 0x14;
constexpr int GasTypeErrorCode = 0x28;

// Gives an empty title without a datapoint; otherwise it combines the owner name with the
// datapoint's short name from the object dictionary.
QString titleOf(IMetaDataPoint *dataPoint)
{
    if (!dataPoint)
        return QString();
    return unitScreenTitle(dataPoint->getOwnerName(),
                           ObjectDictionaryHelper::getInstance()->getDataPointName(
                               dataPoint->getIndex(), dataPoint->getSubIndex(), IMetaDataPoint::ShortName));
}

bool isGasTypeErrorCurrent()
{
    // A null entry means no error is current, so nothing holds the step back.
    const ErrorEntry *entry = ErrorPriorityEvent::currentErrorEntry();
    return entry && entry->errorGroup() == GasTypeErrorGroup && entry->errorCode() == GasTypeErrorCode;
}

} // namespace

// The title is read from scratchPad before it is moved into m_dataPoint, since the base is built
// first. The cast yields null for a datapoint that is no enum scratch pad, and every method then
// returns early.
ConfirmGasTypeDataModel::ConfirmGasTypeDataModel(std::shared_ptr<IMetaDataPoint> scratchPad)
    : CallbackConfirmDataModel([this] { confirmed(); }, titleOf(scratchPad.get()), QString())
    , m_dataPoint(std::move(scratchPad))
    , m_scratchPad(dynamic_cast<IMetaDataPointEnumScratchPad *>(m_dataPoint.get()))
{}

ConfirmGasTypeDataModel::~ConfirmGasTypeDataModel() = default;

void ConfirmGasTypeDataModel::onEntry()
{
    CallbackConfirmDataModel::onEntry();
    if (!m_scratchPad)
        return;
    bool ok = false;
    // A failed read leaves ok false, so the default 0 is not taken for a refused choice.
    const int value = m_scratchPad->getValue(&ok, 0);
    if (ok && value == NoGasType) {
        NavigationManager::instance().setNotificationText(
            ErrorNotification, qtTrId("GAS_TYPE_INVALID_SELECTION_NOTIFICATION"), NotificationMs);
        // Going back is queued through a zero timer rather than done inside onEntry, so the entry
        // runs to its end first.
        QTimer::singleShot(0, this, [] { NavigationManager::instance().goBack(); });
    }
    setDescription(qtTrId("GAS_TYPE_SELECTION_CONFIRMATION_DESCRIPTION")
                       .arg(QStringLiteral("<br><strong>") + m_scratchPad->getDescriptionOfValue(value)
                            + QStringLiteral("</strong>")));
}

int ConfirmGasTypeDataModel::getWizardRelevanceLevel()
{
    return m_scratchPad && m_scratchPad->hasPendingChanges() ? WizardStepToShow : 0;
}

void ConfirmGasTypeDataModel::updateModelContent()
{
    CallbackConfirmDataModel::updateModelContent();
    // Relevance 2 means a choice still waits, so the step stays.
    if (getWizardRelevanceLevel() != 0 || isGasTypeErrorCurrent())
        return;
    NavigationManager::instance().confirmAndExit();
}

void ConfirmGasTypeDataModel::clearPage() {}

void ConfirmGasTypeDataModel::confirmed()
{
    if (!m_scratchPad)
        return;
    const bool pending = m_scratchPad->hasPendingChanges();
    bool ok = false;
    // The chosen value is read before the commit so it can be put back if the commit fails.
    const uint8_t chosen = m_scratchPad->getValue(&ok, 0);
    if (!m_scratchPad->commit()) {
        // The choice stays, to be confirmed again or dropped by going back.
        if (pending)
            m_scratchPad->setValue(chosen);
        LOGF(LogLevel::Error, "Gas type %d not written to the appliance", int(chosen));
        NavigationManager::instance().setNotificationText(
            ErrorNotification, qtTrId("GAS_TYPE_SELECTION_SAVE_FAILED_NOTIFICATION"), NotificationMs);
        return;
    }
    NavigationManager::instance().setNotificationText(
        InformationNotification, qtTrId("GAS_TYPE_SELECTION_SAVE_NOTIFICATION"), NotificationMs);
    // After a successful commit nothing is pending, so this refresh leaves the step unless the gas
    // type error is current.
    updateModelContent();
}
