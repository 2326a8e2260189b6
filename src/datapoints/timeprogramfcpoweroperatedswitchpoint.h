#pragma once

#include "datapoints/timeprogramswitchpoint.h"

// A switch point of an electrical program: its slot carries a 16-bit activity
// number (little-endian) and the time byte, and no temperature.
class TimeProgramFcPowerOperatedSwitchPoint : public TimeProgramSwitchPoint
{
    Q_OBJECT
public:
    using TimeProgramSwitchPoint::TimeProgramSwitchPoint;

    QByteArray toByteArray() const override;
    // The activity number also becomes the own value.
    void fromByteArray(const QByteArray &bytes) override;
};
