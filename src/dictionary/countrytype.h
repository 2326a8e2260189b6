/*
 * QObject wrapper of the country enum. None (7) follows the listed countries, and Q_ENUM makes the
 * names and values available through the meta-object system.
 */
#pragma once

#include <QObject>

// Countries with a country-specific behaviour.
class CountryType : public QObject
{
    Q_OBJECT

public:
    enum CountryTypeEnum {
        Spain = 0,
        Belgium = 1,
        Italy = 2,
        UnitedKingdom = 3,
        Holland = 4,
        France = 5,
        Germany = 6,
        None = 7,
    };
    Q_ENUM(CountryTypeEnum)

    explicit CountryType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
