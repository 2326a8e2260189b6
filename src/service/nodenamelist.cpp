/*
 * Joins the given devices' trimmed display names with ", ", skipping null entries and naming an
 * unnamed device by a numbered name built from its node id.
 */
#include "service/nodenamelist.h"

#include "datapoints/inode.h"

#include <QStringList>

QString nodeNameList(const QList<INode *> &nodes)
{
    QStringList names;
    for (INode *node : nodes) {
        if (!node)
            continue;
        const QString name = node->getDisplayName().trimmed();
        names << (name.isEmpty() ? qtTrId("DEVICE_NUMBERED_NAME").arg(node->getNodeId()) : name);
    }
    return names.join(QStringLiteral(", "));
}
