import QtQuick 2.5
import "Modules"

// The page under a wizard: the background alone.
Rectangle {
    property QtObject localDataModel: null

    color: Style.backgroundColor
}
