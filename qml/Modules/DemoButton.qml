import QtQuick 2.5
import "."

// A push button of the drawn unit: a click is a short press, holding it a
// long press.
Rectangle {
    id: button

    property string label
    signal pressed(int pressType)

    width: 64
    height: 40
    radius: 8
    color: mouse.pressed ? Style.controlLightColor : Style.controlColor
    border.color: Style.controlBorderColor

    Text {
        anchors.centerIn: parent
        color: Style.defaultColor
        font.family: Style.defaultFont
        font.pixelSize: Style.controlTextSize
        text: button.label
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        onClicked: button.pressed(1)
        onPressAndHold: button.pressed(3)
    }
}
