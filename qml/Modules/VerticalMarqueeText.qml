import QtQuick 2.5
import "."

// A wrapped text in a box of `lines` lines that scrolls up and back down
// when it needs more lines, resting at each end; a text that fits stands
// still, and so does one that is hidden or paused. Every line is
// `lineHeight` pixels high, so that the box holds whole lines.
Item {
    id: marquee

    property alias text: label.text
    property alias color: label.color
    property alias font: label.font
    property int lines: 3
    property bool paused: false
    readonly property int overflow: Math.max(0, Math.ceil(label.implicitHeight - height))
    readonly property bool scrolling: scroller.running
    readonly property int lineHeight: Math.ceil(fontMetrics.lineSpacing)

    clip: true
    height: lines * lineHeight

    FontMetrics {
        id: fontMetrics
        font: label.font
    }

    Text {
        id: label
        objectName: "verticalMarqueeLabel"
        width: marquee.width
        wrapMode: Text.WordWrap
        lineHeightMode: Text.FixedHeight
        lineHeight: marquee.lineHeight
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
                label.y = 0
        }

        PauseAnimation { duration: Style.marqueePauseMs }
        NumberAnimation {
            target: label
            property: "y"
            from: 0
            to: -marquee.overflow
            duration: 1000 * marquee.overflow / Style.marqueePixelsPerSecond
        }
        PauseAnimation { duration: Style.marqueePauseMs }
        NumberAnimation {
            target: label
            property: "y"
            from: -marquee.overflow
            to: 0
            duration: 1000 * marquee.overflow / Style.marqueePixelsPerSecond
        }
    }
}
