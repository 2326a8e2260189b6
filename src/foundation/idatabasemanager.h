#pragma once

#include "foundation/dbentries.h"

#include <QString>

// The numbered settings entries, each a text; the empty text means not set.
class IDatabaseManager
{
public:
    virtual ~IDatabaseManager() = default;

    virtual void resetToDefaults(const QString &what) = 0;
    // False when the value could not be stored.
    virtual bool setValue(DbEntry key, const QString &value) = 0;
    virtual QString getValue(DbEntry key) = 0;
};
