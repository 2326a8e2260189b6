#pragma once

#include <QObject>

// What the appliance is doing now. Keys are looked up by name, so "Stanby"
// keeps its spelling.
class CurrentHeatingModeType : public QObject
{
    Q_OBJECT

public:
    enum CurrentHeatingModeTypeEnum {
        Stanby = 0,
        Heating = 1,
        Cooling = 2,
    };
    Q_ENUM(CurrentHeatingModeTypeEnum)

    explicit CurrentHeatingModeType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
