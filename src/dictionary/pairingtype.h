/*
 * Holds a QObject-wrapped enum of pairing targets whose names Q_ENUM publishes.
 */
#pragma once

#include <QObject>

// Pairing targets, two entries (RU, MA) per target.
class PairingType : public QObject
{
    Q_OBJECT

public:
    // Target n takes 2n with the RU suffix and 2n + 1 with MA, so value / 2 gives the target and
    // value % 2 the suffix.
    enum PairingTypeEnum {
        PairingAppRU = 0,
        PairingAppMA = 1,
        PairingAdvRU = 2,
        PairingAdvMA = 3,
        PairingIFTTTRU = 4,
        PairingIFTTTMA = 5,
        PairingCoqonRU = 6,
        PairingCoqonMA = 7,
        PairingGasNatRU = 8,
        PairingGasNatMA = 9,
        PairingAlexaRU = 10,
        PairingAlexaMA = 11,
        PairingGoogleRU = 12,
        PairingGoogleMA = 13,
        PairingRexelRU = 14,
        PairingRexelMA = 15,
    };
    Q_ENUM(PairingTypeEnum)

    explicit PairingType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
