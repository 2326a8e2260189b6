/*
 * Wraps the enum of display units in a QObject so Q_ENUM can publish its names.
 */
#pragma once

#include <QObject>

// Physical units a value can be shown in.
class UnitType : public QObject
{
    Q_OBJECT

public:
    enum UnitTypeEnum {
        Temperature = 0,
        Pressure = 1,
        Switch = 2,
        Rotation = 3,
        Seconds = 4,
        Days = 5,
        Hours = 6,
        // UnitCount is a unit like the others at 7, not the number of values; None is last at 11.
        UnitCount = 7,
        Current = 8,
        Energy = 9,
        Flow = 10,
        None = 11,
    };
    Q_ENUM(UnitTypeEnum)

    explicit UnitType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
