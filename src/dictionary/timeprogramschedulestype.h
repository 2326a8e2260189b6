/*
 * Wraps in a QObject the enum of a time program's schedules, three numbered 0 to 2 and Cooling at
 * 3, for Q_ENUM.
 */
#pragma once

#include <QObject>

// The schedules a zone's time program holds.
class TimeProgramSchedulesType : public QObject
{
    Q_OBJECT

public:
    enum TimeProgramSchedulesTypeEnum {
        Schedule1 = 0,
        Schedule2 = 1,
        Schedule3 = 2,
        Cooling = 3,
    };
    Q_ENUM(TimeProgramSchedulesTypeEnum)

    explicit TimeProgramSchedulesType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
