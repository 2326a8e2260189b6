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

    bool isValid() override;
    KVOstruct *getProgressStruct(bool *ok) override;

    // Field `index` of the structure: a numeric field's raw value times its
    // gain, truncated; an enumeration field's value. Any other field, or one
    // that cannot be read, clears ok and gives -1.
    static int fieldValue(const KVOstruct &value, int index, bool *ok);

private:
    INode *m_node;
    KVOstruct m_value;
};
