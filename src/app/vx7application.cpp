/*
 * Brings up the VX7 control program on top of the base application client. It registers the QML
 * types first; then, as the client calls its hooks, On_initialize makes the thread controller,
 * On_active builds the rest in a fixed order, and On_shutdown, shutdownPeripherals and cleanUp
 * take the devices down. The steps of these hooks are reported through record() to a recorder set
 * by setStepRecorder and kept for the whole process, so the order taken can be followed from
 * outside. eventFilter turns key presses on a desktop keyboard into the presses, combinations and
 * events the hardware buttons give. The time of day is switched to the appliance's clock when the
 * master node has one.
 */
#include "app/vx7application.h"

#include "app/accesshelper.h"
#include "app/buttonhandler.h"
#include "app/commissioningtimechangehelper.h"
#include "app/domaineventinteractionhandler.h"
#include "app/dstmanager.h"
#include "app/erroreventhandler.h"
#include "app/languageloader.h"
#include "app/navigationmanager.h"
#include "app/qmlroot.h"
#include "app/qtquick1applicationviewer.h"
#include "app/registerqmlenums.h"
#include "app/screenqmltypes.h"
#include "app/timinglog.h"
#include "app/statusbarmodel.h"
#include "appliance/appliancestate.h"
#include "bus/busquerycaniprouter.h"
#include "bus/busquerychplugin.h"
#include "bus/busqueryhandler.h"
#include "bus/busquerysimulation.h"
#include "datapoints/applianceclock.h"
#include "datapoints/canipmanager.h"
#include "datapoints/datacollector.h"
#include "datapoints/datapointmanager.h"
#include "datapoints/imetadatapointenum.h"
#include "datapoints/imetadatapointtimestamp.h"
#include "datapoints/inode.h"
#include "datapoints/rtcsystemtimeprovider.h"
#include "dictionary/calculationhelper.h"
#include "foundation/databasemanager.h"
#include "foundation/jsonsettingsstore.h"
#include "foundation/localtimeprovider.h"
#include "foundation/logger.h"
#include "hardware/buttonthread.h"
#include "hardware/displaybrightnessthread.h"
#include "hardware/qorwatchdogheartbeater.h"
#include "hardware/vx7threadcontroller.h"
#include "system/errorentry.h"
#include "system/functionunitmapper.h"
#include "system/systemconfigurationchangehandler.h"
#include "system/systemdiscovery.h"
#include "system/zonediscovery.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlContext>
#include <QTimer>

#include <memory>
#include <utility>

namespace {

// The appliance's daylight-saving setting.
const uint16_t daylightSavingIndex = 0x3043;
// The appliance's date and time, in standard time.
const uint16_t clockIndex = 0x3042;

// A single recorder shared by every instance; while it is empty, record() does nothing.
VX7Application::StepRecorder &stepRecorder()
{
    static VX7Application::StepRecorder recorder;
    return recorder;
}

// The local-time provider must outlive every reader of the time, so it is
// kept for the whole process rather than by the application.
std::unique_ptr<ILocalTimeProvider> &applianceTimeProvider()
{
    static std::unique_ptr<ILocalTimeProvider> provider;
    return provider;
}

// The clock that provider reads, likewise.
std::unique_ptr<ApplianceClock> &applianceClock()
{
    static std::unique_ptr<ApplianceClock> clock;
    return clock;
}

// The daylight-saving setting at subindex 0 of the node; null for a null node, or when that
// datapoint is not an enumeration.
IMetaDataPointEnum *daylightSavingDatapoint(INode *node)
{
    return node ? dynamic_cast<IMetaDataPointEnum *>(node->getMetaDataPoint(daylightSavingIndex, 0)) : nullptr;
}

// Likewise the clock datapoint, which is null unless it is a timestamp.
IMetaDataPointTimestamp *clockDatapoint(INode *node)
{
    return node ? dynamic_cast<IMetaDataPointTimestamp *>(node->getMetaDataPoint(clockIndex, 0)) : nullptr;
}

} // namespace

void VX7Application::setStepRecorder(StepRecorder recorder)
{
    stepRecorder() = std::move(recorder);
}

void VX7Application::record(Step step)
{
    if (stepRecorder())
        stepRecorder()(step);
}

// m_demo is taken from the command line once, and the QML types are registered before the base
// client's setup() and activate() are called.
VX7Application::VX7Application(QGuiApplication *application)
    : QorApplicationClient(application, QStringLiteral("qrc:/qml/EntryScreen.qml"))
    , m_demo(demoRequested(QCoreApplication::arguments()))
{
    registerQmlTypes();
    setup();
    activate();
}

