import QtQuick 2.7
import "Modules"

// The page of several named lists (the parameters, signals and counters of
// a unit, the devices of the bus, ...): the names in a row on top, the help
// text and the rows of the chosen list below, and the description of the
// highlighted row at the bottom.
//
// In the row of names the dial chooses the list (its rows follow shortly),
// select goes down into its rows when it has any, back leaves the page. In
// the rows the dial moves the highlight, select opens the row (a long press
// is the model's own) and back returns to the names. A page of one list
// starts in its rows, and back there leaves the page. The menu button goes to
// the main menu.
Rectangle {
    id: page

    property QtObject localDataModel: null

    readonly property var names: localDataModel ? localDataModel.modelNames : []
    readonly property var rows: localDataModel ? localDataModel.listItems : []
    // Whether the rows have the focus, rather than the names.
    property bool inRows: false
    // How many rows the page tells the model it shows.
    readonly property int visibleRows: 10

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
        opacity: page.inRows ? Style.hiddenRowOpacity : 1.0
        // New names: the choice goes where the model has it.
        onModelChanged: page.namesLoaded()
    }

    HintBox {
        id: hint
        objectName: "hintBox"
        anchors.top: selector.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        text: page.inRows && page.localDataModel ? Helpers.us(page.localDataModel.helpText) : ""
    }

    VX7ListView {
        id: list
        objectName: "itemList"
        anchors.top: hint.bottom
        anchors.bottom: description.top
        anchors.left: parent.left
        anchors.right: parent.right
        model: page.rows
        currentIndex: -1
        delegate: GenericDatapointDelegate {}
        onMoved: page.emitDialEvent({ "makeClick": true })
        // New rows: in the rows the highlight goes where the model has it and
        // the description follows; otherwise no row is highlighted.
        onModelChanged: {
            if (page.inRows)
                page.showModelsRow()
            else
                currentIndex = -1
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

    Component.onCompleted: namesLoaded()

    function namesLoaded() {
        if (!localDataModel)
            return
        if (selector.count > 0)
            selector.currentIndex = Math.max(0, Math.min(localDataModel.currentModelIndex, selector.count - 1))
        if (names.length === 1 && !inRows) {
            inRows = true
            showModelsRow()
        }
    }

    // The highlight on the model's row (the first when it has none), told to
    // the model.
    function showModelsRow() {
        if (!localDataModel)
            return
        list.showIndex(Math.max(0, localDataModel.currentIndex))
        localDataModel.indexChanged(list.count > 0 ? list.currentIndex : 0, visibleRows)
    }

    function stepSelector(steps) {
        var moved = false
        for (var remaining = Math.abs(steps); remaining > 0; --remaining) {
            if (!(steps < 0 ? selector.decCurrentIndex() : selector.incCurrentIndex()))
                break
            moved = true
        }
        if (!moved)
            return
        emitDialEvent({ "makeClick": true })
        localDataModel.modelNameChanged(selector.currentIndex)
    }

    function stepRows(moved) {
        if (moved)
            localDataModel.indexChanged(list.currentIndex, visibleRows)
    }

    function buttonUpPressed(pressType, count) {
        if (!localDataModel)
            return
        if (inRows)
            stepRows(list.decrementCurrentIndex(count))
        else
            stepSelector(-count)
    }

    function buttonDownPressed(pressType, count) {
        if (!localDataModel)
            return
        if (inRows)
            stepRows(list.incrementCurrentIndex(count))
        else
            stepSelector(count)
    }

    function buttonSelectPressed(pressType) {
        if (!localDataModel)
            return
        if (!inRows) {
            if (list.count > 0) {
                inRows = true
                showModelsRow()
            }
        } else if (pressType === Helpers.longPress) {
            localDataModel.handleLongSelectPress()
        } else if (list.count > 0) {
            localDataModel.indexSelected(list.currentIndex)
        }
    }

    function buttonBackPressed(pressType) {
        if (!localDataModel)
            return
        if (inRows && names.length !== 1) {
            inRows = false
            list.currentIndex = -1
        } else {
            localDataModel.goBack()
        }
    }

    function buttonMenuPressed(pressType) {
        if (localDataModel)
            localDataModel.goToMenu()
    }

    function detachModel() {
        localDataModel = null
    }
}
