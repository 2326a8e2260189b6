/*
 * Holds a QObject-wrapped enum of pairing steps, numbered 0 to 6 without gaps, whose names Q_ENUM
 * makes available through the meta-object system.
 */
#pragma once

#include <QObject>

// Steps of pairing the unit with an online service.
class PairingOperationType : public QObject
{
    Q_OBJECT

public:
    enum PairingOperationTypeEnum {
        NoActivity = 0,
        NoWifi = 1,
        StartPairing = 2,
        OTPAvailable = 3,
        ApplicationPairingRequested = 4,
        PairingDone = 5,
        CancelPairing = 6,
    };
    Q_ENUM(PairingOperationTypeEnum)

    explicit PairingOperationType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
