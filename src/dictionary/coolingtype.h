/*
 * QObject wrapper of the cooling-kind enum. Q_ENUM exposes its names and values at run time.
 */
#pragma once

#include <QObject>

// Kind of cooling that is running.
class CoolingType : public QObject
{
    Q_OBJECT

public:
    enum CoolingTypeEnum {
        CoolingOff = 0,
        ActiveCoolingOn = 1,
        FreeCoolingOn = 2,
    };
    Q_ENUM(CoolingTypeEnum)

    explicit CoolingType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
