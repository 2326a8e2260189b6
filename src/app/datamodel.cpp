/*
 * Implements the base screen model. The Screen calls set the state and run the matching on* hook;
 * every entry or re-entry sets Active, runs the hook, then arms a one-shot timer whose timeout
 * refreshes the content and re-arms itself while the model stays Active. Exit and finish stop both
 * timers before their hooks run. While the user-attention timer runs it reposts the current
 * attention flag. Setters publish only a changed value, and the row list goes through
 * replaceOwnedRows.
 */
#include "app/datamodel.h"

#include "app/menuitemrepresentation.h"
#include "app/navigationmanager.h"
#include "app/ownedrows.h"
#include "app/qmlroot.h"
#include "datapoints/inode.h"
#include "foundation/blockingwaithelper.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/iconpaths.h"
#include "foundation/userattentionevent.h"

#include "system/functionunit.h"

#include <algorithm>
#include <typeinfo>

namespace {

// Delay in ms of the first refresh after the screen is entered; later refreshes wait
// updateInterval.
const int firstRefreshDelay = 500;
// Period in ms at which the attention flag is reposted while attention is required.
const int userAttentionInterval = 5000;
const int notificationWait = 50;

} // namespace

DataModel::DataModel(const QString &title, const QString &description)
    : QObject(nullptr)
    , m_title(title)
    , m_description(description)
{
    // The navigation manager hands each page its model in a variant.
    static const int registered = qRegisterMetaType<DataModel *>("DataModel*");
    Q_UNUSED(registered)
    // Tests find the timers by these names.
    m_updateTimer.setObjectName(QStringLiteral("updateTimer"));
    m_updateTimer.setSingleShot(true);
    connect(&m_updateTimer, &QTimer::timeout, this, &DataModel::updateBaseModelContent);
    m_userAttentionTimer.setObjectName(QStringLiteral("userAttentionTimer"));
    m_userAttentionTimer.setInterval(userAttentionInterval);
    connect(&m_userAttentionTimer, &QTimer::timeout, this, &DataModel::sendUserAttentionEvent);

    // Every model starts with the information icon; setDescriptionIcon replaces it.
    const QString informationIcon = getIconPath(QStringLiteral("Information"), false, false);
    if (informationIcon != m_descriptionIcon) {
        m_descriptionIcon = informationIcon;
        emit descriptionIconChanged(m_descriptionIcon);
    }
}

DataModel::~DataModel()
{
    stopTimers();
    disconnect(&m_updateTimer, &QTimer::timeout, this, &DataModel::updateBaseModelContent);
    disconnect(&m_userAttentionTimer, &QTimer::timeout, this, &DataModel::sendUserAttentionEvent);
    // The page that showed the rows is gone with the screen.
    const QList<QObject *> rows = m_menuItems;
    // The member is emptied before the rows are freed, so the list never names a freed row while
    // qDeleteAll runs.
    m_menuItems.clear();
    qDeleteAll(rows);
}

void DataModel::screenEntered()
{
    // The state is Active before the hook runs, so a hook that calls restartPeriodicUpdate is
    // honoured; startUpdates comes last so the first refresh is 500 ms after the hook.
    m_state = DataModelState::Active;
    onEntry();
    startUpdates();
}

void DataModel::screenBackReEntered()
{
    m_state = DataModelState::Active;
    onBackReEntry();
    startUpdates();
}

void DataModel::screenConfirmReEntered()
{
    m_state = DataModelState::Active;
    onConfirmReEntry();
    startUpdates();
}

void DataModel::screenExited()
{
    // Timers stop before onExit, so no refresh or attention repost can fire for a covered screen.
    m_state = DataModelState::Exited;
    stopTimers();
    onExit();
}

void DataModel::screenFinished()
{
    m_state = DataModelState::Finished;
    stopTimers();
    onFinish();
}

void DataModel::startUpdates()
{
    // With the default updateInterval of 5000 the content refreshes about 0.5 s after entry, then
    // every 5 s after each refresh ends.
    if (periodicUpdateEnabled)
        m_updateTimer.start(firstRefreshDelay);
}

void DataModel::stopTimers()
{
    m_userAttentionTimer.stop();
    m_updateTimer.stop();
}

void DataModel::stopPeriodicUpdate()
{
    m_updateTimer.stop();
}

void DataModel::restartPeriodicUpdate()
{
    // Does nothing on a covered or removed screen; its next entry restarts the timer anyway.
    if (periodicUpdateEnabled && m_state == DataModelState::Active)
        m_updateTimer.start(updateInterval);
}

bool DataModel::isUnitOfNode(IFunctionUnit *functionUnit, INode *node)
{
    if (!node || !functionUnit)
        return false;
    // Compared by pointer after the cast to IFunctionUnit; null entries in the list never match.
    const QList<FunctionUnit *> units = node->getFunctionUnits(false);
    return std::any_of(units.cbegin(), units.cend(), [functionUnit](FunctionUnit *unit) {
        return unit && static_cast<IFunctionUnit *>(unit) == functionUnit;
    });
}

