import QtQuick 2.7
import "Modules"

// The home screen: the installation's tiles in a grid of four columns, and
// beside it the detail panel of the highlighted tile. The dial moves the
// highlight in reading order, stopping at the first and the last tile;
// select opens what the tile stands for, back goes back and the menu button
// opens the main menu. The page keeps its own highlight: it starts at the
// first tile and tells the model each move.
Rectangle {
    id: page

    property QtObject localDataModel: null
    // The root's blink phase (1 or 0.5), lent while the page blinks: a tile
    // whose blink is on, or a detail icon that alternates.
    property real blinkOpacity: 1.0
    readonly property bool blinking: visible && (anyTileBlinks || detail("detailAlternateIcon") !== "")

    readonly property var tiles: localDataModel ? localDataModel.menuItems : []
    readonly property var details: localDataModel ? localDataModel.detailItems : ({})
    readonly property bool anyTileBlinks: {
        for (var i = 0; i < tiles.length; ++i) {
            if (tiles[i] && tiles[i].blink)
                return true
        }
        return false
    }
    // The highlighted tile, kept across new tile lists.
    property int current: 0
    // How far up from the page's bottom edge the root's notice reaches (0
    // while none shows): a row of tiles it would cut stands back, and the
    // highlighted tile's row stays above it.
    property real noticeHeight: 0

    signal emitDialEvent(var modelObject)

    color: Style.backgroundColor
    focus: true

    // A key of the detail map; a missing one reads as the empty text.
    function detail(key) {
        return Helpers.us(details[key])
    }

    Row {
        id: tileRow
        anchors.centerIn: parent
        spacing: Style.margin

        // Its room stays when every row shows, so that the grid stands still.
        Item {
            width: Style.scrollBarWidth
            height: grid.height

            ScrollIndicator {
                objectName: "scrollIndicator"
                height: parent.height
                contentHeight: grid.rows * grid.cellHeight
                visibleHeight: grid.height
                contentY: grid.contentY - grid.originY
            }
        }

        // A home page without tiles says so in their place; not while the
        // tiles just built wait for their first refresh.
        EmptyListText {
            objectName: "noTilesText"
            parent: grid
            visible: grid.count === 0 && !(page.localDataModel && page.localDataModel.tilesPending)
        }

        GridView {
            id: grid
            objectName: "tileGrid"
            readonly property int rows: Math.ceil(count / Style.homeColumns)
            // The rows of tiles shown whole above the notice; every row in
            // view while none shows.
            readonly property real noticeCover: Math.max(0, page.noticeHeight
                                                            - (page.height - tileRow.y - y - height))
            readonly property int shownRows: noticeCover > 0
                                             ? Math.max(0, Math.floor((height - noticeCover) / cellHeight))
                                             : Style.homeVisibleRows
            width: cellWidth * Style.homeColumns
            height: cellHeight * Style.homeVisibleRows
            cellWidth: Math.floor(Style.homeTileSize * 0.85)
            cellHeight: Style.homeTileSize + 5
            clip: true
            // The buttons move it, never the keys or a finger.
            interactive: false
            keyNavigationEnabled: false
            highlightFollowsCurrentItem: false
            model: page.tiles
            onCountChanged: page.showCurrent()
            onModelChanged: page.showCurrent()
            onShownRowsChanged: page.showCurrent()

            delegate: Item {
                id: cell
                readonly property QtObject tile: modelData
                readonly property bool isCurrent: GridView.isCurrentItem
                readonly property string iconPath: tile === null ? ""
                                                   : isCurrent && tile.iconSelected !== "" ? tile.iconSelected
                                                                                           : tile.icon
                readonly property bool hasIcon: tile !== null && tile.icon !== ""

                objectName: "tile" + index
                width: grid.cellWidth
                height: grid.cellHeight
                // A tile the notice would cut stands back while it shows.
                visible: y - grid.contentY + height <= grid.shownRows * grid.cellHeight + 1

                Rectangle {
                    objectName: "tileFrame"
                    anchors.fill: parent
                    anchors.margins: 2
                    radius: width / 4
                    border.width: 2
                    border.color: Style.menuRowHighlightColor
                    color: cell.isCurrent ? Style.menuRowHighlightColor : "transparent"

                    Column {
                        anchors.centerIn: parent
                        width: parent.width - 2 * Style.homeTileTextMargin

                        Item {
                            width: parent.width
                            height: cell.hasIcon ? Style.homeTileIconSize : 0

                            Image {
                                objectName: "tileIcon"
                                anchors.centerIn: parent
                                width: Style.homeTileIconSize
                                height: width
                                fillMode: Image.PreserveAspectFit
                                visible: cell.hasIcon
                                source: cell.hasIcon ? cell.iconPath : ""
                                opacity: cell.tile !== null && cell.tile.blink ? page.blinkOpacity : 1.0
                            }
                        }

                        MarqueeText {
                            id: tileValue
                            objectName: "tileValue"
                            width: parent.width
                            height: implicitHeight * (cell.hasIcon ? 1 : 2)
                            horizontalAlignment: Text.AlignHCenter
                            font.pixelSize: Math.round(Style.hintTextSize * 0.88)
                            color: cell.isCurrent ? Style.highlightedTextColor : Style.normalTextColor
                            text: cell.tile !== null ? Helpers.us(cell.tile.value) : ""
                        }
                    }
                }
            }
        }

        Rectangle {
            id: panel
            objectName: "detailPanel"
            width: Math.round(0.65 * page.width / 2)
            height: grid.height
            radius: 25
            border.width: 2
            border.color: Style.menuRowHighlightColor
            color: "transparent"

            Column {
                anchors.fill: parent
                anchors.margins: Style.homePanelMargin
                spacing: Style.homePanelSpacing

                // Header: the icon with its text, the name and three state
                // icons.
                Row {
                    width: parent.width
                    spacing: Style.homePanelSpacing

                    // As wide as the icon, or as its text (a zone's "DHW3")
                    // where that is wider, so that the text reads whole; the
                    // name keeps the rest, at least half the header.
                    Column {
                        id: headerIconColumn
                        objectName: "headerIconColumn"
                        width: Math.max(Style.homeHeaderIconSize,
                                        Math.min(headerIconText.lineWidth, Math.floor(parent.width / 2)))

                        Image {
                            objectName: "headerIcon"
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: Style.homeHeaderIconSize
                            height: width
                            fillMode: Image.PreserveAspectFit
                            source: page.detail("headerIcon")
                        }

                        MarqueeText {
                            id: headerIconText
                            objectName: "headerIconText"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            font.pixelSize: Style.homeSmallTextSize
                            text: page.detail("headerIconText")
                        }
                    }

                    Column {
                        width: parent.width - headerIconColumn.width - parent.spacing
                        spacing: Style.homePanelSpacing / 2

                        // A name too long for a line takes two, broken at its
                        // blanks ("Cascade" / "overview") and a word too long
                        // for a line between its syllables, with a hyphen, so
                        // that names alike in their first part differ at
                        // rest; one that two lines do not hold runs.
                        Item {
                            id: headerName
                            objectName: "headerNameText2"
                            readonly property string text: page.detail("headerNameText2")
                            readonly property bool twoLines: nameLine.overflow > 0 && nameLines.lineCount <= 2
                                                             && Math.ceil(nameLines.contentWidth) <= width
                            width: parent.width
                            height: twoLines ? nameLines.height : nameLine.height

                            Text {
                                id: nameLines
                                objectName: "headerNameLines"
                                width: parent.width
                                visible: headerName.twoLines
                                wrapMode: Text.WordWrap
                                color: Style.normalTextColor
                                font.family: Style.defaultFont
                                font.pixelSize: Style.homeNameTextSize
                                text: Helpers.hyphenated(headerName.text, function (word) {
                                    return nameMetrics.advanceWidth(word) > nameLines.width
                                })

                                FontMetrics {
                                    id: nameMetrics
                                    font: nameLines.font
                                }
                            }

                            MarqueeText {
                                id: nameLine
                                objectName: "headerNameLine"
                                width: parent.width
                                visible: !headerName.twoLines
                                font.pixelSize: Style.homeNameTextSize
                                text: headerName.text
                            }
                        }

                        Row {
                            spacing: Style.homePanelSpacing / 2

                            Repeater {
                                model: 3

                                Image {
                                    readonly property string key: "headerStateIcon" + (index + 1)
                                    objectName: key
                                    width: Style.homeStateIconSize
                                    height: width
                                    fillMode: Image.PreserveAspectFit
                                    source: page.detail(key)
                                    opacity: page.detail(key + "Rotate") === "true" ? 1.0 : 0.0
                                }
                            }
                        }
                    }
                }

                Rectangle {
                    width: parent.width
                    height: 1
                    color: Style.menuRowHighlightColor
                }

                // The big value and its caption.
                Text {
                    objectName: "bigItemValueText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    elide: Text.ElideRight
                    color: Style.normalTextColor
                    font.family: Style.defaultFont
                    font.pixelSize: Style.homeBigValueTextSize
                    // A long status shrinks to the panel rather than lose
                    // its end.
                    fontSizeMode: Text.HorizontalFit
                    minimumPixelSize: Style.homeSmallTextSize
                    text: page.detail("bigItemValueText")
                }

                Text {
                    objectName: "bigItemUnitText"
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    wrapMode: Text.WordWrap
                    maximumLineCount: 2
                    elide: Text.ElideRight
                    color: Style.valueTextColor
                    font.family: Style.defaultFont
                    font.pixelSize: Style.homeSmallTextSize
                    text: page.detail("bigItemUnitText")
                }

                Rectangle {
                    width: parent.width
                    height: 1
                    color: Style.menuRowHighlightColor
                }

                // The detail area: an icon column beside three lines.
                Row {
                    width: parent.width
                    spacing: Style.homePanelSpacing

                    Column {
                        id: detailIconColumn
                        objectName: "detailIconColumn"
                        readonly property string alternate: page.detail("detailAlternateIcon")
                        readonly property string shown: alternate !== "" && page.blinkOpacity === 1.0
                                                        ? alternate : page.detail("detailIcon")
                        visible: shown !== "" || page.detail("detailIconText") !== ""
                        width: visible ? Style.homeDetailIconSize : 0

                        Image {
                            objectName: "detailIcon"
                            width: Style.homeDetailIconSize
                            height: width
                            fillMode: Image.PreserveAspectFit
                            source: detailIconColumn.shown
                        }

                        MarqueeText {
                            objectName: "detailIconText"
                            width: parent.width
                            horizontalAlignment: Text.AlignHCenter
                            font.pixelSize: Style.homeSmallTextSize
                            text: page.detail("detailIconText")
                        }
                    }

                    Column {
                        width: parent.width - detailIconColumn.width - (detailIconColumn.visible ? parent.spacing : 0)

                        Repeater {
                            model: 3

                            // An empty line takes no room: the lines below
                            // close up.
                            MarqueeText {
                                objectName: "detailTextLine" + (index + 1)
                                width: parent.width
                                visible: text !== ""
                                font.pixelSize: Style.homeSmallTextSize
                                text: page.detail("detailTextLine" + (index + 1))
                            }
                        }
                    }
                }
            }
        }
    }

    // Puts the grid's highlight on the page's tile, the last one when the
    // list got shorter; no click.
    function showCurrent() {
        if (grid.count === 0)
            return
        current = Math.max(0, Math.min(current, grid.count - 1))
        grid.currentIndex = current
        grid.positionViewAtIndex(current, GridView.Contain)
        // Under a notice: the row of the current tile among those above it.
        var row = Math.floor(current / Style.homeColumns)
        var top = Math.round((grid.contentY - grid.originY) / grid.cellHeight)
        if (grid.shownRows > 0 && row >= top + grid.shownRows)
            grid.contentY = grid.originY + (row - grid.shownRows + 1) * grid.cellHeight
    }

    function moveBy(steps) {
        if (grid.count === 0)
            return
        var to = Math.max(0, Math.min(current + steps, grid.count - 1))
        if (to === current)
            return
        current = to
        showCurrent()
        if (localDataModel)
            localDataModel.setHighlightedIndex(to)
        emitDialEvent({ "makeClick": true })
    }

    function buttonUpPressed(pressType, count) {
        moveBy(-(count === undefined ? 1 : count))
    }

    function buttonDownPressed(pressType, count) {
        moveBy(count === undefined ? 1 : count)
    }

    function buttonSelectPressed(pressType) {
        if (localDataModel && grid.count > 0)
            localDataModel.setSelectedIndex(current)
    }

    function buttonBackPressed(pressType) {
        if (localDataModel)
            localDataModel.goBack()
    }

    function buttonMenuPressed(pressType) {
        if (localDataModel)
            localDataModel.goToMenu()
    }

    function detachModel() {
        localDataModel = null
    }
}
