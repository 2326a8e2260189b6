#pragma once

#include <QObject>

// What set off an auto-filling event; numbered from 1 as the appliance reports
// it.
class AutoFillingEventTriggerType : public QObject
{
    Q_OBJECT

public:
    enum AutoFillingEventTriggerTypeEnum {
        AF_EventTrigger_1 = 1,
        AF_EventTrigger_2 = 2,
        AF_EventTrigger_3 = 3,
        AF_EventTrigger_4 = 4,
    };
    Q_ENUM(AutoFillingEventTriggerTypeEnum)

    explicit AutoFillingEventTriggerType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
