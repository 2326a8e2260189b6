pragma Singleton
import QtQuick 2.5
import "."

// The one beat of every line that runs (MarqueeText): while any line runs,
// the lines rest at their starts together, then move together, each its own
// distance, for as long as the longest one needs, and rest again. So the
// lines of a page stand still at the same time, and the page draws a frame
// only for each step of their moves (`stepPixels` whole pixels, as often as
// the speed asks). Rests and steps wait on timers: nothing wakes up between
// them. A line joins a run at its start: one that begins to run while the
// others move waits for the next.
QtObject {
    id: clock

    property int restMs: Style.marqueePauseMs
    property real pixelsPerSecond: Style.marqueePixelsPerSecond
    property int stepPixels: Style.marqueeStepPixels

    // Read only, for the lines: while the present run moves, its number, and
    // how far its lines have moved, in whole steps.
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
        step.stop()
        beat.moving = false
        beat.travelled = 0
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
        beat.moving = true
        advance()
        step.start()
    }

    // A step of the run; the last one ends it.
    function advance() {
        beat.travelled = Math.min(beat.longest, beat.travelled + stepPixels)
        if (beat.travelled >= beat.longest)
            endRun()
    }

    function endRun() {
        step.stop()
        beat.moving = false
        beat.travelled = 0
        if (beat.lines > 0)
            rest.start()
    }

    property QtObject beat: QtObject {
        property int lines: 0
        property bool moving: false
        property int run: 0
        property int travelled: 0
        property int longest: 0
        // The lines in the present run.
        property int taking: 0
    }

    // Rests and steps are timers (Qt waits for each on one timer while
    // nothing else animates): one wake-up for each, and a frame for a step.
    property Timer rest: Timer {
        interval: clock.restMs
        onTriggered: clock.startRun()
    }

    property Timer step: Timer {
        interval: Math.round(1000 * clock.stepPixels / clock.pixelsPerSecond)
        repeat: true
        onTriggered: clock.advance()
    }
}
