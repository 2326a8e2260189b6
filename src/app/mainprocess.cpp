#include "app/mainprocess.h"

#include "app/errorpriorityreader.h"
#include "app/navigationmanager.h"
#include "app/programrestart.h"
#include "app/terminationsignals.h"
#include "app/vx7application.h"
#include "bus/busexecution.h"
#include "bus/busquerysimulation.h"
#include "bus/printversionifrequested.h"
#include "dictionary/abstractlanguageloader.h"
#include "dictionary/objectdictionaryhelper.h"
#include "foundation/databasemanager.h"
#include "foundation/durablefile.h"
#include "foundation/firmwareupdatemanager.h"
#include "foundation/fontloader.h"
#include "foundation/installermode.h"
#include "foundation/jsonsettingsstore.h"
#include "foundation/logger.h"
#include "foundation/profilinghelper.h"
#include "hardware/vx7peripheralcontroller.h"
#include "system/functionunitmapper.h"
#include "system/systemconfigurationhelper.h"

#include <QGuiApplication>
#include <QJsonDocument>
#include <QResource>

#include <exception>
#include <vector>

int qMain(int argc, char **argv, int (*process)(int, char **))
{
    if (printVersionIfRequested(argc, argv))
        return 0;

    // As started: the application takes its own options out of argv.
    std::vector<char *> arguments(argv, argv + argc);
    arguments.push_back(nullptr);
    int rc = -1;
    try {
        rc = process(argc, argv);
    } catch (const std::exception &e) {
        LOGF(LogLevel::Critical, "Exit with exception. '%s'", e.what());
    } catch (...) {
        LOGF(LogLevel::Critical, "Exit with exception");
    }
    // A restart asked for on a desktop: the program runs again.
    ProgramRestart::runRequestedProgram(arguments.data());
    return rc;
}

int mainProcess(int argc, char **argv)
{
    return mainProcess(argc, argv, nullptr);
}

int mainProcess(int argc, char **argv, void (*registerScreens)())
{
    // Ctrl+C and kill end the program as the end of its event loop does, from
    // the start on: one that comes while the program starts is acted on once
    // its event loop runs.
    TerminationSignals termination;
    QObject::connect(&termination, &TerminationSignals::terminationRequested, [](int signalNumber) {
        LOGF(LogLevel::Info, "Ending on signal %d", signalNumber);
        QCoreApplication::exit(0);
    });

    // Blocking waits hold key presses back with an event filter, and the glib
    // event dispatcher never delivers a key press held back that way.
    if (!qEnvironmentVariableIsSet("QT_NO_GLIB"))
        qputenv("QT_NO_GLIB", "1");

    // The font configuration and, for a simulation, its live file are made
    // ready while the application is set up.
    FontLoader::readConfigurationAhead();
    {
        QStringList arguments;
        for (int i = 0; i < argc; ++i)
            arguments << QString::fromLocal8Bit(argv[i]);
        if (busExecutionFromArguments(arguments) == BusExecution::Simulation)
            BusQuerySimulation::startAhead();
    }
    QGuiApplication application(argc, argv);

    // A missing bundle leaves its parts to report what they miss.
    if (!QResource::registerResource(QStringLiteral("compiled_resources/translations.rcc")))
        LOGF(LogLevel::Warning, "Failed to register translations");
    if (!QResource::registerResource(QStringLiteral("compiled_resources/branding.rcc")))
        LOGF(LogLevel::Warning, "Failed to register branding resources (icons, styledata)");
    if (!QResource::registerResource(QStringLiteral("compiled_resources/common-resources.rcc")))
        LOGF(LogLevel::Warning, "Failed to register common resources (fonts, obd translations)");

    // What writes cut short at the last run left of the program's files goes
    // before anything writes them (the live simulation file's, by the
    // simulation's start).
    DurableFile::removeLeftovers(JsonSettingsStore::writtenFiles() + settingsFiles(),
                                 {NavigationManager::screenshotFolder()});

    // Created here, in this order, so that they are destroyed in the reverse
    // order at exit.
    DatabaseManager::instance();
    // The dictionary of the common bundle and its translation into the
    // start-up language are read while the window is set up; the first user
    // of the dictionary waits for them.
    ObjectDictionaryHelper::startLoading(
        AbstractLanguageLoader::getOBDTranslationFilePath(VX7Application::startUpLocale(DatabaseManager::instance())));
    VX7PeripheralController::instance().setErrorPriorityReader(readErrorPriority);
    InstallerMode::instance();
    FunctionUnitMapper::instance();
    FirmwareUpdateManager::instance();
    if (registerScreens)
        registerScreens();
    ProcessLauncher::setLauncher(ProgramRestart::launcher());

    int rc = 0;
    {
        VX7Application vx7Application(&application);
        // Only now: before its loop runs, an end asked of the application
        // would be forgotten.
        termination.deliver();
        rc = vx7Application.exec();
        const ProfilingHelper &profiling = ProfilingHelper::instance();
        if (profiling.isEnabled())
            LOGF(LogLevel::Info, "Profiling report: %s",
                 QJsonDocument(profiling.buildReport()).toJson(QJsonDocument::Compact).constData());
        // The display goes dark before anything is destroyed.
        if (rc == 110)
            vx7Application.shutdownPeripherals();
    }
    return rc;
}
