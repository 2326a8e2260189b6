import QtQuick 2.7
import "."

// The vertical list of every menu page: rows of a model list drawn by a
// delegate, the current one highlighted and kept in view. It never reacts to
// keys itself: the page moves it from its button handlers with
// incrementCurrentIndex and decrementCurrentIndex, by a number of steps. It
// stops at its ends unless it wraps; `moved` tells the page that the
// highlight changed, so that the page asks for the dial's click.
// It shows whole rows of `rowHeight` only: of the room it is given it uses
// the whole rows and at most Style.rowPeek more, so that the next row may
// peek in with its top edge but no row is ever cut through its text. A thin
// bar at its left tells while it holds more rows than it shows.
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
    // The current row stands at the list's vertical centre, also on the
    // first and the last row (the value lists of the editors); otherwise the
    // list scrolls only as far as the current row needs to be seen. A
    // centred list shows whole rows only, as many above the current row as
    // below it (its large values leave no room for a row to peek in).
    property bool centred: false
    // The height of each row the delegate draws.
    property int rowHeight: Style.menuRowHeight
    readonly property int centredHeight: Math.min(height, (2 * Math.max(0, Math.floor((height - rowHeight)
                                                                                      / (2 * rowHeight))) + 1)
                                                          * rowHeight)
    // The height the rows take of the room given.
    readonly property int shownHeight: {
        if (centred)
            return centredHeight
        if (height < rowHeight)
            return height
        var whole = Math.floor(height / rowHeight) * rowHeight
        return whole + Math.min(height - whole, Style.rowPeek)
    }
    // Shown in place of the rows while there is none, so that an empty list
    // never looks like a broken page; a page that says it in its own words
    // gives "" here.
    //% "Nothing to show here."
    property string emptyText: Helpers.translated("LIST_EMPTY", "Nothing to show here.")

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
        bringIntoView(to)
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
        bringIntoView(to)
    }

    function bringIntoView(index) {
        list.positionViewAtIndex(index, centred ? ListView.Center : ListView.Contain)
    }

    ListView {
        id: list
        objectName: "listView"
        x: 0
        y: root.centred ? Math.floor((root.height - height) / 2) : 0
        width: root.width
        height: root.shownHeight
        clip: true
        // The buttons move it, never the keys or a finger.
        interactive: false
        keyNavigationEnabled: false
        highlightFollowsCurrentItem: true
        highlightMoveDuration: 0
        highlightResizeDuration: 0
        highlightRangeMode: root.centred ? ListView.StrictlyEnforceRange : ListView.NoHighlightRange
        preferredHighlightBegin: root.centred ? (height - root.rowHeight) / 2 : 0
        preferredHighlightEnd: root.centred ? (height + root.rowHeight) / 2 : 0
        highlight: GenericHighlight {}
        // Less room (a description grew): the highlighted row stays in view.
        onHeightChanged: {
            if (currentIndex >= 0)
                root.bringIntoView(currentIndex)
        }
    }

    // More rows than it shows: the bar at its left, in the rows' margin.
    ScrollIndicator {
        objectName: "listScrollIndicator"
        x: Math.floor((Style.rowMargin - width) / 2)
        y: list.y
        height: list.height
        contentHeight: list.contentHeight
        visibleHeight: list.height
        contentY: list.contentY - list.originY
    }

    EmptyListText {
        objectName: "emptyListText"
        visible: list.count === 0 && root.emptyText !== ""
        text: root.emptyText
    }
}
