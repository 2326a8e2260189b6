#pragma once

#include <QString>
#include <QStringList>
#include <QVector>

#include <cstdint>

class IMetaDataPoint;

// The load test of a producer: the modes it offers (off, minimum power,
// maximum power for heating or hot water, cooling), switching to one, and the
// mode the producer reports it is in.
class ILoadTest
{
public:
    virtual ~ILoadTest() = default;

    // The datapoints the load-test screen shows, and those it shows besides.
    virtual QVector<IMetaDataPoint *> getDataPoints() = 0;
    virtual QVector<IMetaDataPoint *> getExtraDataPoints() = 0;
    virtual QStringList availableModes() = 0;
    // False when the producer is not asked (a mode it does not know) or
    // refuses.
    virtual bool setMode(const QString &mode) = 0;
    // The mode of the last status record; 0 before any.
    virtual uint8_t getCurrentMode() = 0;
};
