import QtQuick 2.5

// The least a screen of the unit shows: a filled area and a text.
Rectangle {
    width: 480
    height: 272
    color: "#0e161d"

    Text {
        anchors.centerIn: parent
        text: "Bare Qt Quick window"
        color: "#ffffff"
        font.family: "DejaVu Sans"
        font.pixelSize: 18
    }
}