void DataModel::selectMenuRow(int index)
{
    // An index of -1 or past the end is ignored, as is a row that is not a MenuItemRepresentation.
    if (index < 0 || index >= m_menuItems.size())
        return;
    if (auto *row = qobject_cast<MenuItemRepresentation *>(m_menuItems.at(index)))
        row->onSelected();
}

void DataModel::updateBaseModelContent()
{
    // A timeout that arrives after the state changed does nothing and does not re-arm.
    if (m_state != DataModelState::Active)
        return;
    updateModelContent();
    // Re-armed after updateModelContent returns, so the interval counts from the end of each
    // refresh; clearing periodicUpdateEnabled during a refresh ends the chain.
    if (periodicUpdateEnabled)
        m_updateTimer.start(updateInterval);
}

void DataModel::goBack()
{
    NavigationManager::instance().goBack();
}

void DataModel::goToMenu()
{
    NavigationManager::instance().goToMenu();
}

bool DataModel::confirmNavigationRequest(const NavigationRequest &request)
{
    Q_UNUSED(request)
    return true;
}

void DataModel::onEntry() {}

void DataModel::onBackReEntry() {}

void DataModel::onConfirmReEntry()
{
    onBackReEntry();
}

void DataModel::onExit() {}

void DataModel::onFinish() {}

void DataModel::publishProperties()
{
    QmlRoot::setContextProperty(QStringLiteral("statusBarTitle"), QVariant(m_title));
}

bool DataModel::isRelatedToNode(INode *node)
{
    Q_UNUSED(node)
    return false;
}

bool DataModel::isRelatedToFunctionUnit(IFunctionUnit *functionUnit)
{
    Q_UNUSED(functionUnit)
    return false;
}

int DataModel::getWizardRelevanceLevel()
{
    // 1 lies between WizardStepDone and WizardStepToShow, for models that are not wizard steps.
    return 1;
}

void DataModel::handleSelectPress() {}

void DataModel::handleLongSelectPress() {}

void DataModel::handleVeryLongSelectPress() {}

void DataModel::handleLongBackPress() {}

void DataModel::setNotificationText(int type, const QString &text, int milliseconds)
{
    QmlRoot::call("setNotificationText", {QVariant(type), QVariant(text), QVariant(milliseconds)});
    // Lets the notification be drawn.
    BlockingWaitHelper::waitMs(notificationWait);
}

bool DataModel::isSameAs(const std::shared_ptr<DataModel> &other)
{
    if (!other)
        return false;
    // typeid on the dereferenced objects compares their dynamic types, so two models of one class
    // count as the same whatever they show.
    return typeid(*this) == typeid(*other);
}

void DataModel::updateModelContent() {}

void DataModel::setCurrentIndex(int currentIndex)
{
    // Each setter emits only when the value changes, so a binding is not notified of a repeated
    // value.
    if (currentIndex == m_currentIndex)
        return;
    m_currentIndex = currentIndex;
    emit currentIndexChanged(m_currentIndex);
}

void DataModel::setTitle(const QString &title)
{
    if (title == m_title)
        return;
    m_title = title;
    emit titleChanged(m_title);
}

void DataModel::setDescription(const QString &description)
{
    if (description == m_description)
        return;
    m_description = description;
    emit descriptionChanged(m_description);
}

void DataModel::setDescriptionIcon(const QString &descriptionIcon)
{
    if (descriptionIcon == m_descriptionIcon)
        return;
    m_descriptionIcon = descriptionIcon;
    emit descriptionIconChanged(m_descriptionIcon);
}

void DataModel::setSectionsEnabled(bool sectionsEnabled)
{
    if (sectionsEnabled == m_sectionsEnabled)
        return;
    m_sectionsEnabled = sectionsEnabled;
    emit sectionsEnabledChanged(m_sectionsEnabled);
}

void DataModel::setIndexText(const QString &indexText)
{
    if (indexText == m_indexText)
        return;
    m_indexText = indexText;
    emit indexTextChanged(m_indexText);
}

void DataModel::setMenuItems(const QList<QObject *> &menuItems)
{
    // The emitting lambda is handed over so that the list is published before the rows it drops
    // are deleted.
    replaceOwnedRows(this, m_menuItems, menuItems, [this] { emit menuItemsChanged(m_menuItems); });
}

void DataModel::deleteMenuItems()
{
    setMenuItems(QList<QObject *>());
}

void DataModel::enableUserAttentionRequired()
{
    // Posts the flag at once, then the timer reposts it every 5 s until
    // disableUserAttentionRequired posts false once and stops it.
    m_userAttentionRequired = true;
    HMIEventAggregator::postEvent(new UserAttentionEvent(true), Qt::NormalEventPriority);
    m_userAttentionTimer.start();
}

void DataModel::disableUserAttentionRequired()
{
    m_userAttentionRequired = false;
    HMIEventAggregator::postEvent(new UserAttentionEvent(false), Qt::NormalEventPriority);
    m_userAttentionTimer.stop();
}

void DataModel::sendUserAttentionEvent()
{
    HMIEventAggregator::postEvent(new UserAttentionEvent(m_userAttentionRequired), Qt::NormalEventPriority);
}
