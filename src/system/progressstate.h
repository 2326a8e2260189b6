#pragma once

#include "datapoints/kvostruct.h"
#include "system/iprogressstate.h"

#include <QObject>

class INode;

// The progress structure of one node (datapoint 0x507B): field 0 the time
// unit (10 seconds, 20 minutes, 30 hours), field 1 the total time, field 2
// the remaining time. The node keeps one only when the structure is valid
// while it initialises.
class ProgressState : public QObject, public IProgressState
{
    Q_OBJECT
public:
    // Not owned.
    explicit ProgressState(INode *node);
    ~ProgressState() override;

    int getTotalTime(bool *ok) override;
    int getRemainingTime(bool *ok) override;
    int getProgressPercentage(bool *ok) override;
    bool isValid() override;
    KVOstruct *getProgressStruct(bool *ok) override;

    // A time in the structure's unit in seconds: 10 seconds, 20 minutes,
    // 30 hours; any other unit clears ok and leaves the time as it is.
    static int toSeconds(int time, int unit, bool *ok);
    // The fields of a structure as fieldValue reads them.
    static int getUnit(const KVOstruct &value, bool *ok);
    static int getTotal(const KVOstruct &value, bool *ok);
    static int getRemaining(const KVOstruct &value, bool *ok);

    // Field `index` of the structure: a numeric field's raw value times its
    // gain, truncated; an enumeration field's value. Any other field, or one
    // that cannot be read, clears ok and gives -1.
    static int fieldValue(const KVOstruct &value, int index, bool *ok);

private:
    // Field 1 (total) or 2 (remaining) in seconds; -1 when unreadable.
    int timeInSeconds(int field, bool *ok);

    INode *m_node;
    KVOstruct m_value;
};
