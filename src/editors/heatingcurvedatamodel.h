#pragma once

#include "app/datamodel.h"

class IFunctionUnit;
class IMetaDataPointNumeric;

// The heating curve of a zone: its slope (0x3416), maximum flow temperature
// (0x3401) and base (0x3414), read from the device on entry with their
// limits; the page edits them on the HeatingCurve graph and writes each one
// on select. A parameter the unit lacks keeps its defaults and is never
// written. No periodic reading.
class HeatingCurveDataModel : public DataModel
{
    Q_OBJECT
    Q_PROPERTY(double slope READ slope WRITE setSlope NOTIFY slopeChanged)
    Q_PROPERTY(double slopeMax READ slopeMax WRITE setSlopeMax NOTIFY slopeMaxChanged)
    Q_PROPERTY(double slopeMin READ slopeMin WRITE setSlopeMin NOTIFY slopeMinChanged)
    Q_PROPERTY(double maxTemp READ maxTemp WRITE setMaxTemp NOTIFY maxTempChanged)
    Q_PROPERTY(double maxTempMax READ maxTempMax WRITE setMaxTempMax NOTIFY maxTempMaxChanged)
    Q_PROPERTY(double maxTempMin READ maxTempMin WRITE setMaxTempMin NOTIFY maxTempMinChanged)
    Q_PROPERTY(double minTemp READ minTemp WRITE setMinTemp NOTIFY minTempChanged)
    Q_PROPERTY(double minTempMax READ minTempMax WRITE setMinTempMax NOTIFY minTempMaxChanged)
    Q_PROPERTY(double minTempMin READ minTempMin WRITE setMinTempMin NOTIFY minTempMinChanged)
public:
    static constexpr uint16_t SlopeIndex = 0x3416;
    static constexpr uint16_t MaxTempIndex = 0x3401;
    static constexpr uint16_t MinTempIndex = 0x3414;

    // Not owned; kept for the model's life.
    explicit HeatingCurveDataModel(IFunctionUnit *functionUnit);
    ~HeatingCurveDataModel() override;

    IFunctionUnit *functionUnit() const { return m_functionUnit; }

    double slope() const { return m_slope; }
    double slopeMax() const { return m_slopeMax; }
    double slopeMin() const { return m_slopeMin; }
    double maxTemp() const { return m_maxTemp; }
    double maxTempMax() const { return m_maxTempMax; }
    double maxTempMin() const { return m_maxTempMin; }
    double minTemp() const { return m_minTemp; }
    double minTempMax() const { return m_minTempMax; }
    double minTempMin() const { return m_minTempMin; }

    // Write one parameter to the device (blocking, result not used; the
    // properties stay as they are). The slope goes in whole tenths, halves
    // away from zero.
    Q_INVOKABLE void setCurrentSlope(double slope);
    Q_INVOKABLE void setCurrentMaxTemp(double maxTemp);
    Q_INVOKABLE void setCurrentMinTemp(double minTemp);

    void onEntry() override;
    bool isRelatedToNode(INode *node) override;
    bool isRelatedToFunctionUnit(IFunctionUnit *functionUnit) override;

public slots:
    void setSlope(double value);
    void setSlopeMax(double value);
    void setSlopeMin(double value);
    void setMaxTemp(double value);
    void setMaxTempMax(double value);
    void setMaxTempMin(double value);
    void setMinTemp(double value);
    void setMinTempMax(double value);
    void setMinTempMin(double value);

signals:
    void slopeChanged(double slope);
    void slopeMaxChanged(double slopeMax);
    void slopeMinChanged(double slopeMin);
    void maxTempChanged(double maxTemp);
    void maxTempMaxChanged(double maxTempMax);
    void maxTempMinChanged(double maxTempMin);
    void minTempChanged(double minTemp);
    void minTempMaxChanged(double minTempMax);
    void minTempMinChanged(double minTempMin);

private:
    // The unit's numeric datapoint at the index (its own sub-index); null
    // when it has none or one of another kind.
    IMetaDataPointNumeric *parameter(uint16_t index) const;
    // Reads value and limits of the datapoint into the three setters; the
    // value rounded to whole numbers when `whole`. False without datapoint.
    bool readParameter(uint16_t index, bool whole, void (HeatingCurveDataModel::*value)(double),
                       void (HeatingCurveDataModel::*maximum)(double), void (HeatingCurveDataModel::*minimum)(double));
    void write(uint16_t index, double value);

    IFunctionUnit *m_functionUnit;
    double m_slope = 1.0;
    double m_slopeMax = 4.0;
    double m_slopeMin = 0.1;
    double m_maxTemp = 80.0;
    double m_maxTempMax = 90.0;
    double m_maxTempMin = 60.0;
    double m_minTemp = 20.0;
    double m_minTempMax = 90.0;
    double m_minTempMin = 15.0;
};
