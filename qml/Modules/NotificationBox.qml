import QtQuick 2.5
import "."

// A message shown over the page for a while: priority 0 information,
// 1 warning, 2 error; a negative time keeps it until it is cleared.
Rectangle {
    id: box

    property int priority: 0
    property alias text: message.text
    property bool showsPriority: true

    visible: false
    height: Math.max(Style.notificationMinimumHeight, message.implicitHeight + 2 * Style.margin)
    radius: 6
    color: Style.notificationColor
    border.color: priority === 2 ? Style.errorColor : priority === 1 ? Style.warningColor : Style.informationColor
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
        anchors.leftMargin: Style.margin
        anchors.verticalCenter: parent.verticalCenter
        width: Style.iconSize
        height: Style.iconSize
        radius: Style.iconSize / 2
        color: box.border.color

        Text {
            objectName: "priorityMark"
            anchors.centerIn: parent
            color: Style.markColorOn(marker.color)
            font.family: Style.defaultFont
            font.bold: true
            font.pixelSize: Style.notificationMarkTextSize
            text: box.priority === 2 ? "\u00d7" : box.priority === 1 ? "!" : "i"
        }
    }

    Text {
        id: message
        objectName: "message"
        anchors.left: box.showsPriority ? marker.right : parent.left
        anchors.leftMargin: Style.margin
        anchors.right: parent.right
        anchors.rightMargin: Style.margin
        anchors.verticalCenter: parent.verticalCenter
        wrapMode: Text.WordWrap
        color: Style.notificationTextColor
        font.family: Style.defaultFont
        font.pixelSize: Style.notificationTextSize
    }
}
