#pragma once

#include <QObject>

// Kinds of service notification; 1 is not used.
class ServiceEventType : public QObject
{
    Q_OBJECT

public:
    enum ServiceEventTypeEnum {
        Service = 0,
        AutoFilling = 2,
        DeviceMissing = 3,
    };
    Q_ENUM(ServiceEventTypeEnum)

    explicit ServiceEventType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