VX7Application::~VX7Application()
{
    // Deletes the thread controller only if cleanUp has not already done so, so its step is
    // recorded at most once per controller.
    if (m_threadController) {
        delete m_threadController;
        m_threadController = nullptr;
        record(Step::DeleteThreadController);
    }
}

void VX7Application::registerQmlTypes()
{
    registerQmlEnums();
    // The error pages show the entries of the nodes' error states.
    qRegisterMetaType<ErrorEntry *>("ErrorEntry*");
    // The screen layers' own types (painted items, the cascade's producer
    // rows), as their hooks added them.
    ScreenQmlTypes::registerAll();
}

// Maps a desktop key to what the hardware buttons would report, so the program can be driven
// without the device. Example: Page Down gives a short press of button 2 with count 30, and the
// Down arrow gives the same press with count 9; key 1 gives the combination of buttons 5 and 3. A
// key not listed leaves the action as it was constructed.
VX7Application::KeyboardAction VX7Application::keyboardAction(int key)
{
    enum Button { Up = 1, Down = 2, Select = 3, Back = 4, Menu = 5 };
    enum PressType { Short = 1, Long = 3 };

    KeyboardAction action;
    auto press = [&action](int button, int pressType, unsigned int count) {
        action.kind = KeyboardAction::ButtonPress;
        action.button = button;
        action.pressType = pressType;
        action.count = count;
    };
    auto combination = [&action](QVector<int> buttons) {
        action.kind = KeyboardAction::ButtonCombination;
        action.buttons = std::move(buttons);
    };
    auto veryLong = [&action](int button) {
        action.kind = KeyboardAction::VeryLongPress;
        action.button = button;
    };
    auto wizardCompleted = [&action](const char *value) {
        action.kind = KeyboardAction::WizardCompleted;
        action.value = QString::fromLatin1(value);
    };

    switch (key) {
    case Qt::Key_W:
    case Qt::Key_Up: press(Up, Short, 9); break;
    case Qt::Key_S:
    case Qt::Key_Down: press(Down, Short, 9); break;
    case Qt::Key_PageUp: press(Up, Short, 30); break;
    case Qt::Key_PageDown: press(Down, Short, 30); break;
    case Qt::Key_D:
    case Qt::Key_Right: press(Select, Short, 1); break;
    case Qt::Key_A:
    case Qt::Key_Left: press(Back, Short, 1); break;
    case Qt::Key_Delete: press(Menu, Short, 1); break;
    case Qt::Key_Shift: press(Select, Long, 1); break;
    case Qt::Key_Alt: press(Back, Long, 1); break;
    case Qt::Key_0: press(Menu, Long, 1); break;
    case Qt::Key_1: combination({Menu, Select}); break;
    case Qt::Key_2: combination({Menu, Back}); break;
    case Qt::Key_3: veryLong(Select); break;
    case Qt::Key_4: veryLong(Menu); break;
    case Qt::Key_5: veryLong(Back); break;
    case Qt::Key_7: action.kind = KeyboardAction::DialEncoderLost; break;
    case Qt::Key_8: wizardCompleted("false"); break;
    case Qt::Key_9: wizardCompleted("true"); break;
    case Qt::Key_Print: action.kind = KeyboardAction::Screenshot; break;
    default: break;
    }
    return action;
}

// Only a stored value of exactly "false" turns this off; any other value, an empty one included,
// leaves it on.
bool VX7Application::keyboardSetsWizardCompleted()
{
    return JsonSettingsStore().read(QStringLiteral("DeviceConfig"), QStringLiteral("KeyboardSetsWizardCompleted"))
           != QLatin1String("false");
}

// Pointer enter and leave events are swallowed outside demo mode; in demo mode, which shows a
// mockup of the device, they pass.
bool VX7Application::dropsPointerCrossing(QEvent::Type type, bool demo)
{
    return !demo && (type == QEvent::Enter || type == QEvent::Leave);
}

