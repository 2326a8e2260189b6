#pragma once

#include "system/ideairobject.h"

#include <QObject>

class FunctionUnit;
struct HmiTrendingString;

// Deaeration of one producer unit: availability from its datapoint 0x2223,
// the running state from its node's status record, and the start and stop
// commands sent through its node.
class DeairObject : public QObject, public IDeairObject
{
    Q_OBJECT
public:
    // Not owned.
    explicit DeairObject(FunctionUnit *functionUnit);

    bool isDeairationActive() override;
    bool isDeairationAvailable() override;
    bool isStatusByte0Bit5Set() override;
    IProgressState *getDeairationProgress() override;
    bool startDeairation() override;
    bool stopDeairation() override;

private:
    // False when the unit, its node or the node's monitor is missing.
    bool statusRecord(HmiTrendingString *record) const;

    FunctionUnit *m_functionUnit;
};
