/*
 * Records each write before checking failWritesOf, so a refused write appears in writes but leaves
 * values unchanged.
 */
#include "fakedatabasemanager.h"

bool FakeDatabaseManager::setValue(DbEntry key, const QString &value)
{
    writes.append({key, value});
    if (failWritesOf.contains(key))
        return false;
    values.insert(key, value);
    return true;
}
