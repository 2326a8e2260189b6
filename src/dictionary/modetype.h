#pragma once

#include <QObject>

// Modes a zone can be put in from the screens.
class ModeType : public QObject
{
    Q_OBJECT

public:
    enum ModeTypeEnum {
        Scheduling = 0,
        Fireplace = 1,
        Holiday = 2,
        Manual = 3,
        Cooling = 4,
        Eco = 5,
        HotWaterBoost = 6,
        ShortTemperatureChange = 7,
        Antifrost = 8,
    };
    Q_ENUM(ModeTypeEnum)

    explicit ModeType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