// Returns true only for a dropped crossing event; key presses are acted on and still passed on.
// Button actions need the thread controller and are dropped without it, for instance before
// On_initialize or after cleanUp.
bool VX7Application::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    if (dropsPointerCrossing(event->type(), m_demo))
        return true;
    if (event->type() != QEvent::KeyPress)
        return false;

    const int key = static_cast<QKeyEvent *>(event)->key();
    // Logged before the mapping, so keys that map to nothing are time-stamped too.
    qCDebug(timingLog, "key %d", key);
    const KeyboardAction action = keyboardAction(key);
    VX7ThreadController *buttons = m_threadController;
    switch (action.kind) {
    case KeyboardAction::ButtonPress:
        if (buttons)
            buttons->buttonPressed(action.button, action.pressType, action.count);
        break;
    case KeyboardAction::ButtonCombination:
        if (buttons)
            buttons->buttonPressed(action.buttons);
        break;
    case KeyboardAction::VeryLongPress:
        if (buttons)
            buttons->buttonVeryLongPressed(action.button);
        break;
    case KeyboardAction::DialEncoderLost:
        if (buttons)
            buttons->MagEncoderChrashed();
        break;
    case KeyboardAction::WizardCompleted:
        // The wizard flag is written only when the device settings let the keyboard set it.
        if (keyboardSetsWizardCompleted())
            DatabaseManager::instance().setValue(DbEntry::WizardCompleted, action.value);
        break;
    case KeyboardAction::Screenshot:
        NavigationManager::instance().takeScreenshot();
        break;
    case KeyboardAction::None:
        break;
    }
    return false;
}

// Matches whole arguments case-sensitively, so "--Demo" or "-dx" do not count.
bool VX7Application::demoRequested(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("--demo"), Qt::CaseSensitive)
           || arguments.contains(QStringLiteral("-d"), Qt::CaseSensitive);
}

// Each query is made with the given parent; CanHandlerPlugin, and any value outside the listed
// cases, gets the handler-plugin query.
IBusQuery *VX7Application::createBusQuery(BusExecution execution, QObject *parent)
{
    switch (execution) {
    case BusExecution::Simulation:
        return new BusQuerySimulation(parent);
    case BusExecution::CanIpRouter:
        return new BusQueryCANIPRouter(parent);
    case BusExecution::CanHandlerPlugin:
        break;
    }
    return new BusQueryCHPlugin(parent);
}

// Builds a locale from the stored country and language numbers. When either is empty, both fall
// back to the pair below, so a stored country with an empty language still gives both defaults. A
// stored value that is not a number converts to 0.
QLocale VX7Application::startUpLocale(IDatabaseManager &settings)
{
    QString country = settings.getValue(DbEntry::CountrySelected);
    QString language = settings.getValue(DbEntry::LanguageSelected);
    // Never a stored country with a default language, nor the reverse.
    if (country.isEmpty() || language.isEmpty()) {
        country = QStringLiteral("224");
        language = QStringLiteral("31");
    }
    return QLocale(QLocale::Language(language.toInt()), QLocale::Country(country.toInt()));
}

// Returns false and changes nothing when the master node is null or has no daylight-saving
// datapoint. With a clock datapoint, the time is read from an ApplianceClock, and setting or
// refreshing the clock goes to it. Without one, the provider reads the system clock and the setter
// and refresher are cleared.
bool VX7Application::useApplianceTimeProvider(INode *master, std::function<qint64()> monotonic)
{
    IMetaDataPointEnum *daylightSaving = daylightSavingDatapoint(master);
    if (!daylightSaving)
        return false;
    LocalTimeProvider &time = LocalTimeProvider::instance();
    std::unique_ptr<ApplianceClock> clock;
    std::unique_ptr<RTCSystemTimeProvider> provider;
    if (IMetaDataPointTimestamp *clockValue = clockDatapoint(master)) {
        clock = std::make_unique<ApplianceClock>(clockValue, SystemClock(), std::move(monotonic));
        ApplianceClock *reading = clock.get();
        // The lambdas keep a raw pointer to the clock, which stays valid because the clock is
        // moved into process-wide storage below.
        provider = std::make_unique<RTCSystemTimeProvider>(daylightSaving, [reading] { return reading->now(); });
        time.setProvider(provider.get());
        time.setClockSetter([reading](const QDateTime &standardTime) { return reading->set(standardTime); });
        time.setClockRefresher([reading] { return reading->refresh(); });
    } else {
        // The system clock, which this program does not set.
        provider = std::make_unique<RTCSystemTimeProvider>(daylightSaving);
        time.setProvider(provider.get());
        time.setClockSetter(nullptr);
        time.setClockRefresher(nullptr);
    }
    // The new provider and clock are installed before these assignments destroy the previous ones,
    // so the local time never points at a freed provider.
    applianceTimeProvider() = std::move(provider);
    applianceClock() = std::move(clock);
    return true;
}

void VX7Application::shutdownApplication()
{
    // Quit is queued through a zero timer, so it runs from the event loop after the current call
    // returns.
    QTimer::singleShot(0, application(), &QCoreApplication::quit);
}

// Switches the back light off only while the controller exists; cleanUp deletes it and nulls the
// pointer, so a second call of either does nothing.
void VX7Application::shutdownPeripherals()
{
    if (!m_threadController)
        return;
    m_threadController->turnBackLightOff();
    record(Step::TurnBackLightOff);
}

