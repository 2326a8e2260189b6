#pragma once

#include <QVector>

class IMetaDataPointString;

// Serves the installation's six activity names of each kind (heating and
// cooling) as text datapoints, activity 0 first; an empty list while the
// installation has none.
class IActivityNameProvider
{
public:
    virtual ~IActivityNameProvider() = default;

    virtual QVector<IMetaDataPointString *> getHeatingActivityNameDataPoints() = 0;
    virtual QVector<IMetaDataPointString *> getCoolingActivityNameDataPoints() = 0;
};
