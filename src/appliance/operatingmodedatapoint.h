#pragma once

#include "appliance/abstractoperatingmodedatapoint.h"
#include "dictionary/obdmetadatapoint.h"

// The installation's operating mode as the status bar and the main screen show
// it; it cannot be written.
class OperatingModeDataPoint : public AbstractOperatingModeDataPoint
{
    Q_OBJECT
public:
    explicit OperatingModeDataPoint(INode *node);
    ~OperatingModeDataPoint() override;

    QString getName(int kind) const override;
    // The on input's entry, else an empty enumeration entry of its own.
    const ObdMetaDataPoint *getObdMetaDataPoint() const override;

private:
    ObdMetaDataPointEnum m_emptyDescription;
};
