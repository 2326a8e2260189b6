/*
 * Wraps the zone-kind enum in a QObject for Q_ENUM; values run from Undefined at 0 to TimeProgram
 * at 13 without gaps, so every number from 0 to 13 names a kind.
 */
#pragma once

#include <QObject>

// Kinds of zone.
class ZoneType : public QObject
{
    Q_OBJECT

public:
    enum ZoneTypeEnum {
        Undefined = 0,
        All = 1,
        Bedroom = 2,
        LivingRoom = 3,
        Study = 4,
        Outdoor = 5,
        Kitchen = 6,
        Basement = 7,
        SwimmingPool = 8,
        DHWTank = 9,
        DHWElectricalTank = 10,
        DHWLayeredTank = 11,
        DHWBIC = 12,
        TimeProgram = 13,
    };
    Q_ENUM(ZoneTypeEnum)

    explicit ZoneType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
