#pragma once

#include <QObject>

// Sources of appliance events; numbered from 1 as the appliance reports them.
class EventType : public QObject
{
    Q_OBJECT

public:
    enum EventTypeEnum {
        DeviceStatus = 1,
        Service = 2,
        Powerengine = 3,
        ConsumerManager = 4,
        Configuration = 5,
        ConfigurationOnCHange = 6,
    };
    Q_ENUM(EventTypeEnum)

    explicit EventType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
