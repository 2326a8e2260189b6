import QtQuick 2.5

// The needle of a gauge, turned about its centre: a bar from just below the
// centre down to 10 pixels above the bottom (so at rotation 0 it points
// straight down, at 45 to the start of a dial at lower left), and a round
// hub at the centre with a square of the middle colour in it.
Item {
    id: needle

    property int length: parent ? 0.4 * parent.width : 0
    property color baseColor: "black"
    property color middleColor: "red"
    property int size: 2
    // As a page's checks read a drawn scale: the needle's colour.
    readonly property var drawnStrokes: [{ "color": needle.baseColor }]

    Rectangle {
        objectName: "needleBar"
        width: needle.size
        height: Math.max(needle.length - 10, 0)
        anchors.horizontalCenter: parent.horizontalCenter
        anchors.bottom: parent.bottom
        anchors.bottomMargin: 10
        color: needle.baseColor
        antialiasing: true
    }

    Rectangle {
        id: hub
        objectName: "needleHub"
        width: 8 + needle.size
        height: width
        radius: width / 2
        anchors.centerIn: parent
        color: needle.baseColor

        Rectangle {
            anchors.fill: parent
            anchors.margins: hub.width / 4
            color: needle.middleColor
        }
    }
}
