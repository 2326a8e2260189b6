/*
 * The constructor moves the working directory into the simulation files, points the settings store
 * at a temporary folder and registers the three resource bundles. It notes in m_ready whether all
 * of these succeeded. The destructor resets the process-wide services and restores the directory
 * saved first.
 */
#include "sampleprogram.h"

#include "bus/canipmessagehandler.h"
#include "datapoints/canipmanager.h"
#include "foundation/jsonsettingsstore.h"
#include "foundation/localtimeprovider.h"
#include "system/functionunitmapper.h"
#include "system/zonediscovery.h"

#include <QDir>
#include <QLocale>
#include <QResource>
#include <QtGlobal>

SampleProgramEnvironment::SampleProgramEnvironment()
    : m_previousDirectory(QDir::currentPath())
{
    // Later steps still run when this one fails; only m_ready tells.
    bool ready = QDir::setCurrent(m_simulation.directory()) && m_settingsFolder.isValid();
    if (m_settingsFolder.isValid())
        JsonSettingsStore::setApplicationFolderForTesting(m_settingsFolder.path());
    // Every bundle is tried even after a failure, and each one that fails gets its own warning.
    for (const char *bundle : {"translations", "branding", "common-resources"}) {
        const QString path = QStringLiteral(TAVRINO_BUILD_DIR "/compiled_resources/%1.rcc").arg(bundle);
        if (!QResource::registerResource(path)) {
            qWarning("The bundle %s cannot be registered", qUtf8Printable(path));
            ready = false;
        }
    }
    m_ready = ready;
}

SampleProgramEnvironment::~SampleProgramEnvironment()
{
    LocalTimeProvider::resetForTesting();
    FunctionUnitMapper::resetForTesting();
    ZoneDiscovery::resetForTesting();
    CANIPManager::resetForTesting();
    CANIPMessageHandler::resetForTesting();
    QLocale::setDefault(QLocale::c());
    JsonSettingsStore::setApplicationFolderForTesting(QString());
    QDir::setCurrent(m_previousDirectory);
}
