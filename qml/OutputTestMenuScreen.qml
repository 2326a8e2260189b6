import QtQuick 2.7
import "Modules"

// The output test: the devices in a row on top, the actuators of the chosen
// one below with the value each was last driven to, and the description of
// the highlighted one at the bottom. Until device mode runs a pop-up asks
// for a long select, which starts it on every device. Then the dial chooses
// the device, select goes into its actuators, and select on an actuator
// opens the value pop-up, where the dial chooses the value and select sends
// it; back returns a level. The menu button goes to the main menu.
Rectangle {
    id: page

    property QtObject localDataModel: null

    readonly property var names: localDataModel ? localDataModel.modelNames : []
    readonly property var rows: localDataModel ? localDataModel.listItems : []
    readonly property var values: localDataModel ? localDataModel.commandValues : []
    readonly property bool deviceMode: localDataModel ? localDataModel.deviceModeEnabled : false
    // 1 the device selector, 2 the value pop-up, 3 the actuators.
    property int focusArea: 1
    // The value the value pop-up shows.
    property int valueIndex: 0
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
        opacity: page.focusArea === 1 ? 1.0 : Style.hiddenRowOpacity
        onModelChanged: page.namesLoaded()
    }

    VX7ListView {
        id: list
        objectName: "itemList"
        anchors.top: selector.bottom
        anchors.bottom: description.top
        anchors.left: parent.left
        anchors.right: parent.right
        visible: page.deviceMode
        model: page.rows
        currentIndex: -1
        delegate: GenericDatapointDelegate {}
        onMoved: page.emitDialEvent({ "makeClick": true })
        // New rows: the highlight goes where the model has it.
        onModelChanged: {
            if (page.focusArea === 1 || !page.localDataModel)
                currentIndex = -1
            else
                showIndex(Math.max(0, page.localDataModel.currentIndex))
        }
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
        id: startPopup
        objectName: "startPopup"
        anchors.centerIn: parent
        width: Style.popupWidth
        height: Style.popupHeight
        radius: Style.popupRadius
        color: Style.secondaryColor
        visible: !page.deviceMode
        // Device mode runs: the chosen device's actuators, afresh.
        onVisibleChanged: {
            if (!visible && page.localDataModel)
                page.localDataModel.modelNameChanged(Math.max(0, selector.currentIndex))
        }

        Text {
            anchors.fill: parent
            anchors.margins: Style.margin
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            color: Style.normalTextColor
            font.family: Style.defaultFont
            font.pixelSize: Style.pageTextSize
            //% "Press and hold %1 button to start device mode"
            text: Helpers.translated("DEVICE_MODE_PRESS_AND_HOLD_TO_START",
                                     "Press and hold %1 button to start device mode").arg("\u2713")
        }
    }

    Rectangle {
        id: valuePopup
        objectName: "valuePopup"
        anchors.centerIn: parent
        width: Style.popupWidth
        height: Style.popupHeight
        radius: Style.popupRadius
        color: Style.secondaryColor
        visible: page.deviceMode && page.focusArea === 2

        Column {
            anchors.centerIn: parent
            width: parent.width - 2 * Style.margin
            spacing: Style.margin

            Text {
                objectName: "valueTitle"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                color: Style.normalTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.menuValueTextSize
                readonly property QtObject row: list.currentIndex >= 0 ? page.rows[list.currentIndex] : null
                //% "Change"
                //% "output value"
                text: Helpers.translated("CHANGE", "Change") + " " + (row ? Helpers.us(row.name) : "") + " "
                      + Helpers.translated("OUTPUT_VALUE", "output value")
            }
            Text {
                objectName: "popupValue"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                color: Style.highlightedTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.popupValueTextSize
                text: page.valueText()
            }
        }
    }

    Component.onCompleted: namesLoaded()

    function valueText() {
        return valueIndex >= 0 && valueIndex < values.length ? values[valueIndex] : ""
    }

    // With one device it is chosen at once.
    function namesLoaded() {
        if (!localDataModel)
            return
        if (selector.count > 0)
            selector.currentIndex = Math.max(0, Math.min(localDataModel.currentModelIndex, selector.count - 1))
        if (names.length === 1 && focusArea === 1)
            chooseDevice()
    }

    function chooseDevice() {
        localDataModel.modelNameChanged(Math.max(0, selector.currentIndex))
        valueIndex = 0
        focusArea = 3
        list.showIndex(0)
        localDataModel.indexChanged(0, visibleRows)
    }

    function stepSelector(steps) {
        var moved = steps < 0 ? selector.decCurrentIndex() : selector.incCurrentIndex()
        if (!moved)
            return
        emitDialEvent({ "makeClick": true })
        valueIndex = 0
        localDataModel.modelNameChanged(selector.currentIndex)
    }

    function stepValue(steps) {
        var to = Math.max(0, Math.min(valueIndex + steps, values.length - 1))
        if (to === valueIndex || values.length === 0)
            return
        valueIndex = to
        emitDialEvent({ "makeClick": true })
    }

    function stepRows(moved) {
        if (moved)
            localDataModel.indexChanged(list.currentIndex, visibleRows)
    }

    function buttonUpPressed(pressType, count) {
        if (!localDataModel || !deviceMode)
            return
        if (focusArea === 1)
            stepSelector(-1)
        else if (focusArea === 2)
            stepValue(-count)
        else
            stepRows(list.decrementCurrentIndex(count))
    }

    function buttonDownPressed(pressType, count) {
        if (!localDataModel || !deviceMode)
            return
        if (focusArea === 1)
            stepSelector(1)
        else if (focusArea === 2)
            stepValue(count)
        else
            stepRows(list.incrementCurrentIndex(count))
    }

    function buttonSelectPressed(pressType) {
        if (!localDataModel)
            return
        if (!deviceMode) {
            if (pressType === Helpers.longPress)
                localDataModel.startDeviceMode()
            return
        }
        if (focusArea === 1) {
            chooseDevice()
        } else if (focusArea === 2) {
            localDataModel.setCurrentCommandValue(valueText())
            focusArea = 3
        } else if (list.count > 0) {
            var row = list.currentIndex
            localDataModel.setSelectedIndex(row)
            // The pop-up starts at the row's value.
            valueIndex = Math.max(0, values.lastIndexOf(rows[row] ? rows[row].value : ""))
            focusArea = 2
        }
    }

    function buttonBackPressed(pressType) {
        if (!localDataModel)
            return
        if (!deviceMode || focusArea === 1) {
            localDataModel.goBack()
        } else if (focusArea === 2) {
            focusArea = 3
        } else if (names.length === 1) {
            localDataModel.goBack()
        } else {
            list.currentIndex = -1
            focusArea = 1
            localDataModel.modelNameChanged(selector.currentIndex)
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
