#include "app/shorttempchangedatamodel.h"

#include "datapoints/ifunctionunit.h"
#include "datapoints/imetadatapointtimestamp.h"
#include "foundation/kvodate.h"
#include "foundation/localtimeprovider.h"

ShortTempChangeDataModel::ShortTempChangeDataModel(IFunctionUnit *functionUnit)
    : DataModel(QString(), QString())
    , m_functionUnit(functionUnit)
{
    setDescription(qtTrId("DHW_BOOST_SET_TIME_DESCRIPTION"));
}

ShortTempChangeDataModel::~ShortTempChangeDataModel() = default;

QString ShortTempChangeDataModel::remainingTimeText(IFunctionUnit *functionUnit, int timestampDatapointId)
{
    const QString notSet = qtTrId("TEMP_OVERWRITE_NOT_SET");
    auto *timestamp = functionUnit ? dynamic_cast<IMetaDataPointTimestamp *>(
                                         functionUnit->getMetaDataPoint(uint16_t(timestampDatapointId), -1))
                                   : nullptr;
    if (!timestamp)
        return notSet;
    bool ok = false;
    const KVODate end = timestamp->getValue(&ok, 0);
    if (!ok || end.isNull())
        return notSet;
    const KVODate now(LocalTimeProvider::instance().currentDateTime());
    if (!(end > now))
        return notSet;
    return now.durationTo(end) + QLatin1Char(' ') + qtTrId("TEMP_OVERWRITE_REMAINING");
}

void ShortTempChangeDataModel::setEndTimestampDatapoint(int datapointId)
{
    m_endTimestampId = datapointId;
    m_endTimestamp =
        m_functionUnit
            ? dynamic_cast<IMetaDataPointTimestamp *>(m_functionUnit->getMetaDataPoint(uint16_t(datapointId), -1))
            : nullptr;
}

QString ShortTempChangeDataModel::unitTitle(const char *titleId) const
{
    const QString unitName = m_functionUnit ? m_functionUnit->getName() : QString();
    return unitName + QStringLiteral(": ") + qtTrId(titleId);
}
