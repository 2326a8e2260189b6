/*
 * QObject wrapper of the cooling-allowed enum. Q_ENUM makes its names and values available at run
 * time.
 */
#pragma once

#include <QObject>

// Whether the installation may cool.
class CoolingAllowedType : public QObject
{
    Q_OBJECT

public:
    enum CoolingAllowedTypeEnum {
        CoolingNotAllowed = 0,
        CoolingAllowed = 1,
    };
    Q_ENUM(CoolingAllowedTypeEnum)

    explicit CoolingAllowedType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
