#pragma once

#include <QJsonObject>
#include <QString>

// A plug-in's settings as the framework keeps them: one JSON object per
// plug-in name and section path.
class IConfigurationManager
{
public:
    virtual ~IConfigurationManager() = default;

    // The stored object, or an empty one when there is none or it cannot be
    // had; the empty object is the only sign of failure.
    virtual QJsonObject GetConfiguration(const QString &pluginName, const QString &path) = 0;
    // Stores the object. True means the store FAILED, false that it succeeded.
    virtual bool SetConfiguration(const QString &pluginName, const QString &path, const QJsonObject &data,
                                  bool replace) = 0;
};
