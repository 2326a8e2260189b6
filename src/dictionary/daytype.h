#pragma once

#include <QObject>

// Days of the week from Monday, and their number.
class DayType : public QObject
{
    Q_OBJECT

public:
    enum DayTypeEnum {
        Monday = 0,
        Tuesday = 1,
        Wednesday = 2,
        Thursday = 3,
        Friday = 4,
        Saturday = 5,
        Sunday = 6,
        Count = 7,
    };
    Q_ENUM(DayTypeEnum)

    explicit DayType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
