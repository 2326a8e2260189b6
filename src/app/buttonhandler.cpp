/*
 * Maps raw button and dial input to QML calls, focus-item key events and postings on the HMI event
 * hub. The constructor ties the input flag to the navigation manager's critical-section signals,
 * hooks the QML root's dial-click signal, publishes itself to QML and registers on the hub; the
 * destructor unregisters. m_inputDisabled is shared state: the critical-section slots and the
 * brightness filter write it, and every delivery path reads it. Up and Down presses pass through
 * accumulate before deliver, so rotation is gathered across calls in m_accumulatedRotation.
 */
#include "app/buttonhandler.h"

#include "app/accesshelper.h"
#include "app/connecttobusdatamodel.h"
#include "app/navigationmanager.h"
#include "app/navigationrequest.h"
#include "app/qmlroot.h"
#include "app/qtquick1applicationviewer.h"
#include "app/screen.h"
#include "app/screenmodelfactory.h"
#include "foundation/databasemanager.h"
#include "foundation/displaybrightnessevent.h"
#include "foundation/hmieventaggregator.h"
#include "foundation/logger.h"
#include "foundation/makeunique.h"
#include "system/installationanswers.h"

#include <QJSValue>
#include <QKeyEvent>
#include <QQuickItem>

#include <cmath>

namespace {

const char loadTestPage[] = "LoadTestMenuScreen";

// Each posting gets its own new key-press event with no modifiers, no autorepeat and a count of 1.
QKeyEvent *keyPress(int key)
{
    return new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, QString(), false, 1);
}

// Settings entry 45: "false" while the commissioning wizard runs.
bool wizardCompleted()
{
    // Only the exact string "true" counts as completed; any other stored value keeps the wizard's
    // restrictions in force.
    return DatabaseManager::instance().getValue(DbEntry::WizardCompleted) == QLatin1String("true");
}

} // namespace

ButtonHandler::ButtonHandler(NavigationManager *navigationManager)
    : QObject(nullptr)
    , m_navigationManager(navigationManager)
{
    if (m_navigationManager) {
        connect(m_navigationManager, &NavigationManager::enteredCriticalSection, this,
                &ButtonHandler::disableButtonInput);
        connect(m_navigationManager, &NavigationManager::leftCriticalSection, this,
                &ButtonHandler::enableButtonInput);
    }
    // The viewer singleton is requested before the root object is read; the returned pointer is
    // not used.
    QtQuick1ApplicationViewer::instance();
    QObject *root = QmlRoot::object();
    // The signal is looked up first, so a root without emitDialEvent leaves the dial click
    // unconnected instead of attempting a failing string-based connect.
    if (root && root->metaObject()->indexOfSignal("emitDialEvent(QVariant)") >= 0)
        connect(root, SIGNAL(emitDialEvent(QVariant)), this, SLOT(setDialClicker(QVariant)));
    QmlRoot::setContextProperty(QStringLiteral("ButtonHandler"), QVariant::fromValue<QObject *>(this));
    HMIEventAggregator::addListener(this);
}

ButtonHandler::~ButtonHandler()
{
    HMIEventAggregator::removeListener(this);
}

void ButtonHandler::disableButtonInput()
{
    m_inputDisabled = true;
}

void ButtonHandler::enableButtonInput()
{
    m_inputDisabled = false;
}

bool ButtonHandler::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    if (event->type() == DisplayBrightnessEvent::eventType()) {
        switch (static_cast<DisplayBrightnessEvent *>(event)->getBrightnessState()) {
        case 0:
        case 1: m_inputDisabled = true; break;
        case 3: m_inputDisabled = false; break;
        default: break;
        }
    }
    // Never consumes the event, so it continues to the other listeners.
    return false;
}

int ButtonHandler::accumulate(int direction, double amount)
{
    const double threshold = m_accelerationThreshold;
    // A change of direction drops what was gathered.
    if (m_accumulatedRotation * direction < 0)
        m_accumulatedRotation = 0.0;
    m_accumulatedRotation += direction * amount;
    // A threshold of 0 or less returns 0 for every turn. A total equal to the threshold still
    // makes no step. Example with threshold 15: count 5 gives 10, which is held; another count 5
    // up brings the total to 20, which passes.
    if (threshold <= 0 || std::abs(m_accumulatedRotation) <= threshold)
        return 0;
    double rotation = std::abs(m_accumulatedRotation);
    int steps = 0;
    // Subtracts whole thresholds while the rest stays above one. For example, 40 with threshold 15
    // goes 40 to 25 to 10, giving two steps. At least one step is returned, since the total
    // already exceeds the threshold.
    do {
        rotation -= threshold;
        ++steps;
    } while (rotation > threshold);
    // The remainder is dropped.
    m_accumulatedRotation = 0.0;
    return steps;
}

void ButtonHandler::deliver(int key, const char *rootFunction, const QVariant &argument, bool toFocusItem)
{
    // While input is off, neither the QML root nor the focus item sees the press; only the hub
    // posting below still happens.
    if (!m_inputDisabled) {
        if (rootFunction)
            QmlRoot::call(rootFunction, {argument});
        // The key goes to the viewer's active focus item, when there is one, as a stack event sent
        // synchronously.
        if (toFocusItem && QmlRoot::object()) {
            if (QQuickItem *focus = QtQuick1ApplicationViewer::instance()->activeFocusItem()) {
                QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, QString(), false, 1);
                QCoreApplication::sendEvent(focus, &event);
            }
        }
    }
    // The hub's listeners (standby, access expiry) see every press.
    HMIEventAggregator::postEvent(keyPress(key), 0);
}

