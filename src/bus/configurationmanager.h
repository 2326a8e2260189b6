#pragma once

#include "bus/iconfigurationmanager.h"

#include <QDBusConnection>

#include <memory>

class NlKvoQxFrameworkConfigurationManagerInterface;

// The framework's configuration service "nl.kvo.qx.framework.ConfigurationManager"
// on the session bus. Both operations wait for the service, without retry.
class ConfigurationManager : public IConfigurationManager
{
public:
    ConfigurationManager();
    ~ConfigurationManager() override;

    // Logs a failed call at DEBUG; a text that is not a JSON object gives an
    // empty object without a message.
    QJsonObject GetConfiguration(const QString &pluginName, const QString &path) override;
    bool SetConfiguration(const QString &pluginName, const QString &path, const QJsonObject &data,
                          bool replace) override;

    // The section a configuration text holds: its JSON object; empty for a
    // text that is none.
    static QJsonObject sectionFromText(const QString &text);

private:
    std::unique_ptr<NlKvoQxFrameworkConfigurationManagerInterface> m_service;
    QDBusConnection m_connection;
};
