import QtQuick 2.7
import "Modules"

// The modulation grid of the burners: the burner selector on top, two
// readings, the grid of pressure (P) and fan speed (V) at minimum, start and
// maximum power, then "revert" (with the time of the last confirm) and
// "confirm". A cell that differs from its backup shows the backup before it;
// one whose written value the device did not confirm is marked with " ?".
// Select on a cell opens the edit pop-up, where the dial changes the value
// within the bounds the model gives and select writes it.
Rectangle {
    id: page

    property QtObject localDataModel: null

    readonly property var names: localDataModel ? localDataModel.modelNames : []
    readonly property var rows: localDataModel ? localDataModel.listItems : []
    readonly property var current: localDataModel ? localDataModel.currentValues : []
    readonly property var backup: localDataModel ? localDataModel.backupValues : []
    readonly property var unconfirmed: localDataModel ? localDataModel.unconfirmedCells : []
    // 0 the burner selector, 1 the grid, 2 revert, 3 confirm, 4 the edit
    // pop-up.
    property int focusArea: 1
    property int cell: 0
    property real editValue: 0
    readonly property int decimals: {
        var step = localDataModel ? localDataModel.datapointIncrement : 1
        return Math.max(0, Math.ceil(Math.log(1 / Math.max(0.001, step)) / Math.LN10))
    }
    readonly property bool pending: {
        for (var i = 0; i < current.length; ++i) {
            if (i >= backup.length || Number(current[i]) !== Number(backup[i]))
                return true
        }
        return false
    }

    signal emitDialEvent(var modelObject)

    color: Style.backgroundColor
    focus: true

    HorizontalRotatingMenu {
        id: selector
        objectName: "modelSelector"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: Style.dialClearance
        model: page.names
        opacity: page.focusArea === 0 ? 1.0 : Style.hiddenRowOpacity
        onModelChanged: page.namesLoaded()
    }

    // The readings, the grid and the two fields do not all fit above the
    // description: the part between them scrolls to the row in focus. It
    // shows whole rows only (the two readings share one), so that no text is
    // cut at its edges. As in every list, a field's highlight reaches the
    // page's left edge and its text stands the rows' margin in.
    Flickable {
        id: scroller
        objectName: "scroller"
        anchors.top: selector.bottom
        height: Math.floor((description.y - selector.y - selector.height) / Style.menuRowHeight) * Style.menuRowHeight
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: Style.dialClearance
        clip: true
        interactive: false
        contentWidth: width
        contentHeight: content.height

        Column {
            id: content
            width: scroller.width

            Repeater {
                model: Math.min(2, page.rows.length)
                delegate: Text {
                    objectName: "reading" + index
                    x: Style.rowMargin
                    width: content.width - Style.rowMargin
                    height: Style.menuRowHeight / 2
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    color: Style.normalTextColor
                    font.family: Style.defaultFont
                    font.pixelSize: Style.menuValueTextSize
                    readonly property QtObject row: page.rows[index]
                    text: row ? Helpers.us(row.name) + ": " + Helpers.us(row.value) : ""
                }
            }

            Grid {
                id: grid
                objectName: "grid"
                columns: 4
                flow: Grid.LeftToRight
                x: Style.rowMargin
                width: content.width - Style.rowMargin
                readonly property real cellWidth: width / 4

                Repeater {
                    // Heads, then per row its head and three cells.
                    //% "min"
                    //% "start"
                    //% "max"
                    //% "P (Bar)"
                    //% "V (%)"
                    model: ["", Helpers.translated("MIN", "min"), Helpers.translated("START", "start"),
                        Helpers.translated("MAX", "max"), Helpers.translated("P_BAR", "P (Bar)"), 0, 2, 4,
                        Helpers.translated("V_%", "V (%)"), 1, 3, 5]
                    delegate: Rectangle {
                        readonly property bool isCell: typeof modelData === "number"
                        readonly property int cellIndex: isCell ? modelData : -1
                        readonly property bool highlighted: isCell && page.focusArea >= 1 && page.focusArea !== 2
                                                            && page.focusArea !== 3 && page.cell === cellIndex
                        objectName: isCell ? "cell" + cellIndex : "head" + index
                        width: grid.cellWidth
                        height: Style.menuRowHeight
                        color: highlighted ? Style.menuRowHighlightColor : "transparent"

                        Text {
                            anchors.fill: parent
                            horizontalAlignment: Text.AlignHCenter
                            verticalAlignment: Text.AlignVCenter
                            elide: Text.ElideRight
                            color: parent.highlighted ? Style.highlightedTextColor : Style.normalTextColor
                            font.family: Style.defaultFont
                            font.pixelSize: Style.menuValueTextSize
                            text: parent.isCell ? page.cellText(parent.cellIndex) : modelData
                        }
                    }
                }
            }

            Rectangle {
                id: revertField
                objectName: "revertField"
                width: content.width
                height: Style.menuRowHeight
                color: page.focusArea === 2 ? Style.menuRowHighlightColor : "transparent"
                Text {
                    anchors.fill: parent
                    anchors.leftMargin: Style.rowMargin
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    color: page.focusArea === 2 ? Style.highlightedTextColor : Style.normalTextColor
                    font.family: Style.defaultFont
                    font.pixelSize: Style.menuTextSize
                    readonly property var stamp: page.localDataModel ? page.localDataModel.backupTimestamp : undefined
                    // "since" only with the time of the backup to follow it.
                    //% "Revert changes since"
                    //% "Revert changes"
                    text: stamp && !isNaN(stamp.getTime())
                          ? Helpers.translated("CHANGES_REVERT_SINCE", "Revert changes since") + " "
                            + Qt.formatDateTime(stamp, "dd/MM/yyyy hh:mm")
                          : Helpers.translated("CHANGES_REVERT", "Revert changes")
                }
            }

            Rectangle {
                id: confirmField
                objectName: "confirmField"
                width: content.width
                height: Style.menuRowHeight
                color: page.focusArea === 3 ? Style.menuRowHighlightColor : "transparent"
                Text {
                    anchors.fill: parent
                    anchors.leftMargin: Style.rowMargin
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    color: page.focusArea === 3 ? Style.highlightedTextColor : Style.normalTextColor
                    font.family: Style.defaultFont
                    font.pixelSize: Style.menuTextSize
                    //% "Confirm changes"
                    text: Helpers.translated("CHANGES_CONFIRM", "Confirm changes")
                }
            }
        }
    }

    ScrollIndicator {
        objectName: "scrollIndicator"
        x: Math.floor((Style.rowMargin - width) / 2)
        y: scroller.y
        height: scroller.height
        contentHeight: scroller.contentHeight
        visibleHeight: scroller.height
        contentY: scroller.contentY
    }

    DescriptionBox {
        id: description
        objectName: "descriptionBox"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        description: page.localDataModel ? Helpers.us(page.localDataModel.description) : ""
    }

    Rectangle {
        id: editPopup
        objectName: "editPopup"
        anchors.centerIn: parent
        width: Style.popupWidth
        height: Style.popupHeight
        radius: Style.popupRadius
        color: Style.secondaryColor
        visible: page.focusArea === 4

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Style.margin
            spacing: Style.margin

            Text {
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                color: Style.normalTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.menuValueTextSize
                //% "Change current value"
                text: Helpers.translated("CURRENT_VALUE_CHANGE", "Change current value")
            }
            Text {
                objectName: "popupValue"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Style.highlightedTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.popupValueTextSize
                text: Number(page.editValue).toFixed(page.decimals)
            }
        }
    }

    Component.onCompleted: namesLoaded()

    onFocusAreaChanged: showFocus()
    onCellChanged: showFocus()

    // Scrolls the row in focus into view: the field, or the grid's row of
    // the cell (the readings stay in view above the grid's first row).
    function showFocus() {
        var top = 0
        var bottom = 0
        if (focusArea === 2 || focusArea === 3) {
            var field = focusArea === 2 ? revertField : confirmField
            top = field.y
            bottom = field.y + field.height
        } else if (focusArea === 1) {
            var row = 1 + cell % 2
            top = grid.y + row * Style.menuRowHeight
            bottom = top + Style.menuRowHeight
            if (row === 1)
                top = 0
        } else {
            return
        }
        if (top < scroller.contentY)
            scroller.contentY = top
        else if (bottom > scroller.contentY + scroller.height)
            scroller.contentY = Math.max(0, bottom - scroller.height)
    }

    function cellText(index) {
        if (index >= current.length)
            return ""
        var text = Number(current[index]).toFixed(1)
        if (index < backup.length && Number(backup[index]) !== Number(current[index]))
            text = Number(backup[index]).toFixed(1) + " > " + text
        for (var i = 0; i < unconfirmed.length; ++i) {
            if (Number(unconfirmed[i]) === index)
                return text + " ?"
        }
        return text
    }

    function rounded(value) {
        var factor = Math.pow(10, decimals)
        return Math.round(value * factor) / factor
    }

    // With one burner it is loaded at once and the grid keeps the focus.
    function namesLoaded() {
        if (!localDataModel)
            return
        if (selector.count > 0)
            selector.currentIndex = Math.max(0, Math.min(localDataModel.currentModelIndex, selector.count - 1))
        if (names.length === 1 && focusArea === 0) {
            focusArea = 1
            localDataModel.modelNameChanged(0)
        }
    }

    function toSelector() {
        focusArea = 0
        cell = 0
        localDataModel.modelNameChanged(Math.max(0, selector.currentIndex))
    }

    function toGrid() {
        focusArea = 1
        localDataModel.indexChanged(cell, 10)
    }

    // Changes are reverted or confirmed first.
    function warnPending() {
        localDataModel.notifyPendingChanges()
    }

    function buttonUpPressed(pressType, count) {
        if (!localDataModel)
            return
        if (focusArea === 0) {
            if (selector.decCurrentIndex()) {
                emitDialEvent({ "makeClick": true })
                localDataModel.modelNameChanged(selector.currentIndex)
            }
        } else if (focusArea === 1) {
            if (cell > 0) {
                cell -= 1
                emitDialEvent({ "makeClick": true })
                localDataModel.indexChanged(cell, 10)
            }
        } else if (focusArea === 2) {
            toGrid()
        } else if (focusArea === 3) {
            focusArea = 2
        } else {
            editValue = Math.max(localDataModel.datapointMin, rounded(editValue - localDataModel.datapointIncrement))
        }
    }

    function buttonDownPressed(pressType, count) {
        if (!localDataModel)
            return
        if (focusArea === 0) {
            if (selector.incCurrentIndex()) {
                emitDialEvent({ "makeClick": true })
                localDataModel.modelNameChanged(selector.currentIndex)
            }
        } else if (focusArea === 1) {
            emitDialEvent({ "makeClick": true })
            if (cell < 5) {
                cell += 1
                localDataModel.indexChanged(cell, 10)
            } else {
                focusArea = 2
            }
        } else if (focusArea === 2) {
            focusArea = 3
        } else if (focusArea === 4) {
            editValue = Math.min(localDataModel.datapointMax, rounded(editValue + localDataModel.datapointIncrement))
        }
    }

    function buttonSelectPressed(pressType) {
        if (!localDataModel)
            return
        if (focusArea === 0) {
            focusArea = 1
            localDataModel.indexChanged(cell, 10)
        } else if (focusArea === 1) {
            if (pressType === Helpers.longPress) {
                localDataModel.handleLongSelectPress()
            } else {
                editValue = rounded(Number(current[cell]))
                focusArea = 4
            }
        } else if (focusArea === 2) {
            localDataModel.revertCurrentSettings()
            toSelector()
        } else if (focusArea === 3) {
            localDataModel.confirmCurrentSettings()
            toSelector()
        } else {
            localDataModel.gridValueChanged(cell, editValue)
            toGrid()
        }
    }

    function buttonBackPressed(pressType) {
        if (!localDataModel)
            return
        if (focusArea === 4) {
            toGrid()
        } else if (focusArea === 0) {
            localDataModel.goBack()
        } else if (pending) {
            warnPending()
        } else if (names.length === 1) {
            localDataModel.goBack()
        } else {
            toSelector()
        }
    }

    function buttonMenuPressed(pressType) {
        if (!localDataModel)
            return
        if (pending)
            warnPending()
        else
            localDataModel.goToMenu()
    }

    function detachModel() {
        localDataModel = null
    }
}
