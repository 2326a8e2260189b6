#pragma once

#include <QMetaType>

// What happened to a node or function unit of the installation.
enum class ConfigurationChangeType : int {
    Added = 0, // created, or a lost node came back
    Deactivated = 1,
    Updated = 2, // datapoint configuration or function groups rebuilt
};

Q_DECLARE_METATYPE(ConfigurationChangeType)
