import QtQuick 2.7
import "."

// The vertical list of every menu page: rows of a model list drawn by a
// delegate, the current one highlighted and kept in view. It never reacts to
// keys itself: the page moves it from its button handlers with
// incrementCurrentIndex and decrementCurrentIndex, by a number of steps. It
// stops at its ends unless it wraps; `moved` tells the page that the
// highlight changed, so that the page asks for the dial's click.
Item {
    id: root

    property alias model: list.model
    property alias delegate: list.delegate
    property alias currentIndex: list.currentIndex
    readonly property alias count: list.count
    // The list view inside, for the delegates' attached properties.
    readonly property alias view: list
    // Down from the last row goes to the first, up from the first to the last.
    property bool wraps: false

    signal moved(int index)

    function getCurrentIndex() {
        return list.currentIndex
    }

    // Both answer whether the highlight moved.
    function incrementCurrentIndex(count) {
        return moveBy(count === undefined ? 1 : count)
    }

    function decrementCurrentIndex(count) {
        return moveBy(-(count === undefined ? 1 : count))
    }

    function moveBy(steps) {
        var rows = list.count
        if (rows === 0 || steps === 0)
            return false
        var from = Math.max(0, Math.min(list.currentIndex, rows - 1))
        var to = from + steps
        if (wraps)
            to = ((to % rows) + rows) % rows
        else
            to = Math.max(0, Math.min(to, rows - 1))
        if (to === list.currentIndex)
            return false
        list.currentIndex = to
        list.positionViewAtIndex(to, ListView.Contain)
        moved(to)
        return true
    }

    // Puts the highlight on the row without a click, as when a model sets
    // it; an index outside the rows goes to the nearest end.
    function showIndex(index) {
        if (list.count === 0)
            return
        var to = Math.max(0, Math.min(index, list.count - 1))
        list.currentIndex = to
        list.positionViewAtIndex(to, ListView.Contain)
    }

    ListView {
        id: list
        objectName: "listView"
        anchors.fill: parent
        clip: true
        // The buttons move it, never the keys or a finger.
        interactive: false
        keyNavigationEnabled: false
        highlightFollowsCurrentItem: true
        highlightMoveDuration: 0
        highlightResizeDuration: 0
        highlight: GenericHighlight {}
    }
}
