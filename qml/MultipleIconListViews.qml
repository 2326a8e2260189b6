import QtQuick 2.7
import "Modules"

// The page of a menu whose rows are menus themselves (the cascade manager's
// settings): the rows as a carousel of icons on top, the rows of the
// highlighted one's menu in a list below, and the description of the
// highlighted row at the bottom.
//
// On top, the dial moves through the rows that apply; rows that do not are
// shown dimmed and skipped. Select goes down into the list below (and puts
// its name after the title in the status bar), back leaves the page. In the
// list below the dial moves the highlight, select opens the row (a long
// press is the model's own) and back returns to the carousel. A menu of one
// row goes straight to its list. The menu button goes to the main menu.
Rectangle {
    id: page

    property QtObject localDataModel: null

    readonly property var rows: localDataModel ? localDataModel.menuItems : []
    readonly property var subRows: localDataModel && !Helpers.u(localDataModel.subMenuItems)
                                   ? localDataModel.subMenuItems : []
    readonly property string subTitle: localDataModel ? Helpers.us(localDataModel.subTitle) : ""
    // Whether the list below has the focus, rather than the carousel, and
    // its highlighted row.
    property bool inSubList: false
    property int subIndex: 0

    signal emitDialEvent(var modelObject)
    // The status bar shows a pushed title after the screen's own, until the
    // page takes it back.
    signal statusBarTitlePushed(string title)
    signal statusBarTitlePopped

    color: Style.backgroundColor
    focus: true

    Item {
        id: carouselArea
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: Style.dialClearance
        height: Style.carouselHeight

        ListView {
            id: carousel
            objectName: "carousel"
            anchors.fill: parent
            orientation: ListView.Horizontal
            clip: true
            interactive: false
            keyNavigationEnabled: false
            model: page.rows
            highlightRangeMode: ListView.StrictlyEnforceRange
            // Whole pixels: the current entry stands in the middle (to a
            // pixel), its neighbours whole beside it, and the next one out of
            // the row altogether.
            readonly property int entryWidth: Math.floor(width / Style.carouselEntries)
            preferredHighlightBegin: width - 2 * entryWidth
            preferredHighlightEnd: preferredHighlightBegin + entryWidth
            highlightMoveDuration: 0
            highlightFollowsCurrentItem: true
            highlight: GenericHighlight {
                visible: !page.inSubList
            }
            // New rows: the highlight goes where the model has it.
            onModelChanged: page.followModel()

            delegate: Item {
                id: entry

                readonly property QtObject item: modelData
                readonly property bool current: ListView.isCurrentItem

                objectName: "entry" + index
                width: carousel.entryWidth
                height: carousel.height
                opacity: item !== null && item.visible ? 1.0 : Style.hiddenRowOpacity

                Image {
                    id: entryIcon
                    objectName: "entryIcon"
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.top: parent.top
                    anchors.topMargin: Style.margin / 2
                    width: Style.carouselIconSize
                    height: Style.carouselIconSize
                    fillMode: Image.PreserveAspectFit
                    source: entry.item === null ? ""
                                                : entry.current && !page.inSubList && entry.item.iconSelected !== ""
                                                  ? entry.item.iconSelected : entry.item.icon
                }

                // The name under the icon wraps at its blanks; a word too
                // long for a line breaks with a hyphen.
                Text {
                    id: entryName
                    objectName: "entryName"
                    anchors.left: parent.left
                    anchors.right: parent.right
                    anchors.top: entryIcon.bottom
                    anchors.bottom: parent.bottom
                    anchors.leftMargin: Style.margin / 2
                    anchors.rightMargin: Style.margin / 2
                    anchors.topMargin: 1
                    anchors.bottomMargin: 1
                    horizontalAlignment: Text.AlignHCenter
                    verticalAlignment: Text.AlignVCenter
                    wrapMode: Text.Wrap
                    maximumLineCount: Style.carouselNameLines
                    elide: Text.ElideRight
                    color: Style.normalTextColor
                    font.family: Style.defaultFont
                    font.pixelSize: Style.carouselTextSize
                    font.bold: entry.current
                    text: {
                        // Measured in the font it is drawn in (bold while current).
                        var bold = font.bold
                        return Helpers.hyphenated(entry.item !== null ? entry.item.name : "", function (word) {
                            return nameMetrics.advanceWidth(word) > entryName.width
                        })
                    }

                    FontMetrics {
                        id: nameMetrics
                        font: entryName.font
                    }
                }
            }
        }
    }

    Rectangle {
        id: separator
        anchors.top: carouselArea.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: Style.sectionSeparatorHeight
        color: Style.sectionSeparatorColor
    }

    VX7ListView {
        id: subList
        objectName: "subList"
        anchors.top: separator.bottom
        anchors.bottom: description.top
        anchors.left: parent.left
        anchors.right: parent.right
        model: page.subRows
        currentIndex: -1
        delegate: GenericDatapointDelegate {}
        onMoved: page.emitDialEvent({ "makeClick": true })
        // New rows below (or the same ones again): the highlight stays, and
        // the description follows the row it is on now.
        onModelChanged: {
            if (page.inSubList) {
                showIndex(page.subIndex)
                page.subRowHighlighted()
            } else {
                currentIndex = -1
            }
        }
    }

    DescriptionBox {
        id: description
        objectName: "descriptionBox"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        description: page.localDataModel ? Helpers.us(page.localDataModel.description) : ""
        symbolicName: page.localDataModel ? Helpers.us(page.localDataModel.indexText) : ""
    }

    Connections {
        target: page.localDataModel
        function onCurrentIndexChanged() {
            page.followModel()
        }
    }

    // Once the model has entered the screen (and the entry screen listens to
    // the page): off a row that does not apply, and straight into the list
    // of a carousel of one row.
    onRowsChanged: Qt.callLater(page.rowsLoaded)
    onSubTitleChanged: {
        if (inSubList) {
            statusBarTitlePopped()
            statusBarTitlePushed(subTitle)
        }
    }
    Component.onCompleted: {
        followModel()
        Qt.callLater(page.rowsLoaded)
    }

    function followModel() {
        if (!localDataModel || carousel.count === 0)
            return
        carousel.currentIndex = Math.max(0, Math.min(localDataModel.currentIndex, carousel.count - 1))
    }

    function rowApplies(index) {
        var row = rows[index]
        return row !== undefined && row !== null && row.visible === true
    }

    // The next row that applies from the index on in the direction; -1 when
    // there is none.
    function applyingRow(index, direction) {
        while (index >= 0 && index < carousel.count && !rowApplies(index))
            index += direction
        return index >= 0 && index < carousel.count ? index : -1
    }

    function highlightRow(index) {
        carousel.currentIndex = index
        if (localDataModel && typeof localDataModel.setHighlightedIndex === "function")
            localDataModel.setHighlightedIndex(index)
    }

    // Moves the carousel by the dial's steps over the rows that apply;
    // answers whether it moved.
    function stepCarousel(steps) {
        var direction = steps < 0 ? -1 : 1
        var to = carousel.currentIndex
        for (var remaining = Math.abs(steps); remaining > 0; --remaining) {
            var next = applyingRow(to + direction, direction)
            if (next < 0)
                break
            to = next
        }
        if (to === carousel.currentIndex)
            return false
        highlightRow(to)
        emitDialEvent({ "makeClick": true })
        return true
    }

    function enterSubList() {
        if (inSubList || !rowApplies(carousel.currentIndex))
            return
        inSubList = true
        subIndex = 0
        subList.showIndex(0)
        subRowHighlighted()
        statusBarTitlePushed(subTitle)
    }

    function leaveSubList() {
        if (!inSubList)
            return
        statusBarTitlePopped()
        inSubList = false
        subIndex = 0
        subList.currentIndex = -1
    }

    function rowsLoaded() {
        if (!localDataModel || carousel.count === 0)
            return
        if (!rowApplies(carousel.currentIndex)) {
            var applying = applyingRow(carousel.currentIndex, 1)
            if (applying < 0)
                applying = applyingRow(carousel.currentIndex, -1)
            if (applying >= 0)
                highlightRow(applying)
        }
        if (rows.length === 1)
            enterSubList()
    }

    function subRowHighlighted() {
        subIndex = Math.max(0, subList.currentIndex)
        if (localDataModel && subList.count > 0 && typeof localDataModel.setHighlightedSubIndex === "function")
            localDataModel.setHighlightedSubIndex(subList.currentIndex)
    }

    function buttonUpPressed(pressType, count) {
        if (!inSubList)
            stepCarousel(-count)
        else if (subList.decrementCurrentIndex(count))
            subRowHighlighted()
    }

    function buttonDownPressed(pressType, count) {
        if (!inSubList)
            stepCarousel(count)
        else if (subList.incrementCurrentIndex(count))
            subRowHighlighted()
    }

    function buttonSelectPressed(pressType) {
        if (!localDataModel)
            return
        if (!inSubList) {
            enterSubList()
        } else if (pressType === Helpers.longPress) {
            localDataModel.handleLongSelectPress()
        } else if (subList.count > 0 && typeof localDataModel.setSelectedSubIndex === "function") {
            localDataModel.setSelectedSubIndex(subList.currentIndex)
        }
    }

    function buttonBackPressed(pressType) {
        if (inSubList)
            leaveSubList()
        else if (localDataModel)
            localDataModel.goBack()
    }

    function buttonMenuPressed(pressType) {
        if (localDataModel)
            localDataModel.goToMenu()
    }

    function detachModel() {
        leaveSubList()
        localDataModel = null
    }
}
