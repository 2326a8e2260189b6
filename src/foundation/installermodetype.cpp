/*
 * Constructs the access-level type registered for QML.
 */
#include "foundation/installermodetype.h"

InstallerModeType::InstallerModeType(QObject *parent)
    : QObject(parent)
{
}