void ButtonHandler::handleButtonPressed(int buttonId, int pressType, unsigned int count)
{
    // Only a warning: the press still reaches deliver, which skips the UI part but still posts to
    // the hub.
    if (m_inputDisabled)
        LOGF(LogLevel::Warning, "Button input disabled");

    const double steps = double(count);
    // Faster turning counts for more than linear: count 1 gives 1.2, and count 3 gives 3 + 1.8 =
    // 4.8.
    const double amount = steps + 0.2 * steps * steps;

    switch (buttonId) {
    case Up:
        if (const int clicks = accumulate(+1, amount))
            deliver(Qt::Key_Up, "upClicks", clicks, true);
        break;
    case Down:
        if (const int clicks = accumulate(-1, amount))
            deliver(Qt::Key_Down, "downClicks", clicks, true);
        break;
    case Select:
        // Select bypasses accumulation and passes the press type through.
        deliver(Qt::Key_Return, "buttonSelectPressed", pressType, true);
        break;
    case Back:
        // Going home with a long press is kept from the commissioning wizard.
        if (pressType == LongPress && !wizardCompleted()) {
            // Only the hub posting is made, so the timers see the press while the QML root does
            // not.
            HMIEventAggregator::postEvent(keyPress(Qt::Key_Left), 0);
            break;
        }
        // Back and Menu reach only the root function, not the focus item.
        deliver(Qt::Key_Left, "buttonBackPressed", pressType, false);
        break;
    case Menu:
        deliver(Qt::Key_Delete, "buttonMenuPressed", pressType, false);
        break;
    default:
        break;
    }
}

void ButtonHandler::handleButtonPressed(QVector<int> buttonIDs)
{
    // The installer's shortcuts are kept from the commissioning wizard.
    if (!wizardCompleted() || m_inputDisabled)
        return;
    // Both chords are checked independently, so a set holding Menu, Select and Back triggers both.
    if (buttonIDs.contains(Menu) && buttonIDs.contains(Select))
        AccessHelper::instance().showAccessDialog();
    if (buttonIDs.contains(Menu) && buttonIDs.contains(Back))
        openLoadTestMenu();
}

void ButtonHandler::openLoadTestMenu()
{
    // Nothing opens without a navigation manager, or while isLoadTestActive reports false.
    if (!m_navigationManager || !isLoadTestActive())
        return;
    const Screen *current = m_navigationManager->currentScreen();
    // Comparing the top screen's QML name keeps repeated chords from stacking a second load-test
    // menu.
    if (current && current->qmlName() == QLatin1String(loadTestPage))
        return;
    std::shared_ptr<DataModel> model =
        ScreenModelFactory::instance().createForNode(QStringLiteral("LoadTestDataModel"), nullptr);
    // If the factory cannot make the model, navigation stays unchanged.
    if (!model)
        return;
    m_navigationManager->showScreen(tavrino::make_unique<Screen>(model, QLatin1String(loadTestPage)),
                                    NavigationRequest(NavigationRequest::UserPriority, nullptr));
}

void ButtonHandler::handleButtonVeryLongPressed(int buttonID)
{
    // Unlike a short press, a very long press made while input is off is dropped entirely, with no
    // hub posting.
    if (m_inputDisabled) {
        LOGF(LogLevel::Warning, "Button input disabled");
        return;
    }
    switch (buttonID) {
    case Select:
        QmlRoot::call("buttonVeryLongSelectPressed");
        break;
    case Menu:
        // The way out of the commissioning wizard.
        if (wizardCompleted() || !m_navigationManager)
            break;
        // The flag is stored before the screen is shown, so wizardCompleted already reads true for
        // everything that follows.
        DatabaseManager::instance().setValue(DbEntry::WizardCompleted, QStringLiteral("true"));
        m_navigationManager->showScreen(tavrino::make_unique<Screen>(std::make_shared<ConnectToBusDataModel>(),
                                                                     QStringLiteral("ConnectToBusScreen")),
                                        NavigationRequest(NavigationRequest::UserPriority, nullptr));
        // The static connect call runs only after the connect-to-bus screen has been pushed.
        ConnectToBusDataModel::connectToBus();
        break;
    default:
        break;
    }
}

void ButtonHandler::handleMagEncoderCrashed()
{
    if (m_navigationManager)
        m_navigationManager->setNotificationText(2, qtTrId("ERROR_ROTARY_KNOB_DISCONNECTED"), 5000);
}

void ButtonHandler::setDialClicker(QVariant modelObject)
{
    // QML passes JavaScript objects as QJSValue; converting first lets toMap see the object's
    // keys.
    if (modelObject.userType() == qMetaTypeId<QJSValue>())
        modelObject = modelObject.value<QJSValue>().toVariant();
    // Only the presence of the key matters; its value is ignored.
    if (modelObject.toMap().contains(QStringLiteral("makeClick")))
        emit MakeClick();
}