void VX7Application::cleanUp()
{
    if (!m_threadController)
        return;
    delete m_threadController;
    m_threadController = nullptr;
    record(Step::DeleteThreadController);
}

void VX7Application::On_initialize()
{
    LOGF(LogLevel::Warning, "VX7Application onInitialize()");
    QorWatchDogHeartbeater *beater = heartbeater();
    // The controller, given the watchdog heartbeater, must exist before On_active, which stops at
    // once without it, and before eventFilter can forward key presses.
    m_threadController = new VX7ThreadController(beater);
    // The indicator's property starts false, so the QML has a value before the first poll
    // publishes one.
    QtQuick1ApplicationViewer::instance()->rootContext()->setContextProperty(
        QStringLiteral("applianceState_autoFillingStatus"), QVariant(false));
    // The status bar's auto-filling indicator follows every poll.
    ApplianceState::instance().setStatusPublisher([](int highestState) {
        QmlRoot::setContextProperty(QStringLiteral("applianceState_autoFillingStatus"), QVariant(highestState));
    });
}

void VX7Application::On_active()
{
    // Without a controller nothing else is set up, so no screen is shown.
    if (!m_threadController) {
        LOGF(LogLevel::Critical, "Thread controller not initialised");
        return;
    }
    record(Step::ThreadControllerPresent);
    m_threadController->startThreads();
    record(Step::StartThreads);

    if (!application()) {
        LOGF(LogLevel::Critical, "Application not initialised");
        return;
    }
    record(Step::ApplicationPresent);

    // The locale is made the default before the language is loaded and before the status bar model
    // and the handlers are created.
    const QLocale locale = startUpLocale(DatabaseManager::instance());
    record(Step::ReadLanguageSettings);
    QLocale::setDefault(locale);
    record(Step::SetDefaultLocale);
    LanguageLoader::instance().loadLanguage(locale, false);
    record(Step::LoadLanguage);

    (new StatusBarModel(QtQuick1ApplicationViewer::instance(), FunctionUnitMapper::instance()))->setParent(this);
    record(Step::CreateStatusBarModel);

    m_navigationManager = &NavigationManager::instance();
    record(Step::TakeNavigationManager);

    m_domainEventHandler = new DomainEventInteractionHandler(m_navigationManager, this);
    new ErrorEventHandler(m_navigationManager, this);
    record(Step::CreateEventHandlers);

    // The bus access is chosen from the command line and is owned by this object.
    IBusQuery *busQuery = createBusQuery(busExecutionFromArguments(QCoreApplication::arguments()), this);
    record(Step::ChooseBusAccess);
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    // The bus query reaches the mapper's handler before the own node id is updated, and before
    // discovery is given the same handler.
    mapper->getBusQueryHandler()->setBusQuery(busQuery);
    record(Step::HandBusAccessToRegistry);
    mapper->updateOwnNodeId();
    record(Step::UpdateOwnNodeId);
    // Activity names taken from the dictionary follow a change of language
    // at once, as the screens' own texts do.
    connect(&LanguageLoader::instance(), &LanguageLoader::hasChanged, mapper,
            &FunctionUnitMapper::refreshActivityNames);

    // Values shown in other units go back held to the limits the appliance
    // reports.
    CalculationHelper::instance().setPropertiesLookup([](uint16_t index, uint8_t subIndex) {
        return DataPointManager::instance()->getDataPointPropertiesRaw(index, subIndex);
    });
    // Usage statistics: minutes with a button press and the time the screen
    // is on, from the device threads started above.
    new DataCollector(this, m_threadController->buttonThread(), m_threadController->displayBrightnessThread());

    // The first discovery blocks until every node has been read.
    auto *discovery = new SystemDiscovery(mapper->getBusQueryHandler(), integratedDiscovery, this);
    record(Step::DiscoverSystem);
    // Every discovered node arrives as an addition, so that the whole model
    // stands before the first screen is shown.
    auto *configurationChanges = new SystemConfigurationChangeHandler(mapper, this);
    record(Step::CreateConfigurationChangeHandler);
    connect(discovery, &AbstractSystemDiscovery::systemConfigurationUpdated, configurationChanges,
            &SystemConfigurationChangeHandler::onSystemConfigurationChanged);
    record(Step::ConnectConfigurationChangeHandler);
    // The first structure is where the installation starts: its additions
    // send nobody back to the connect-to-bus screen.
    m_domainEventHandler->takeStartingPoint([configurationChanges, discovery] {
        configurationChanges->onSystemConfigurationChanged(discovery->getSystemDiscoveryStructure());
    });
    record(Step::HandFirstStructure);

    // Zone lists come through the CANIP manager, which follows the zone this
    // unit works on.
    ZoneDiscovery *zones = ZoneDiscovery::instance();
    // The manager is given the zone discovery before that discovery is initialized.
    CANIPManager::instance()->setZoneDiscovery(zones);
    zones->initialize();

    INode *master = mapper->getMasterNode(0);
    // The result is not checked: with a null master or no daylight-saving datapoint, the
    // local-time provider stays as it was.
    useApplianceTimeProvider(master);
    record(Step::ChooseLocalTimeProvider);

    // The daylight-saving setting of this unit follows the master appliance's.
    IMetaDataPointEnum *masterDaylightSaving = daylightSavingDatapoint(master);
    IMetaDataPointEnum *ownDaylightSaving = daylightSavingDatapoint(mapper->getOwnNode());
    // The daylight-saving task starts only when both nodes have the datapoint; otherwise its step
    // is not recorded.
    if (masterDaylightSaving && ownDaylightSaving) {
        DSTManager &dst = DSTManager::instance();
        dst.setDatapoints(masterDaylightSaving, ownDaylightSaving);
        dst.setDatabase(&DatabaseManager::instance());
        dst.start();
        record(Step::StartDaylightSavingTask);
    }
    (new CommissioningTimeChangeHelper())->setParent(this);
    record(Step::CreateTimeChangeHelper);

    // Called only to have the singleton in place at this point in the order.
    AccessHelper::instance();
    record(Step::CreateAccessHelper);

    m_buttonHandler = new ButtonHandler(m_navigationManager);
    record(Step::CreateButtonHandler);
    using Press = void (VX7ThreadController::*)(int, int, unsigned int);
    using Combination = void (VX7ThreadController::*)(QVector<int>);
    connect(m_threadController, static_cast<Press>(&VX7ThreadController::handleButtonPressed), m_buttonHandler,
            qOverload<int, int, unsigned int>(&ButtonHandler::handleButtonPressed));
    connect(m_threadController, static_cast<Combination>(&VX7ThreadController::handleButtonPressed), m_buttonHandler,
            qOverload<QVector<int>>(&ButtonHandler::handleButtonPressed));
    connect(m_threadController, &VX7ThreadController::handleButtonVeryLongPressed, m_buttonHandler,
            &ButtonHandler::handleButtonVeryLongPressed);
    connect(m_threadController, &VX7ThreadController::handleMagEncoderChrashed, m_buttonHandler,
            &ButtonHandler::handleMagEncoderCrashed);
    // The handler asks back for a dial click through MakeClick, which goes to the controller.
    connect(m_buttonHandler, &ButtonHandler::MakeClick, m_threadController, &VX7ThreadController::dialClick);
    record(Step::ConnectButtons);

    // The connect-to-bus screen is requested first, and the back light is turned on last, once
    // everything above is in place.
    m_navigationManager->showConnectToBusScreen();
    record(Step::ShowConnectToBusScreen);
    // The pages a start usually goes on to are read while the first one is
    // drawn.
    QtQuick1ApplicationViewer::instance()->readAhead(
        {QStringLiteral("qrc:/qml/MainScreen.qml"), QStringLiteral("qrc:/qml/ErrorPopup.qml")});

    m_threadController->turnBackLightOn();
    record(Step::TurnBackLightOn);
}

void VX7Application::On_shutdown()
{
    // A missing controller skips both steps; otherwise the back light goes off before the threads
    // are stopped.
    if (!m_threadController) {
        LOGF(LogLevel::Critical, "Thread controller not initialised");
        return;
    }
    m_threadController->turnBackLightOff();
    record(Step::TurnBackLightOff);
    m_threadController->stopThreads();
    record(Step::StopThreads);
}

// Chooses the demo entry screen, a graphical mockup of the device, when --demo or -d is given, and
// the plain viewport otherwise.
QString VX7Application::getEntryScreenPath()
{
    if (demoRequested(QCoreApplication::arguments())) {
        LOGF(LogLevel::Warning,
             "Application started in demo mode using '--demo' as command line argument - using graphical mockup "
             "of physical VX7.");
        return QStringLiteral("qrc:/qml/EntryScreenDemoTool.qml");
    }
    LOGF(LogLevel::Warning,
         "Application starting in target mode, only showing screen viewport. Run application with '--demo' command "
         "line argument to enable graphical mockup of physical VX7");
    return QStringLiteral("qrc:/qml/EntryScreen.qml");
}
