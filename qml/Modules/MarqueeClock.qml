pragma Singleton
import QtQuick 2.12
import "."

// The one beat of every line that runs (MarqueeText): while any line runs,
// the lines rest at their starts together, then move together, each its own
// distance, for as long as the longest one needs, and rest again. So the
// lines of a page stand still at the same time, and the page draws frames
// only while they move, one whole pixel at a time. A line joins a run at its
// start: one that begins to run while the others move waits for the next.
QtObject {
    id: clock

    property int restMs: Style.marqueePauseMs
    property real pixelsPerSecond: Style.marqueePixelsPerSecond

    // Read only, for the lines: while the present run moves, its number, and
    // how far its lines have moved, in whole pixels.
    readonly property bool moving: beat.moving
    readonly property int run: beat.run
    readonly property int travelled: beat.travelled
    // The lines that run.
    readonly property int lines: beat.lines

    // At the start of each run: each line that runs calls takePart().
    signal gathering()

    function join() {
        beat.lines += 1
        if (beat.lines === 1)
            rest.start()
    }

    function leave() {
        beat.lines = Math.max(0, beat.lines - 1)
        if (beat.lines > 0)
            return
        rest.stop()
        move.stop()
        beat.moving = false
        beat.progress = 0
    }

    // A line in the run that starts now, to move that far.
    function takePart(distance) {
        beat.longest = Math.max(beat.longest, distance)
        beat.taking += 1
    }

    // A line of the present run goes back to its start (its text changed,
    // it stopped running); the run ends early when no line is left in it.
    function dropOut() {
        beat.taking = Math.max(0, beat.taking - 1)
        if (beat.taking > 0 || !beat.moving)
            return
        move.stop()
        endRun()
    }

    function startRun() {
        beat.longest = 0
        beat.taking = 0
        beat.run += 1
        gathering()
        if (beat.longest <= 0) {
            rest.start()
            return
        }
        move.to = beat.longest
        move.duration = 1000 * beat.longest / pixelsPerSecond
        beat.moving = true
        move.start()
    }

    function endRun() {
        beat.moving = false
        beat.progress = 0
        if (beat.lines > 0)
            rest.start()
    }

    property QtObject beat: QtObject {
        property int lines: 0
        property bool moving: false
        property int run: 0
        // Whole pixels only, the last one when the run ends.
        property real progress: 0
        readonly property int travelled: Math.floor(progress)
        property int longest: 0
        // The lines in the present run.
        property int taking: 0
    }

    // A rest runs no animation that draws: Qt waits for its end on a timer.
    property PauseAnimation rest: PauseAnimation {
        duration: clock.restMs
        onFinished: clock.startRun()
    }

    property NumberAnimation move: NumberAnimation {
        target: clock.beat
        property: "progress"
        from: 0
        onFinished: clock.endRun()
    }
}
