#pragma once

#include "system/iwaterpressureservice.h"

#include <QObject>

class IDatapointPool;
class IMetaDataPointNumeric;

// The water pressure of one node, made while the node initialises. It keeps
// the node's pressure datapoints it finds then: the pressure (0x5016), the
// minimum pressure (0x3006) and the operational pressure (0x304C); each is
// null when the node has none of the numeric kind, and the service then
// answers that question with its fixed fall-back.
class WaterPressureService : public QObject, public IWaterPressureService
{
    Q_OBJECT
public:
    // The pool is not kept; it may be null.
    explicit WaterPressureService(IDatapointPool *pool);
    ~WaterPressureService() override;

    double getCurrentWaterPressure(bool *ok) override;
    double getGaugeMinimumValue() override;
    double getGaugeMaximumValue() override;
    double getCurrentMinimumWaterPressure(bool *ok) override;
    double getOperationalWaterPressure(bool *ok) override;
    double getCurrentMaximumWaterPressure() override;

    static constexpr double GaugeMinimum = 0.0;
    static constexpr double GaugeMaximum = 3.0;
    static constexpr double OperationalPressure = 2.0;
    static constexpr double MaximumPressure = 2.5;

private:
    IMetaDataPointNumeric *m_waterPressure = nullptr;
    IMetaDataPointNumeric *m_minimumWaterPressure = nullptr;
    IMetaDataPointNumeric *m_operationalWaterPressure = nullptr;
};
