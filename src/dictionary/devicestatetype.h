#pragma once

#include <QObject>

// Appliance states with the appliance's own numbers, hence the gaps. Keys are
// looked up by name, so their spelling ("CsModelCh", "Devicemode") stays.
class DeviceStateType : public QObject
{
    Q_OBJECT

public:
    enum DeviceStateEnum {
        Standby = 0,
        HeatDemand = 1,
        BurnerStart = 2,
        BurningCh = 3,
        BurningDhw = 4,
        BurnerStop = 5,
        PumpPostRun = 6,
        CoolingActive = 7,
        ControlledStop = 8,
        BlockingMode = 9,
        LockingMode = 10,
        CsModelCh = 11,
        CsModeHCh = 12,
        CsModeHDhw = 13,
        ManualHdChOn = 15,
        BoilerFrostProt = 16,
        DeAir = 17,
        CuCooling = 18,
        ResetInProgress = 19,
        AutoFilling = 20,
        Halted = 21,
        ForcedCalibration = 22,
        FactoryTest = 23,
        Devicemode = 200,
        Unknown = 254,
    };
    Q_ENUM(DeviceStateEnum)

    explicit DeviceStateType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
