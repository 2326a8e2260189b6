import QtQuick 2.12
import "."

// One line of text that, when it is wider than its box, scrolls through so
// that it can be read whole: it rests at its start, scrolls to its end, rests
// there and scrolls back, `passes` times, and then stands at its start. A
// new text, a new width or font, or the line becoming shown, active or
// unpaused starts it again. A text that fits never moves. The rests wait on
// a timer and only the moves animate, so that a line at rest wakes nothing
// up.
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
    readonly property bool scrolling: pass.on
    readonly property bool canScroll: visible && active && !paused && overflow > 0

    clip: true
    implicitHeight: label.implicitHeight

    onCanScrollChanged: start()
    onOverflowChanged: start()
    onTextChanged: start()
    Component.onCompleted: start()

    // Back to the start, and a first rest there when the line may scroll.
    function start() {
        mover.stop()
        rest.stop()
        label.x = 0
        pass.atEnd = false
        pass.done = 0
        pass.on = canScroll
        if (pass.on)
            rest.start()
    }

    QtObject {
        id: pass
        property bool on: false
        property bool atEnd: false
        property int done: 0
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

    Timer {
        id: rest
        interval: marquee.restMs
        onTriggered: {
            mover.from = pass.atEnd ? -marquee.overflow : 0
            mover.to = pass.atEnd ? 0 : -marquee.overflow
            mover.duration = 1000 * marquee.overflow / marquee.pixelsPerSecond
            mover.start()
        }
    }

    NumberAnimation {
        id: mover
        target: label
        property: "x"
        onFinished: {
            if (!pass.atEnd) {
                pass.atEnd = true
                rest.start()
                return
            }
            pass.atEnd = false
            pass.done += 1
            if (marquee.passes <= 0 || pass.done < marquee.passes)
                rest.start()
            else
                pass.on = false
        }
    }
}
