#include "app/vx7application.h"

#include "app/languageloader.h"
#include "app/navigationmanager.h"
#include "app/qmlroot.h"
#include "app/qtquick1applicationviewer.h"
#include "app/registerqmlenums.h"
#include "appliance/appliancestate.h"
#include "bus/busquerycaniprouter.h"
#include "bus/busquerychplugin.h"
#include "bus/busqueryhandler.h"
#include "bus/busquerysimulation.h"
#include "datapoints/canipmanager.h"
#include "datapoints/datacollector.h"
#include "datapoints/datapointmanager.h"
#include "dictionary/calculationhelper.h"
#include "foundation/databasemanager.h"
#include "foundation/logger.h"
#include "system/functionunitmapper.h"
#include "system/systemconfigurationchangehandler.h"
#include "system/systemdiscovery.h"
#include "system/zonediscovery.h"

#include <QApplication>
#include <QKeyEvent>
#include <QQmlContext>
#include <QTimer>

VX7Application::VX7Application(QApplication *application)
    : QorApplicationClient(application, QStringLiteral("qrc:/qml/EntryScreen.qml"))
{
    registerQmlEnums();
    setup();
    activate();
}

VX7Application::~VX7Application() = default;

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

bool VX7Application::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    if (event->type() != QEvent::KeyPress)
        return false;

    const KeyboardAction action = keyboardAction(static_cast<QKeyEvent *>(event)->key());
    switch (action.kind) {
    case KeyboardAction::WizardCompleted:
        DatabaseManager::instance().setValue(DbEntry::WizardCompleted, action.value);
        break;
    case KeyboardAction::ButtonPress:
    case KeyboardAction::ButtonCombination:
    case KeyboardAction::VeryLongPress:
    case KeyboardAction::DialEncoderLost:
        // TODO(device threads): hand the action to the thread controller's
        // buttonPressed / buttonVeryLongPressed / MagEncoderChrashed slots, so
        // that a key takes the path of a hardware button.
        break;
    case KeyboardAction::Screenshot:
        NavigationManager::instance().takeScreenshot();
        break;
    case KeyboardAction::None:
        break;
    }
    return false;
}

bool VX7Application::demoRequested(const QStringList &arguments)
{
    return arguments.contains(QStringLiteral("--demo"), Qt::CaseSensitive)
           || arguments.contains(QStringLiteral("-d"), Qt::CaseSensitive);
}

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

void VX7Application::shutdownApplication()
{
    QTimer::singleShot(0, application(), &QCoreApplication::quit);
}

void VX7Application::cleanUp()
{
    // Nothing is held for a restart until the device threads exist.
}

void VX7Application::On_initialize()
{
    LOGF(LogLevel::Warning, "VX7Application onInitialize()");
    QtQuick1ApplicationViewer::instance()->rootContext()->setContextProperty(
        QStringLiteral("applianceState_autoFillingStatus"), QVariant(false));
    // The status bar's auto-filling indicator follows every poll.
    ApplianceState::instance().setStatusPublisher([](int highestState) {
        QmlRoot::setContextProperty(QStringLiteral("applianceState_autoFillingStatus"), QVariant(highestState));
    });
}

void VX7Application::On_active()
{
    if (!application()) {
        LOGF(LogLevel::Critical, "Application not initialised");
        return;
    }

    // The language service reads the stored country and language, with
    // English (United Kingdom) for both when either is not set.
    LanguageLoader &languages = LanguageLoader::instance();
    const QLocale locale = languages.getCurrentLanguage();
    QLocale::setDefault(locale);
    languages.loadLanguage(locale, false);

    IBusQuery *busQuery = createBusQuery(busExecutionFromArguments(QCoreApplication::arguments()), this);
    FunctionUnitMapper *mapper = FunctionUnitMapper::instance();
    mapper->getBusQueryHandler()->setBusQuery(busQuery);
    mapper->updateOwnNodeId();

    // Values shown in other units go back held to the limits the appliance
    // reports.
    CalculationHelper::instance().setPropertiesLookup([](uint16_t index, uint8_t subIndex) {
        return DataPointManager::instance()->getDataPointPropertiesRaw(index, subIndex);
    });
    // Usage statistics; the button and display sources come with the device
    // threads.
    new DataCollector(this, nullptr, nullptr);

    // The first discovery blocks until every node has been read.
    auto *discovery = new SystemDiscovery(mapper->getBusQueryHandler(), integratedDiscovery, this);
    // Every discovered node arrives as an addition, so that the whole model
    // stands before the first screen is shown.
    auto *configurationChanges = new SystemConfigurationChangeHandler(mapper, this);
    connect(discovery, &AbstractSystemDiscovery::systemConfigurationUpdated, configurationChanges,
            &SystemConfigurationChangeHandler::onSystemConfigurationChanged);
    configurationChanges->onSystemConfigurationChanged(discovery->getSystemDiscoveryStructure());

    // Zone lists come through the CANIP manager, which follows the zone this
    // unit works on.
    ZoneDiscovery *zones = ZoneDiscovery::instance();
    CANIPManager::instance()->setZoneDiscovery(zones);
    zones->initialize();
}

void VX7Application::On_shutdown()
{
    LOGF(LogLevel::Critical, "Thread controller not initialised");
}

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
