/*
 * Wraps the framework's configuration service behind IConfigurationManager. The constructor builds
 * a D-Bus proxy on the session bus, and each operation makes one asynchronous call through it,
 * then blocks on the pending reply. Settings travel as JSON text: parsed into an object on
 * reading, serialised indented on writing.
 */
#include "bus/configurationmanager.h"

#include "bus/nlkvoqxframeworkconfigurationmanagerinterface.h"
#include "foundation/logger.h"

#include <QJsonDocument>

ConfigurationManager::ConfigurationManager()
    : m_connection(QDBusConnection::sessionBus())
{
    m_service = std::make_unique<NlKvoQxFrameworkConfigurationManagerInterface>(
        QStringLiteral("nl.kvo.qx.framework.ConfigurationManager"),
        QStringLiteral("/nl/kvo/qx/framework/ConfigurationManager"), m_connection, nullptr);
}

ConfigurationManager::~ConfigurationManager() = default;

QJsonObject ConfigurationManager::GetConfiguration(const QString &pluginName, const QString &path)
{
    QDBusPendingReply<QString> reply = m_service->GetConfiguration(pluginName, path);
    // Blocks the calling thread until the reply or a D-Bus error arrives.
    reply.waitForFinished();
    if (reply.isError()) {
        LogStream(LogLevel::Debug) << QStringLiteral("Unable to retrieve settings for plugin %1 on path %2, error: `%3`")
                                          .arg(pluginName, path, reply.error().message());
        return QJsonObject();
    }
    return sectionFromText(reply.value());
}

QJsonObject ConfigurationManager::sectionFromText(const QString &text)
{
    // Text that does not parse gives a null document, and text that parses to an array such as
    // "[1]" gives an array document; object() is empty for both.
    return QJsonDocument::fromJson(text.toUtf8()).object();
}

bool ConfigurationManager::SetConfiguration(const QString &pluginName, const QString &path, const QJsonObject &data,
                                            bool replace)
{
    const QString text = QString::fromUtf8(QJsonDocument(data).toJson(QJsonDocument::Indented));
    QDBusPendingReply<> reply = m_service->SetConfiguration(pluginName, path, text, replace);
    reply.waitForFinished();
    // True on a D-Bus error, false on success, as the interface requires.
    const bool failed = reply.isError();
    return failed;
}
