#pragma once

#include "datapoints/hmitrendingstring.h"

#include <QList>
#include <QMap>
#include <QObject>

class INode;

// The installation's appliance status as the nodes' status records (0x503F)
// tell it. Queries read the records of all active nodes once after a clear
// and answer from them until the next clear. Records are kept under the
// node's address ((node id & 0x7F) | line id << 7), so that nodes of two
// lines never share one. GUI thread only.
//
// The periodic poll with its auto-filling report comes with the poller's
// own work; this is the record store the visibility rules read.
class ApplianceState : public QObject
{
    Q_OBJECT
public:
    static ApplianceState &instance();
    ~ApplianceState() override;

    // Forgets every record; the next query reads them again.
    void clear();
    // Byte 3 bit 4 of the node's record; a null node, or one without a
    // record, answers from the master node's (node 1 of line 0).
    bool isDHWOpenThermPresent(INode *node);

    // Reads the records of the active nodes in place of those kept.
    void updateHMIDisplayInfo();

private:
    ApplianceState();

    QMap<int, HmiTrendingString> readTrendingStringFromDevices(const QList<INode *> &nodes) const;
    const HmiTrendingString &recordFor(INode *node);

    QMap<int, HmiTrendingString> m_records;
    bool m_dataValid = false;
};
