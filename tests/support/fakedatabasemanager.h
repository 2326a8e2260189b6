#pragma once

#include "foundation/idatabasemanager.h"

#include <QList>
#include <QMap>
#include <QPair>

// Settings entries held in memory. Every write is recorded in order, also a
// refused one; entries in failWritesOf refuse to be written.
class FakeDatabaseManager : public IDatabaseManager
{
public:
    void resetToDefaults(const QString &) override {}
    bool setValue(DbEntry key, const QString &value) override;
    QString getValue(DbEntry key) override { return values.value(key); }

    QMap<DbEntry, QString> values;
    QList<DbEntry> failWritesOf;
    QList<QPair<DbEntry, QString>> writes;
};
