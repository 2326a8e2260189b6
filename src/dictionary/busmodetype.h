/*
 * Publishes the zone modes with the bus's numbers as a Q_ENUM, so their names are readable at run
 * time; Unknown is 4.
 */
#pragma once

#include <QObject>

// Zone mode as the bus encodes it.
class BusModeType : public QObject
{
    Q_OBJECT

public:
    enum BusModeTypeEnum {
        Scheduling = 0,
        Manual = 1,
        Antifrost = 2,
        ShortTemperatureChange = 3,
        Unknown = 4,
    };
    Q_ENUM(BusModeTypeEnum)

    explicit BusModeType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
