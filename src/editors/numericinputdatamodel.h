#pragma once

#include "editors/datapointinputdatamodel.h"

#include <QString>
#include <QStringList>

class IMetaDataPointNumeric;

// The editor of one numeric datapoint: its value between the device's
// minimum and maximum in the device's steps, with its unit. The opener shows
// it on "NumericListScreen", a list of every value, when the range holds at
// most 50 steps (useBarrelScreen false), else on "NumericBarrelScreen", one
// digit barrel per place. The value the user confirms is written at once
// (setSelectedValue) and the page leaves with confirmAndExit; back and menu
// write nothing.
//
// The datapoint is read from the device on entry and on return from a
// screen above, never periodically. The setters change the model only and
// signal a change only.
class NumericInputDataModel : public DatapointInputDataModel
{
    Q_OBJECT
    Q_PROPERTY(QString unit READ unit WRITE setUnit NOTIFY unitChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(double maxValue READ maxValue WRITE setMaxValue NOTIFY maxValueChanged)
    Q_PROPERTY(double minValue READ minValue WRITE setMinValue NOTIFY minValueChanged)
    Q_PROPERTY(int precision READ precision WRITE setPrecision NOTIFY precisionChanged)
    Q_PROPERTY(double increment READ increment WRITE setIncrement NOTIFY incrementChanged)
    Q_PROPERTY(QStringList valueList READ valueList WRITE setValueList NOTIFY valueListChanged)

public:
    // The list holds at most this many values.
    static constexpr int MaximumListSize = 1000;
    // Above this many steps from minimum to maximum the barrels show it.
    static constexpr int MaximumListSteps = 50;

    // The datapoint is not owned; null (a datapoint of another kind) leaves
    // the editor empty.
    NumericInputDataModel(IMetaDataPointNumeric *dataPoint, const QString &title, const QString &description);
    ~NumericInputDataModel() override;

    // Whether the datapoint's range holds more than 50 steps: (maximum −
    // minimum) ÷ step > 50. False for null and for a ratio that is not a
    // number.
    static bool useBarrelScreen(IMetaDataPointNumeric *dataPoint);
    // Decimals shown for a step: 0 from 1 up, 1 from 0.1, … 4 from 0.0001,
    // else 5 (also for 0, a negative step or one that is not a number).
    static int precisionOf(double step);

    // Fills valueList with the texts of min, min + step, … up to max (never
    // above it; min alone when min > max), each with `precision` decimals,
    // at most MaximumListSize of them. Answers the index of the first value
    // within half a shown unit of currentValue, 0 when none is.
    int generateList(double currentValue, double step, int precision, double maxValue, double minValue);

    QString unit() const { return m_unit; }
    double value() const { return m_value; }
    double maxValue() const { return m_maxValue; }
    double minValue() const { return m_minValue; }
    int precision() const { return m_precision; }
    double increment() const { return m_increment; }
    QStringList valueList() const { return m_valueList; }

    // Writes the value to the datapoint at once (a blocking write, whose
    // failure the datapoint logs). Nothing without a numeric datapoint.
    Q_INVOKABLE void setSelectedValue(double value);
    // The list page tells each dial step; nothing follows from it.
    Q_INVOKABLE void indexChanged(int index);

    // Reads unit, limits, step and value from the datapoint; the list page's
    // values too when the range fits a list.
    void onEntry() override;
    // Sets the five numbers to 0 and reads everything anew.
    void onBackReEntry() override;

signals:
    void unitChanged(const QString &unit);
    void valueChanged(double value);
    void maxValueChanged(double maxValue);
    void minValueChanged(double minValue);
    void precisionChanged(int precision);
    void incrementChanged(double increment);
    void valueListChanged(const QStringList &valueList);

public slots:
    void setUnit(const QString &unit);
    void setValue(double value);
    void setMaxValue(double maxValue);
    void setMinValue(double minValue);
    void setPrecision(int precision);
    void setIncrement(double increment);
    void setValueList(const QStringList &valueList);

private:
    IMetaDataPointNumeric *m_numeric;
    QString m_unit;
    double m_value = 0.0;
    double m_maxValue = 0.0;
    double m_minValue = 0.0;
    int m_precision = 0;
    double m_increment = 0.0;
    QStringList m_valueList;
};
