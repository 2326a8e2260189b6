import QtQuick 2.0
import WarningTypeEnum 1.0
import InstallerModeEnum 1.0

QtObject {
    property int noWarning: WarningType.NoWarning
    property int locking: WarningType.Locking
    property int user: InstallerModeType.User
    property int pl5: InstallerModeType.PL5
    property int chimney: InstallerModeType.Chimney

    // Both holders can be created from QML.
    property QtObject warningHolder: WarningType {}
    property QtObject modeHolder: InstallerModeType {}
}
