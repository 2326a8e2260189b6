import QtQuick 2.5

// A push button of the drawn unit: a click is a short press, holding it a
// long press.
Rectangle {
    id: button

    property string label
    signal pressed(int pressType)

    width: 64
    height: 40
    radius: 8
    color: mouse.pressed ? "#8fa1b1" : "#5a6b7a"
    border.color: "#2b3640"

    Text {
        anchors.centerIn: parent
        color: "#ffffff"
        font.family: "DejaVu Sans"
        font.pixelSize: 14
        text: button.label
    }

    MouseArea {
        id: mouse
        anchors.fill: parent
        onClicked: button.pressed(1)
        onPressAndHold: button.pressed(3)
    }
}
