#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QMetaType>
#include <QString>
#include <QtPlugin>

// One switch point of a day of a weekly program: from its time of day on, the
// unit follows its activity (and, for the user's own activity, its
// temperature). It travels as one 3-byte slot of the day datapoint.
class ITimeProgramSwitchPoint
{
public:
    static constexpr int SlotSize = 3;

    virtual ~ITimeProgramSwitchPoint() = default;

    // The slot; fromByteArray ignores any other length.
    virtual QByteArray toByteArray() const = 0;
    virtual void fromByteArray(const QByteArray &bytes) = 0;

    virtual int hour() const = 0;
    virtual int minute() const = 0;
    virtual int activityNumber() const = 0;
    // The temperature in force: the activity's set point, or the own value
    // for the user's own activity.
    virtual double value() const = 0;
    virtual QString valueString() const = 0;
    virtual QString activityName() const = 0;
    // The user sets the temperature of this switch point itself.
    virtual bool userEditable() const = 0;
    virtual QString switchTimeString() const = 0;
    // The next date, today included, of the switch point's weekday at its time.
    virtual QDateTime switchTime() const = 0;

    virtual void setHour(int hour) = 0;
    virtual void setMinute(int minute) = 0;
    virtual void setActivityNumber(int activityNumber) = 0;
    virtual void setValue(double value) = 0;

    // Implementations declare these as Qt signals.
    virtual void hourChanged(int hour) = 0;
    virtual void minuteChanged(int minute) = 0;
    virtual void activityNumberChanged(int activityNumber) = 0;
    virtual void activityNameChanged(const QString &activityName) = 0;
    virtual void valueChanged(double value) = 0;
    virtual void valueStringChanged(const QString &valueString) = 0;
    virtual void userEditableChanged(bool userEditable) = 0;
    virtual void switchTimeStringChanged(const QString &switchTimeString) = 0;
    virtual void switchTimeChanged(const QDateTime &switchTime) = 0;
};

Q_DECLARE_INTERFACE(ITimeProgramSwitchPoint, "ITimeProgramSwitchPoint")
Q_DECLARE_METATYPE(ITimeProgramSwitchPoint *)
