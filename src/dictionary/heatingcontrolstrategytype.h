#pragma once

#include <QObject>

// How the flow temperature is controlled: by room, by outdoor temperature, or
// both.
class HeatingControlStrategyType : public QObject
{
    Q_OBJECT

public:
    enum HeatingControlStrategyTypeEnum {
        AUTO = 0,
        RTC = 1,
        OTC = 2,
        OTC_RTC = 3,
    };
    Q_ENUM(HeatingControlStrategyTypeEnum)

    explicit HeatingControlStrategyType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
