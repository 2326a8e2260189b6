import QtQuick 2.5
import "."

// One line of text that, when it is wider than its box, scrolls through so
// that it can be read whole: it rests at its start, scrolls to its end, rests
// there and scrolls back, `passes` times, and then stands at its start. A
// new text, a new width or font, or the line becoming shown, active or
// unpaused starts it again. A text that fits never moves, and one at rest
// runs no animation, so that it wakes nothing up.
Item {
    id: marquee

    property alias text: label.text
    property alias color: label.color
    property alias font: label.font
    property alias horizontalAlignment: label.horizontalAlignment
    // While paused the text rests at its start.
    property bool paused: false
    // False keeps the text still (e.g. on every row but the highlighted one).
    property bool active: true
    // To-and-fro passes after each start; 0 keeps scrolling for as long as
    // the line may.
    property int passes: 1
    property int restMs: Style.marqueePauseMs
    property real pixelsPerSecond: Style.marqueePixelsPerSecond
    readonly property int overflow: Math.max(0, Math.ceil(label.implicitWidth - width))
    // From a start until the last pass is back at the start.
    readonly property bool scrolling: scroller.running
    readonly property bool canScroll: visible && active && !paused && overflow > 0

    clip: true
    implicitHeight: label.implicitHeight

    // A line that fits, and stays so, needs nothing: most lines are made and
    // changed without calling restart().
    onCanScrollChanged: restart()
    onOverflowChanged: if (canScroll) restart()
    onTextChanged: if (canScroll) restart()
    Component.onCompleted: if (canScroll) restart()

    // Back to the start, and the passes from there when the line may scroll
    // (a page calls it where the line comes to the user's eye again). The
    // moves take the overflow of now: a binding may not have followed it yet
    // when this runs.
    function restart() {
        scroller.stop()
        label.x = 0
        if (!canScroll)
            return
        var moveMs = 1000 * overflow / pixelsPerSecond
        toEnd.to = -overflow
        toEnd.duration = moveMs
        toStart.from = -overflow
        toStart.duration = moveMs
        scroller.start()
    }

    Text {
        id: label
        objectName: "marqueeLabel"
        width: marquee.overflow > 0 ? implicitWidth : marquee.width
        anchors.verticalCenter: parent.verticalCenter
        color: Style.normalTextColor
        font.family: Style.defaultFont
        font.pixelSize: Style.menuTextSize
    }

    // A pass: rest, to the end, rest, back to the start.
    SequentialAnimation {
        id: scroller
        loops: marquee.passes > 0 ? marquee.passes : Animation.Infinite

        PauseAnimation { duration: marquee.restMs }
        NumberAnimation {
            id: toEnd
            target: label
            property: "x"
            from: 0
        }
        PauseAnimation { duration: marquee.restMs }
        NumberAnimation {
            id: toStart
            target: label
            property: "x"
            to: 0
        }
    }
}
