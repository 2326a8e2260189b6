import QtQuick 2.7
import "."

// A row of names (texts, or objects with a name) of which the current one
// stands in the middle, in bold, with its neighbours smaller beside it, each
// whole in its side or not shown (an arrow tells that there are more); it
// does not wrap. The page moves it from its button handlers: incCurrentIndex
// and decCurrentIndex move one step and answer whether it moved; `moved`
// tells the page to ask for the dial's click. It never reacts to keys itself.
Item {
    id: root

    property alias model: list.model
    property alias currentIndex: list.currentIndex
    readonly property alias count: list.count
    // The share of the width the current name takes.
    property real entryWidthShare: 0.5
    // Shown in place of the names while there is none; a page that says it
    // in its own words gives "".
    //% "Nothing to show here."
    property string emptyText: Helpers.translated("LIST_EMPTY", "Nothing to show here.")

    signal moved(int index)

    implicitHeight: Style.menuRowHeight

    function getCurrentIndex() {
        return list.currentIndex
    }

    function incCurrentIndex() {
        return step(1)
    }

    function decCurrentIndex() {
        return step(-1)
    }

    function step(direction) {
        var to = list.currentIndex + direction
        if (to < 0 || to >= list.count)
            return false
        list.currentIndex = to
        moved(to)
        return true
    }

    ListView {
        id: list
        objectName: "rotatingList"
        anchors.fill: parent
        orientation: ListView.Horizontal
        clip: true
        interactive: false
        keyNavigationEnabled: false
        highlightRangeMode: ListView.StrictlyEnforceRange
        // Whole pixels, so that no neighbour stands a fraction of a pixel
        // out of the row.
        readonly property int sideWidth: Math.floor(width * (1 - root.entryWidthShare) / 2)
        preferredHighlightBegin: sideWidth
        preferredHighlightEnd: width - sideWidth
        // The rows change their widths with the current one: once they have,
        // the current one goes back to the middle.
        onCurrentIndexChanged: Qt.callLater(list.centreCurrent)
        function centreCurrent() {
            if (currentIndex >= 0) {
                forceLayout()
                positionViewAtIndex(currentIndex, ListView.Center)
            }
        }
        // The view keeps a highlight of its own to track the current name:
        // it takes the name's place and width at once, as the names do.
        highlightMoveDuration: 0
        highlightResizeDuration: 0

        // The current name takes its share in the middle, each neighbour the
        // half of the rest beside it, so that no name is cut at the edges.
        delegate: Item {
            id: entry
            readonly property bool current: index === list.currentIndex
            objectName: "entry" + index
            width: current ? list.width - 2 * list.sideWidth : list.sideWidth
            height: list.height

            Text {
                objectName: "entryText"
                anchors.fill: parent
                // The arrows stand at the outer edges of the neighbours.
                anchors.leftMargin: Style.margin + (index < list.currentIndex ? previousArrow.width : 0)
                anchors.rightMargin: Style.margin + (index > list.currentIndex ? nextArrow.width : 0)
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                // A neighbour too long for its side is left out. It stands
                // back by its size, not by a fainter colour: a page may dim
                // the whole row, and it must stay readable then.
                visible: entry.current || implicitWidth <= width
                color: Style.normalTextColor
                font.family: Style.defaultFont
                font.pixelSize: entry.current ? Style.menuTextSize : Style.menuValueTextSize
                font.bold: entry.current
                text: typeof modelData === "string" ? modelData : (modelData && modelData.name ? modelData.name : "")
            }
        }
    }

    EmptyListText {
        objectName: "emptyListText"
        visible: list.count === 0 && root.emptyText !== ""
        // Readable when the page dims the row, as the names are.
        color: Style.normalTextColor
        font.pixelSize: Style.menuValueTextSize
        text: root.emptyText
    }

    Text {
        id: previousArrow
        objectName: "previousArrow"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        visible: list.currentIndex > 0
        color: Style.normalTextColor
        font.family: Style.defaultFont
        font.pixelSize: Style.menuTextSize
        text: "\u2039"
    }

    Text {
        id: nextArrow
        objectName: "nextArrow"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: list.currentIndex < list.count - 1
        color: Style.normalTextColor
        font.family: Style.defaultFont
        font.pixelSize: Style.menuTextSize
        text: "\u203a"
    }
}
