#pragma once

#include <QObject>

// Access levels of the person at the unit. Registered as a QML type, so QML
// files write InstallerModeType.Chimney and so on.
class InstallerModeType : public QObject
{
    Q_OBJECT

public:
    enum InstallerModeEnum {
        User = 1,
        Installer = 2,
        Advanced = 3,
        PL5 = 4,
        Chimney = 5,
    };
    Q_ENUM(InstallerModeEnum)

    explicit InstallerModeType(QObject *parent = nullptr)
        : QObject(parent)
    {
    }
};
