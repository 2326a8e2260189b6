#pragma once

#include "standinservice.h"

#include <QString>

// "nl.kvo.qx.framework.ConfigurationManager", served through
// ConfigurationManagerAdaptor, which calls these slots by name. A section
// that is not there is answered with an error reply; a stored section is
// served as the text it was stored with.
class ConfigurationManagerStandIn : public StandInService
{
    Q_OBJECT
public:
    using StandInService::StandInService;

public slots:
    QString GetConfiguration(const QString &ConfigName, const QString &ConfigPath);
    void ResetConfiguration(const QString &ConfigName);
    void SetConfiguration(const QString &ConfigName, const QString &ConfigPath, const QString &ConfigData,
                          bool Replace);

signals:
    void ConfigurationChanged(const QString &ConfigName, const QString &ConfigPath);
};
