import QtQuick 2.5
import "."

// The thin bar beside a list that tells that it holds more rows than it
// shows: on a dim track as high as the list, as long as the part shown is of
// the whole list, and standing where that part stands in it. It shows only while rows are
// hidden. Give it the list's height, and from the list the height of all its
// rows, the height shown and how far the rows are scrolled up
// (`contentHeight`, `visibleHeight`, `contentY`).
Item {
    id: indicator

    property real contentHeight: 0
    property real visibleHeight: 0
    property real contentY: 0
    // Half a pixel of rounding is no hidden row.
    readonly property bool rowsHidden: visibleHeight > 0 && contentHeight > visibleHeight + 0.5

    width: Style.scrollBarWidth
    visible: rowsHidden

    // The whole list, dim, so that the bar's length tells the part shown.
    Rectangle {
        objectName: "scrollIndicatorTrack"
        anchors.fill: parent
        radius: width / 2
        color: Style.scrollTrackColor
    }

    Rectangle {
        objectName: "scrollIndicatorBar"
        readonly property real shownPart: indicator.rowsHidden ? indicator.visibleHeight / indicator.contentHeight : 1
        readonly property real scrolled: indicator.rowsHidden
                                         ? Math.max(0, Math.min(1, indicator.contentY
                                                                   / (indicator.contentHeight - indicator.visibleHeight)))
                                         : 0
        width: parent.width
        height: Math.max(2 * width, Math.round(parent.height * shownPart))
        y: Math.round((parent.height - height) * scrolled)
        radius: width / 2
        color: Style.scrollBarColor
    }
}
