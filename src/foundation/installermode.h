#pragma once

#include "foundation/installermodetype.h"

#include <QObject>

// The current access level of the person at the unit, and the navigation mode
// held beside it. Every change of the access level is announced twice:
// accessModeChangedTo first, then accessModeChanged; the application publishes
// the level to QML ("installerModeIcon") between the two.
class InstallerMode : public QObject
{
    Q_OBJECT

public:
    static InstallerMode &instance();

    // Announces and publishes the level also when it does not change, so that
    // listeners can rely on hearing every request.
    void setAccessMode(InstallerModeType::InstallerModeEnum mode);
    Q_INVOKABLE InstallerModeType::InstallerModeEnum getAccessMode() const { return m_accessMode; }
    Q_INVOKABLE int getAccessModeInt() const { return m_accessMode; }

    void setNavigationMode(InstallerModeType::InstallerModeEnum mode) { m_navigationMode = mode; }
    Q_INVOKABLE InstallerModeType::InstallerModeEnum getNavigationMode() const { return m_navigationMode; }
    Q_INVOKABLE int getNavigationModeInt() const { return m_navigationMode; }

signals:
    void accessModeChanged();
    void accessModeChangedTo(InstallerModeType::InstallerModeEnum mode);

private:
    InstallerMode();

    InstallerModeType::InstallerModeEnum m_accessMode = InstallerModeType::User;
    InstallerModeType::InstallerModeEnum m_navigationMode = InstallerModeType::User;
};
