#pragma once

#include <QList>
#include <QObject>

#include <functional>

// The one rule for a list of objects that a data model owns and publishes to
// QML (menu rows, tiles, list entries): replacing the list makes the model
// the parent of the new objects, publishes the new list (`publish` emits the
// list's change signal), and only then lets go of the replaced objects that
// the new list does not hold, with deleteLater: a delegate may still read an
// old row until QML has taken the new list in. Objects named in `kept` (held
// by the model for a later publication) stay as well.
//
// Does nothing and returns false when the new list holds the same objects in
// the same order. An owner's destructor may delete its objects at once: the
// page that showed them is gone by then.
bool replaceOwnedRows(QObject *owner, QList<QObject *> &list, const QList<QObject *> &rows,
                      const std::function<void()> &publish, const QList<QObject *> &kept = QList<QObject *>());
