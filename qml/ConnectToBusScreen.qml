import QtQuick 2.5
import "Modules"

// The first screen after start-up, while the program connects to the bus.
// It handles no buttons.
Rectangle {
    id: page

    property QtObject localDataModel: null

    color: Style.backgroundColor
    focus: true

    Text {
        objectName: "connectingText"
        anchors.verticalCenter: parent.verticalCenter
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.leftMargin: 10
        width: parent.width * 0.7
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Style.normalTextColor
        font.family: Style.defaultFont
        font.pixelSize: Style.pageTextSize
        //% "Connecting to system, please wait..."
        text: qsTrId("CONNECTING_TO_SYSTEM")
    }
}
