import QtQuick 2.12
import "."

// One line of text. A line that fits its box stands still and shows whole.
// A line wider than its box runs while it is shown, `active` and not
// `paused`: on the beat of MarqueeClock, which all lines that run share, it
// rests at its start, then scrolls through to the left, its start following
// again behind a gap, until that start stands where the line began, and
// rests again, for as long as it runs. Whenever it stands (resting, or not
// running at all) it shows the words that fit and an ellipsis, never a word
// cut by the box. Only the moves change the picture, a whole step at a
// time: a rest, a line that does not run and a line that fits wake nothing
// up and draw no frame.
Item {
    id: marquee

    property string text
    property alias color: label.color
    property alias font: label.font
    // Of the line while it stands.
    property alias horizontalAlignment: label.horizontalAlignment
    // False keeps the line standing (on every row but the highlighted one).
    property bool active: true
    // While paused the line stands (until a page lets it run).
    property bool paused: false
    // The whole line's width, and how much of it the box does not show.
    readonly property int lineWidth: Math.ceil(lineMetrics.advanceWidth)
    readonly property int overflow: Math.max(0, lineWidth - Math.floor(width))
    // It runs: it takes part in the clock's runs, resting or moving.
    readonly property bool scrolling: run.joined
    // It moves now (in a run it takes part in, not yet back at its start).
    readonly property bool moving: run.joined && run.taken === MarqueeClock.run && MarqueeClock.moving
                                   && MarqueeClock.travelled < runDistance
    // What the line shows while it stands (the metrics' font is named so that
    // a new font elides the line anew, once the metrics have it).
    readonly property string standingText: overflow > 0
                                           ? Helpers.elidedAtWord(text, fontMetrics, Math.floor(width), fontMetrics.font)
                                           : text
    // The distance of one run: the line and the gap behind it.
    readonly property int runDistance: lineWidth + Style.marqueeGap
    readonly property bool canScroll: visible && active && !paused && overflow > 0

    clip: true
    implicitHeight: label.implicitHeight

    onCanScrollChanged: follow()
    // A new text or box: back to the start, to move in the next run.
    onTextChanged: backToStart()
    onRunDistanceChanged: backToStart()
    onWidthChanged: backToStart()
    Component.onCompleted: {
        run.made = true
        follow()
    }
    Component.onDestruction: {
        backToStart()
        if (run.joined)
            MarqueeClock.leave()
    }

    // Joins the clock's runs while the line may run, leaves them when not.
    function follow() {
        if (!run.made || canScroll === run.joined)
            return
        backToStart()
        run.joined = canScroll
        if (canScroll)
            MarqueeClock.join()
        else
            MarqueeClock.leave()
    }

    // Out of the present run, standing at its start.
    function backToStart() {
        if (run.taken === MarqueeClock.run && MarqueeClock.moving)
            MarqueeClock.dropOut()
        run.taken = -1
    }

    QtObject {
        id: run
        // Made, so that the changes of its making come and go unseen.
        property bool made: false
        property bool joined: false
        // The clock's run it takes part in.
        property int taken: -1
    }

    Connections {
        target: MarqueeClock
        enabled: run.joined
        function onGathering() {
            run.taken = MarqueeClock.run
            MarqueeClock.takePart(marquee.runDistance)
        }
    }

    TextMetrics {
        id: lineMetrics
        font: label.font
        text: marquee.text
    }

    FontMetrics {
        id: fontMetrics
        font: label.font
    }

    Text {
        id: label
        objectName: "marqueeLabel"
        x: marquee.moving ? -MarqueeClock.travelled : 0
        width: marquee.moving ? marquee.lineWidth : marquee.width
        anchors.verticalCenter: parent.verticalCenter
        color: Style.normalTextColor
        font.family: Style.defaultFont
        font.pixelSize: Style.menuTextSize
        text: marquee.moving ? marquee.text : marquee.standingText
    }

    // The line's start, following it round while it moves.
    Text {
        objectName: "marqueeFollower"
        visible: marquee.moving
        x: label.x + marquee.runDistance
        anchors.verticalCenter: parent.verticalCenter
        color: label.color
        font: label.font
        text: visible ? marquee.text : ""
    }
}
