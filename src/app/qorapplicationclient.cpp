#include "app/qorapplicationclient.h"

#include "app/languageloader.h"
#include "app/qtquick1applicationviewer.h"
#include "bus/canipmessagehandler.h"
#include "dictionary/calculationhelper.h"
#include "foundation/fontloader.h"
#include "foundation/installermode.h"
#include "foundation/logger.h"
#include "hardware/qorwatchdogheartbeater.h"

#include <QGuiApplication>
#include <QQmlContext>

#include <utility>

QorApplicationClient::QorApplicationClient(QGuiApplication *application, const QString &entryScreenPath)
    : QObject(nullptr)
    , m_application(application)
    , m_entryScreenPath(entryScreenPath)
{
}

QorApplicationClient::~QorApplicationClient()
{
    QtQuick1ApplicationViewer::instance()->removeEventFilter(this);
    delete m_fontLoader;
    delete m_heartbeater;
}

void QorApplicationClient::setup()
{
    m_fontLoader = new FontLoader();
    QStringList fontFiles = getFontFiles();
    m_fontLoader->loadFonts(QStringLiteral(":/common/resources/fonts/"), fontFiles);

    QtQuick1ApplicationViewer *view = QtQuick1ApplicationViewer::instance();

    // The QML files read these as global names from their first binding on,
    // so they exist before the entry file is created.
    QQmlContext *context = view->rootContext();
    context->setContextProperty(QStringLiteral("resourcePath"), QStringLiteral("qrc:/resources/"));
    context->setContextProperty(QStringLiteral("installerModeIcon"), QVariant(0));
    context->setContextProperty(QStringLiteral("installerMode"), &InstallerMode::instance());
    // The status bar picks its icon from the level as a plain number. Listeners
    // of accessModeChangedTo still see the old one; this connection, made
    // before any screen exists, runs first among those of accessModeChanged.
    connect(&InstallerMode::instance(), &InstallerMode::accessModeChanged, context, [context] {
        context->setContextProperty(QStringLiteral("installerModeIcon"), InstallerMode::instance().getAccessModeInt());
    });
    context->setContextProperty(QStringLiteral("CalculationHelper"), &CalculationHelper::instance());
    context->setContextProperty(QStringLiteral("LanguageLoader"), &LanguageLoader::instance());
    context->setContextProperty(QStringLiteral("applianceState_errorStatus1"), QVariant(255));
    context->setContextProperty(QStringLiteral("screenTitle"), QString());
    context->setContextProperty(QStringLiteral("dataModel"), QVariant::fromValue<QObject *>(nullptr));
    context->setContextProperty(QStringLiteral("qor"), this);
    context->setContextProperty(QStringLiteral("childLockActive"), QVariant(false));
    context->setContextProperty(QStringLiteral("currentLocalTime"), QString());
    context->setContextProperty(QStringLiteral("applianceState_serviceRequired"), QVariant(false));
    context->setContextProperty(QStringLiteral("statusBarTitle"), QString());
    context->setContextProperty(QStringLiteral("xelbusNodeIds"), QVariant(0));
    context->setContextProperty(QStringLiteral("applianceState_parApDhwEnabled"), QVariant(false));
    context->setContextProperty(QStringLiteral("applianceState_varFlameOn"), QVariant(false));
    context->setContextProperty(QStringLiteral("applianceState_airBleedingActive"), QVariant(false));
    context->setContextProperty(QStringLiteral("applianceState_kvoCodeErrorActive"), QVariant(false));
    // Names that parts created later publish: declared now, so that setting
    // them then only wakes the bindings that read them. A name added to a
    // context that is in use makes the engine re-evaluate every binding that
    // ever missed a name.
    const QVariant nothing = QVariant::fromValue<QObject *>(nullptr);
    for (const auto &later : {std::make_pair("applianceState_autoFillingStatus", QVariant(false)),
                              std::make_pair("navigationManager", nothing), std::make_pair("StatusBarModel", nothing),
                              std::make_pair("ButtonHandler", nothing)}) {
        const QString name = QString::fromLatin1(later.first);
        if (!context->contextProperty(name).isValid())
            context->setContextProperty(name, later.second);
    }

    view->setMainQmlFile(getEntryScreenPath());
    view->installEventFilter(this);
    view->showExpanded();

    m_heartbeater = new QorWatchDogHeartbeater();
    On_initialize();
}

void QorApplicationClient::activate()
{
    On_active();
}

int QorApplicationClient::exec()
{
    return QGuiApplication::exec();
}

void QorApplicationClient::restart()
{
    On_shutdown();
    QCoreApplication::exit(111);
    cleanUp();
}

void QorApplicationClient::cWarn(const QString &warning)
{
    LOGF(LogLevel::Warning, "QML: %s", warning.toUtf8().constData());
}

QByteArray QorApplicationClient::OnProcessEvent(const QString &event, const QByteArray &payload)
{
    CANIPMessageHandler::instance()->ProcessEvent(event, payload);
    return QByteArray();
}

QByteArray QorApplicationClient::OnProcessCANIP(const QString &sender, const QByteArray &handle, int auth,
                                                const QByteArray &payload)
{
    Q_UNUSED(sender)
    Q_UNUSED(handle)
    Q_UNUSED(auth)
    Q_UNUSED(payload)
    return QByteArray();
}

bool QorApplicationClient::eventFilter(QObject *watched, QEvent *event)
{
    Q_UNUSED(watched)
    Q_UNUSED(event)
    return false;
}

QStringList QorApplicationClient::getFontFiles()
{
    return QStringList();
}

QString QorApplicationClient::getEntryScreenPath()
{
    return m_entryScreenPath;
}
