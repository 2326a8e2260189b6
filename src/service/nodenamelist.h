#pragma once

#include <QList>
#include <QString>

class INode;

// The devices as a notice names them: their display names, ", " apart, in
// the order given; a device without a name is given by its node id
// ("Device 3").
QString nodeNameList(const QList<INode *> &nodes);
