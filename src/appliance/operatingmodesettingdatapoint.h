#pragma once

#include "appliance/abstractoperatingmodedatapoint.h"

// The operating mode as the selection menu sets it: a chosen mode is written
// as the values of the on input and the cooling-selection input. The modes
// offered follow the cooling availability last read: heating and off without
// it, off, automatic heating and cooling, and cooling with it.
class OperatingModeSettingDatapoint : public AbstractOperatingModeDataPoint
{
    Q_OBJECT
public:
    explicit OperatingModeSettingDatapoint(INode *node);
    ~OperatingModeSettingDatapoint() override;

    QString getName(int kind) const override;
    // The on input's entry; null when the node lacks it.
    const ObdMetaDataPoint *getObdMetaDataPoint() const override;
    int32_t getMinValue() const override;
    int32_t getMaxValue() const override;

protected:
    bool mapValueToInputs(int value) override;
};
