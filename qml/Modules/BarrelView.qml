import QtQuick 2.7
import "."

// A wheel: a vertical list of entries whose current one always stands at the
// vertical centre of the screen, highlighted while the wheel has the focus.
// The editors' digit, date, time and character barrels are made of it.
//
// The page moves it from its button handlers: incrementCurrentIndex and
// decrementCurrentIndex go one offered entry on or back, stop at the ends and
// answer whether they moved; `moved` tells the page to ask for the dial's
// click.
// setCurrentIndex puts the wheel on an entry at once, without a click. It
// never reacts to keys itself.
//
// menuModel is a list of texts, numbers, or objects with a `name`. Entries
// listed in hiddenEntries are not offered: they shrink to one empty pixel, so
// they vanish from the wheel, and a move steps over them.
//
// The wheel shows whole rows only: of the room it is given it uses the rows
// that fit whole above and below the centre row (at most rowsAround on each
// side), so that no row is cut through its text (by a heading above the
// wheel or a description below it). Its large text leaves no room for a row
// to peek in. shownTop tells where its top row begins, for a heading over it.
Item {
    id: root

    property var menuModel: []
    property alias delegate: list.delegate
    property alias highlight: list.highlight
    readonly property alias currentIndex: list.currentIndex
    readonly property alias currentItem: list.currentItem
    readonly property alias count: list.count
    // Only the wheel in focus shows the highlight and the active text colour.
    property bool inFocus: true
    property var hiddenEntries: []

    property color highlightColor: Style.menuRowHighlightColor
    property color activeTextColor: Style.activeMenuTextColor
    property color inactiveTextColor: Style.inactiveMenuTextColor
    property int rowHeight: Style.menuRowHeight
    property int textSize: Style.mainScreenBarrelTextSize
    property int animationSpeed: Style.barrelAnimationMs

    // Where the centre row begins, in the wheel's own coordinates: the
    // screen's centre row less the wheel's distance from the top of the screen.
    property real highlightBegin: 0
    // At most this many whole rows are seen above the centre row, and as
    // many below it; negative: as many as fit.
    property int rowsAround: -1
    // The whole rows seen above and below the centre row.
    readonly property int rowsAbove: wholeRows(Math.floor(highlightBegin / rowHeight))
    readonly property int rowsBelow: wholeRows(Math.floor((height - highlightBegin - rowHeight) / rowHeight))
    // The part of the wheel the rows are seen in: from the top of the first
    // whole row above the centre row to the bottom of the last whole one
    // below it.
    readonly property real shownTop: Math.max(0, highlightBegin - rowsAbove * rowHeight)
    readonly property real shownBottom: Math.min(height, highlightBegin + rowHeight + rowsBelow * rowHeight)
    // The list view inside, for the delegates' attached properties.
    readonly property alias view: list

    signal moved(int index)

    // The whole rows that fit, within rowsAround.
    function wholeRows(fitting) {
        var rows = Math.max(0, fitting)
        return rowsAround < 0 ? rows : Math.min(rows, rowsAround)
    }

    function getCurrentIndex() {
        return list.currentIndex
    }

    // Puts the wheel on the entry at once: a negative index counts as 0, one
    // beyond the last as the last; nothing happens for the current entry.
    function setCurrentIndex(index) {
        if (list.count > 0)
            index = Math.min(index, list.count - 1)
        index = Math.max(0, index)
        if (index === list.currentIndex)
            return
        list.highlightMoveDuration = 0
        list.currentIndex = index
        list.positionViewAtIndex(index, ListView.SnapPosition)
        list.highlightMoveDuration = Qt.binding(function () {
            return root.animationSpeed
        })
    }

    function incrementCurrentIndex() {
        return step(1)
    }

    function decrementCurrentIndex() {
        return step(-1)
    }

    function step(direction) {
        var to = list.currentIndex + direction
        while (to >= 0 && to < list.count && !isShown(to))
            to += direction
        if (to < 0 || to >= list.count)
            return false
        list.currentIndex = to
        moved(to)
        return true
    }

    // Whether the entry is offered.
    function isShown(index) {
        return !hiddenEntries || hiddenEntries.indexOf(index) < 0
    }

    // The text of an entry of menuModel.
    function entryText(entry) {
        if (entry === undefined || entry === null)
            return ""
        if (typeof entry === "object")
            return entry.name === undefined || entry.name === null ? "" : String(entry.name)
        return String(entry)
    }

    // The screen is the outermost item of the unit's screen size above the
    // wheel (the entry screen, also when a demo drawing holds it).
    function calculateHighlightPosition() {
        var screen = null
        for (var item = root.parent; item; item = item.parent) {
            if (item.width === Style.screenWidth && item.height === Style.screenHeight)
                screen = item
        }
        var top = screen ? root.mapToItem(screen, 0, 0).y : 0
        highlightBegin = (Style.screenHeight - rowHeight) / 2 - top
        if (list.currentIndex >= 0)
            list.positionViewAtIndex(list.currentIndex, ListView.SnapPosition)
    }

    onMenuModelChanged: calculateHighlightPosition()
    onYChanged: calculateHighlightPosition()
    Component.onCompleted: calculateHighlightPosition()

    ListView {
        id: list
        objectName: "barrelList"
        x: 0
        y: root.shownTop
        width: root.width
        height: Math.max(0, root.shownBottom - root.shownTop)
        clip: true
        model: root.menuModel
        // The buttons move it, never the keys or a finger.
        interactive: false
        keyNavigationEnabled: false
        highlightRangeMode: ListView.StrictlyEnforceRange
        preferredHighlightBegin: root.highlightBegin - root.shownTop
        preferredHighlightEnd: root.highlightBegin - root.shownTop + root.rowHeight
        highlightFollowsCurrentItem: true
        highlightMoveDuration: root.animationSpeed
        highlightMoveVelocity: -1
        highlightResizeDuration: 0

        highlight: Rectangle {
            visible: root.inFocus
            radius: Style.barrelRadius
            color: root.highlightColor
        }

        delegate: Item {
            readonly property bool current: ListView.isCurrentItem
            readonly property bool shown: root.isShown(index)

            objectName: "entry" + index
            width: ListView.view ? ListView.view.width : 0
            height: shown ? root.rowHeight : 1

            Text {
                objectName: "entryText"
                anchors.fill: parent
                visible: parent.shown
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: parent.current && root.inFocus ? root.activeTextColor : root.inactiveTextColor
                font.family: Style.defaultFont
                font.pixelSize: parent.current ? root.textSize * 1.5 : root.textSize
                // The enlarged current entry shrinks to its column rather
                // than spill over the next one (a year in its column).
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: root.textSize
                text: root.entryText(typeof modelData !== "undefined" ? modelData : model)
            }
        }
    }
}
