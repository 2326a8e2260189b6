#pragma once

#include "datapoints/itimeprogramswitchpoint.h"

#include <QList>
#include <QObject>
#include <QStringList>

#include <cstdint>

// A switch point of a temperature program (zone heating and cooling, hot
// water, buffer tank). Its slot is the little-endian word
// activity << 12 | temperature tenths, then the time in 10-minute steps since
// midnight. The activity names and set points are the owning time program's
// lists, shared by all its switch points and read afresh at every call.
class TimeProgramSwitchPoint : public QObject, public ITimeProgramSwitchPoint
{
    Q_OBJECT
    Q_INTERFACES(ITimeProgramSwitchPoint)
    Q_PROPERTY(int hour READ hour WRITE setHour NOTIFY hourChanged)
    Q_PROPERTY(int minute READ minute WRITE setMinute NOTIFY minuteChanged)
    Q_PROPERTY(int activityNumber READ activityNumber WRITE setActivityNumber NOTIFY activityNumberChanged)
    Q_PROPERTY(QString activityName READ activityName NOTIFY activityNameChanged)
    Q_PROPERTY(double value READ value WRITE setValue NOTIFY valueChanged)
    Q_PROPERTY(QString valueString READ valueString NOTIFY valueStringChanged)
    Q_PROPERTY(QString switchTimeString READ switchTimeString NOTIFY switchTimeStringChanged)
    Q_PROPERTY(QDateTime switchTime READ switchTime NOTIFY switchTimeChanged)
    Q_PROPERTY(bool userEditable READ userEditable NOTIFY userEditableChanged)
public:
    // The activity whose temperature each switch point carries itself.
    static constexpr int kUserActivity = 5;

    // A new switch point is 06:00, activity 0, own value 20.0. day: 0 Monday
    // .. 6 Sunday. The lists are not owned and must outlive the switch point.
    TimeProgramSwitchPoint(uint8_t day, const QStringList *activityNames, const QList<double> *activitySetPoints);

    QByteArray toByteArray() const override;
    void fromByteArray(const QByteArray &bytes) override;

    int hour() const override { return m_hour; }
    int minute() const override { return m_minute; }
    int activityNumber() const override { return m_activityNumber; }
    double value() const override;
    QString valueString() const override;
    QString activityName() const override;
    bool userEditable() const override { return m_activityNumber == kUserActivity; }
    QString switchTimeString() const override;
    QDateTime switchTime() const override;

public slots:
    // Any value is taken; an unchanged one emits nothing.
    void setHour(int hour) override;
    void setMinute(int minute) override;
    void setActivityNumber(int activityNumber) override;
    void setValue(double value) override;

signals:
    void hourChanged(int hour) override;
    void minuteChanged(int minute) override;
    void activityNumberChanged(int activityNumber) override;
    void activityNameChanged(const QString &activityName) override;
    void valueChanged(double value) override;
    void valueStringChanged(const QString &valueString) override;
    void userEditableChanged(bool userEditable) override;
    void switchTimeStringChanged(const QString &switchTimeString) override;
    void switchTimeChanged(const QDateTime &switchTime) override;

protected:
    // The time byte of a slot: 10-minute steps since midnight, cut down.
    uint8_t timeByte() const;
    // Hour and minute from a slot's time byte.
    void setTimeByte(uint8_t byte);

private:
    const QStringList *m_activityNames;
    const QList<double> *m_activitySetPoints;
    int m_hour = 6;
    int m_minute = 0;
    int m_activityNumber = 0;
    double m_value = 20.0;
    uint8_t m_day;
};
