#include "app/connecttobusdatamodel.h"

#include "app/genericwizardmenudatamodel.h"
#include "app/menudescriptionmanager.h"
#include "app/navigationmanager.h"
#include "app/openscreen.h"
#include "appliance/appliancestate.h"
#include "appliance/rulesengine.h"
#include "foundation/logger.h"

#include <QTimer>

ConnectToBusDataModel::ConnectToBusDataModel()
    : DataModel(QString(), QString())
{
    setTitle(qtTrId("BUS_CONNECT_TITLE"));
    setDescription(qtTrId("BUS_CONNECT_DESCRIPTION"));
}

void ConnectToBusDataModel::connectToBus()
{
    LOGF(LogLevel::Warning, "Connecting to bus");
    NavigationManager &navigation = NavigationManager::instance();
    navigation.leaveCriticalSection();
    MenuDescription *wizard = MenuDescriptionManager::instance().findMenuDescription(QStringLiteral("SystemSettingsWizardMenu"));
    if (!wizard)
        return;
    openScreen(std::make_shared<GenericWizardMenuDataModel>(wizard), QStringLiteral("BackgroundOnlyScreen"));
}

void ConnectToBusDataModel::onEntry()
{
    NavigationManager::instance().enterCriticalSection();
    // Nothing is polled while the installation is being set up.
    ApplianceState::instance().stop();
}

void ConnectToBusDataModel::onConfirmReEntry()
{
    LOGF(LogLevel::Warning, "Connection established, continuing to main menu");
    // The wizard may have changed what the menus show.
    RulesEngine::instance().invalidate();
    // After the navigation that re-entered this screen has returned: the
    // home screen first, then the poller.
    QTimer::singleShot(0, &NavigationManager::instance(), &NavigationManager::goToHome);
    QTimer::singleShot(0, Qt::PreciseTimer, [] { ApplianceState::instance().start(); });
    NavigationManager::instance().leaveCriticalSection();
}
