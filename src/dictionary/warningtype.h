#pragma once

#include <QObject>

// Severity of what a screen warns about. Registered as a QML type, so QML files
// write WarningType.Locking and so on.
class WarningType : public QObject
{
    Q_OBJECT

public:
    enum WarningTypeEnum {
        NoWarning = 0,
        OutOfDate = 1,
        Warning = 2,
        Blocking = 3,
        Locking = 4,
    };
    Q_ENUM(WarningTypeEnum)

    explicit WarningType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
