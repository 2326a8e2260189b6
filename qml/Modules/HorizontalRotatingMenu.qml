import QtQuick 2.7
import "."

// A row of names (texts, or objects with a name) of which the current one
// stands in the middle, with its neighbours dimmed beside it; it does not
// wrap. The page moves it from its button handlers: incCurrentIndex and
// decCurrentIndex move one step and answer whether it moved; `moved` tells
// the page to ask for the dial's click. It never reacts to keys itself.
Item {
    id: root

    property alias model: list.model
    property alias currentIndex: list.currentIndex
    readonly property alias count: list.count
    // The share of the width the current name takes.
    property real entryWidthShare: 0.5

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
        preferredHighlightBegin: (width - width * root.entryWidthShare) / 2
        preferredHighlightEnd: preferredHighlightBegin + width * root.entryWidthShare
        highlightMoveDuration: 0

        delegate: Item {
            objectName: "entry" + index
            width: list.width * root.entryWidthShare
            height: list.height

            Text {
                anchors.fill: parent
                anchors.leftMargin: Style.margin
                anchors.rightMargin: Style.margin
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                opacity: index === list.currentIndex ? 1.0 : Style.hiddenRowOpacity
                color: Style.normalTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.menuTextSize
                font.bold: index === list.currentIndex
                text: typeof modelData === "string" ? modelData : (modelData && modelData.name ? modelData.name : "")
            }
        }
    }

    Text {
        objectName: "previousArrow"
        anchors.left: parent.left
        anchors.verticalCenter: parent.verticalCenter
        visible: list.currentIndex > 0
        color: Style.normalTextColor
        font.pixelSize: Style.menuTextSize
        text: "\u2039"
    }

    Text {
        objectName: "nextArrow"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: list.currentIndex < list.count - 1
        color: Style.normalTextColor
        font.pixelSize: Style.menuTextSize
        text: "\u203a"
    }
}
