import QtQuick 2.5
import "."

// One line of text that scrolls to and fro when it is wider than its box,
// resting at each end; a text that fits stands still, and so does one that
// is hidden or paused, so that nothing wakes the program up for it.
Item {
    id: marquee

    property alias text: label.text
    property alias color: label.color
    property alias font: label.font
    property alias horizontalAlignment: label.horizontalAlignment
    // While paused the text rests at its start.
    property bool paused: false
    readonly property int overflow: Math.max(0, Math.ceil(label.implicitWidth - width))
    readonly property bool scrolling: scroller.running

    clip: true
    implicitHeight: label.implicitHeight

    Text {
        id: label
        objectName: "marqueeLabel"
        width: marquee.overflow > 0 ? implicitWidth : marquee.width
        anchors.verticalCenter: parent.verticalCenter
        color: Style.normalTextColor
        font.family: Style.defaultFont
        font.pixelSize: Style.menuTextSize
    }

    SequentialAnimation {
        id: scroller
        running: marquee.visible && !marquee.paused && marquee.overflow > 0
        loops: Animation.Infinite
        onRunningChanged: {
            if (!running)
                label.x = 0
        }

        PauseAnimation { duration: Style.marqueePauseMs }
        NumberAnimation {
            target: label
            property: "x"
            from: 0
            to: -marquee.overflow
            duration: 1000 * marquee.overflow / Style.marqueePixelsPerSecond
        }
        PauseAnimation { duration: Style.marqueePauseMs }
        NumberAnimation {
            target: label
            property: "x"
            from: -marquee.overflow
            to: 0
            duration: 1000 * marquee.overflow / Style.marqueePixelsPerSecond
        }
    }
}
