import QtQuick 2.5

// A message shown over the page for a while: priority 0 information,
// 1 warning, 2 error; a negative time keeps it until it is cleared.
Rectangle {
    id: box

    property int priority: 0
    property alias text: message.text
    property bool showsPriority: true

    visible: false
    height: Math.max(40, message.implicitHeight + 16)
    radius: 6
    color: "#f2f2f2"
    border.color: priority === 2 ? "#d0021b" : priority === 1 ? "#ff7800" : "#1f6fb2"
    border.width: 2

    function show(newPriority, newText, msecVisible) {
        priority = newPriority
        text = newText
        visible = true
        hideTimer.stop()
        if (msecVisible >= 0) {
            hideTimer.interval = msecVisible
            hideTimer.start()
        }
    }

    function clear() {
        hideTimer.stop()
        visible = false
    }

    Timer {
        id: hideTimer
        objectName: "hideTimer"
        onTriggered: box.visible = false
    }

    Rectangle {
        id: marker
        visible: box.showsPriority
        anchors.left: parent.left
        anchors.leftMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        width: 24
        height: 24
        radius: 12
        color: box.border.color

        Text {
            anchors.centerIn: parent
            color: "#ffffff"
            font.family: "DejaVu Sans"
            font.bold: true
            font.pixelSize: 16
            text: box.priority === 2 ? "\u00d7" : box.priority === 1 ? "!" : "i"
        }
    }

    Text {
        id: message
        objectName: "message"
        anchors.left: box.showsPriority ? marker.right : parent.left
        anchors.leftMargin: 8
        anchors.right: parent.right
        anchors.rightMargin: 8
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap
        color: "#1a1a1a"
        font.family: "DejaVu Sans"
        font.pixelSize: 15
    }
}
