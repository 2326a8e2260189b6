#pragma once

#include <QObject>

// Operating mode of the appliance as a whole.
class ApplianceOperatingModeType : public QObject
{
    Q_OBJECT

public:
    enum ApplianceOperatingModeEnum {
        Unknown = -1,
        Off = 0,
        Heating = 1,
        Cooling = 2,
        Auto = 3,
    };
    Q_ENUM(ApplianceOperatingModeEnum)

    explicit ApplianceOperatingModeType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
