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
// peek in with its top edge but no row is ever cut through its text. While
// the screen's notice reaches up into its room, its rows stand above the
// notice, whole, and none peeks: the notice never slices a row. A thin bar
// at its left tells while it holds more rows than it shows.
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
    // How far the screen's notice reaches up into the list's room from its
    // bottom (0 while none shows): the entry screen tells how far the notice
    // reaches up from the screen's bottom edge (its noticeHeight, as a page
    // that declares one learns it), and the list measures its own bottom
    // against it.
    readonly property real noticeCover: {
        var holder = notice.holder
        if (!holder || !root.parent || !(holder.noticeHeight > 0))
            return 0
        // The list's bottom, measured from its parent: the cover follows
        // the list's place as well as its size.
        var below = holder.height - root.parent.mapToItem(holder, 0, root.y + root.height).y
        return Math.max(0, Math.min(root.height, holder.noticeHeight - below))
    }
    // The room the rows may take: all of it but what the notice covers.
    readonly property real roomHeight: height - noticeCover
    readonly property int centredHeight: {
        if (noticeCover > 0 && roomHeight < rowHeight)
            return 0
        var rows = 2 * Math.max(0, Math.floor((roomHeight - rowHeight) / (2 * rowHeight))) + 1
        return Math.max(0, Math.min(roomHeight, rows * rowHeight))
    }
    // The height the rows take of the room given: under a notice whole rows
    // only, none peeking out above it.
    readonly property int shownHeight: {
        if (centred)
            return centredHeight
        var whole = Math.floor(roomHeight / rowHeight) * rowHeight
        if (noticeCover > 0)
            return Math.max(0, whole)
        if (roomHeight < rowHeight)
            return roomHeight
        return whole + Math.min(roomHeight - whole, Style.rowPeek)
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
        y: root.centred ? Math.floor((root.roomHeight - height) / 2) : 0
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

    // The item above the list that tells how far the notice reaches up: the
    // first that declares noticeHeight (a page that does, or the entry
    // screen), found again when the list moves to another parent.
    QtObject {
        id: notice
        property Item holder: null

        function find() {
            for (var item = root.parent; item; item = item.parent) {
                if (item.noticeHeight !== undefined)
                    return item
            }
            return null
        }
    }

    onParentChanged: notice.holder = notice.find()
    Component.onCompleted: notice.holder = notice.find()

    EmptyListText {
        objectName: "emptyListText"
        visible: list.count === 0 && root.emptyText !== ""
        text: root.emptyText
    }
}
