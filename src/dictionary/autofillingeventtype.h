/*
 * Publishes the auto-filling events as a Q_ENUM so their names are readable at run time. The
 * values start at 1 as the appliance numbers them, so no enumerator has the value 0.
 */
#pragma once

#include <QObject>

// Auto-filling events; numbered from 1 as the appliance reports them.
class AutofillingEventType : public QObject
{
    Q_OBJECT

public:
    enum AutofillingEventTypeEnum {
        AF_StandbyComplete = 1,
        AF_FillingNeeded = 2,
        AF_ConfirmFilling = 3,
        AF_FillingError = 4,
        AF_FillingStarted = 5,
        AF_FillingPending = 6,
    };
    Q_ENUM(AutofillingEventTypeEnum)

    explicit AutofillingEventType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
