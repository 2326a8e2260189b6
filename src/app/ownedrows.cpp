/*
 * Swaps the list, makes the owner the parent of the new rows, publishes, and only then schedules
 * the old rows that nothing still holds for deletion.
 */
#include "app/ownedrows.h"

#include <QSet>

bool replaceOwnedRows(QObject *owner, QList<QObject *> &list, const QList<QObject *> &rows,
                      const std::function<void()> &publish, const QList<QObject *> &kept)
{
    if (rows == list)
        return false;
    const QList<QObject *> replaced = list;
    list = rows;
    for (QObject *row : rows) {
        if (row)
            row->setParent(owner);
    }
    if (publish)
        publish();

    // Built after publish from the stored list; a replaced row that is in the new list or in kept
    // is never scheduled.
    QSet<QObject *> stays(list.cbegin(), list.cend());
    stays.unite(QSet<QObject *>(kept.cbegin(), kept.cend()));
    for (QObject *row : replaced) {
        if (row && !stays.contains(row)) {
            // Listed twice, it still goes once.
            stays.insert(row);
            row->deleteLater();
        }
    }
    return true;
}
