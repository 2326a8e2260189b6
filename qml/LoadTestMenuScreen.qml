import QtQuick 2.7
import "Modules"

// The load test: the devices in a row on top, a hint, the chosen device's
// rows (its load-test mode first, then what it reports during the test),
// the burner button of a modulating burner, and the description at the
// bottom. The mode pop-up switches the device into a load-test mode. Back
// stops every running test and leaves; menu leaves them running (a long
// menu press saves the simulation values).
Rectangle {
    id: page

    property QtObject localDataModel: null

    readonly property var names: localDataModel ? localDataModel.modelNames : []
    readonly property var rows: localDataModel ? localDataModel.listItems : []
    readonly property var modes: localDataModel ? localDataModel.loadTestModes : []
    readonly property bool burnerShown: localDataModel ? localDataModel.modulatingBurnerPresent : false
    // 1 the device selector, 2 the mode pop-up, 3 the rows, 4 the burner
    // button.
    property int focusArea: localDataModel && localDataModel.modelPreselected ? 3 : 1
    // The mode the pop-up shows.
    property int modeIndex: 0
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

    HintBox {
        id: hint
        objectName: "hintBox"
        anchors.top: selector.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        //% "Select a device"
        //% "Press and hold %1 to change the load test mode"
        text: page.focusArea === 1 ? Helpers.translated("LOAD_TEST_DEVICE_SELECT", "Select a device")
                                   : Helpers.translated("LOAD_TEST_PRESS_AND_HOLD_TO_CHANGE_MODE",
                                                        "Press and hold %1 to change the load test mode").arg("\u2713")
    }

    VX7ListView {
        id: list
        objectName: "itemList"
        anchors.top: hint.bottom
        anchors.bottom: burnerButton.top
        anchors.left: parent.left
        anchors.right: parent.right
        model: page.rows
        currentIndex: -1
        delegate: GenericDatapointDelegate {}
        onMoved: page.emitDialEvent({ "makeClick": true })
        onModelChanged: {
            if (page.focusArea === 1 || !page.localDataModel)
                currentIndex = -1
            else
                showIndex(Math.max(0, page.localDataModel.currentIndex))
        }
    }

    Rectangle {
        id: burnerButton
        objectName: "burnerButton"
        anchors.bottom: description.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: Style.dialClearance
        height: page.burnerShown ? Style.menuRowHeight : 0
        visible: page.burnerShown
        color: page.focusArea === 4 ? Style.menuRowHighlightColor : "transparent"

        Text {
            anchors.fill: parent
            anchors.leftMargin: Style.rowMargin
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            color: page.focusArea === 4 ? Style.highlightedTextColor : Style.normalTextColor
            font.family: Style.defaultFont
            font.pixelSize: Style.menuTextSize
            //% "Configure Modulating Burners"
            text: Helpers.translated("MODULATING_BURNERS_CONFIGURE", "Configure Modulating Burners")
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

    Rectangle {
        id: modePopup
        objectName: "modePopup"
        anchors.centerIn: parent
        width: Style.popupWidth
        height: Style.popupHeight
        radius: Style.popupRadius
        color: Style.secondaryColor
        visible: page.focusArea === 2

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
                //% "Change load test mode"
                text: Helpers.translated("LOAD_TEST_CHANGE_MODE", "Change load test mode")
            }
            Text {
                objectName: "popupValue"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                elide: Text.ElideRight
                color: Style.highlightedTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.popupValueTextSize
                text: page.modeIndex >= 0 && page.modeIndex < page.modes.length ? page.modes[page.modeIndex] : ""
            }
        }
    }

    Component.onCompleted: namesLoaded()

    // With one device, or a device chosen before, the mode pop-up opens at
    // once when the model asks for it, else the rows take the focus.
    function namesLoaded() {
        if (!localDataModel)
            return
        if (selector.count > 0)
            selector.currentIndex = Math.max(0, Math.min(localDataModel.currentModelIndex, selector.count - 1))
        if ((names.length === 1 && focusArea === 1) || localDataModel.modelPreselected) {
            modeIndex = 0
            if (localDataModel.showChangeModePopup) {
                focusArea = 2
            } else {
                focusArea = 3
                list.showIndex(0)
            }
        }
    }

    function openPopup() {
        modeIndex = 0
        focusArea = 2
    }

    function toRows() {
        focusArea = 3
        if (list.currentIndex < 0)
            list.showIndex(0)
        localDataModel.indexChanged(Math.max(0, list.currentIndex), visibleRows)
    }

    function stepSelector(steps) {
        var moved = steps < 0 ? selector.decCurrentIndex() : selector.incCurrentIndex()
        if (!moved)
            return
        emitDialEvent({ "makeClick": true })
        localDataModel.modelNameChanged(selector.currentIndex)
    }

    function stepMode(steps) {
        var to = Math.max(0, Math.min(modeIndex + steps, modes.length - 1))
        if (to === modeIndex || modes.length === 0)
            return
        modeIndex = to
        emitDialEvent({ "makeClick": true })
    }

    function buttonUpPressed(pressType, count) {
        if (!localDataModel)
            return
        if (focusArea === 1) {
            stepSelector(-1)
        } else if (focusArea === 2) {
            stepMode(-count)
        } else if (focusArea === 4) {
            focusArea = 3
            emitDialEvent({ "makeClick": true })
            localDataModel.indexChanged(list.currentIndex, visibleRows)
        } else if (list.decrementCurrentIndex(count)) {
            localDataModel.indexChanged(list.currentIndex, visibleRows)
        }
    }

    function buttonDownPressed(pressType, count) {
        if (!localDataModel)
            return
        if (focusArea === 1) {
            stepSelector(1)
        } else if (focusArea === 2) {
            stepMode(count)
        } else if (focusArea === 3) {
            if (list.incrementCurrentIndex(count)) {
                localDataModel.indexChanged(list.currentIndex, visibleRows)
            } else if (burnerShown) {
                focusArea = 4
                emitDialEvent({ "makeClick": true })
                localDataModel.description = ""
            }
        }
    }

    function buttonSelectPressed(pressType) {
        if (!localDataModel)
            return
        if (focusArea === 1) {
            localDataModel.modelNameChanged(Math.max(0, selector.currentIndex))
            openPopup()
        } else if (focusArea === 2) {
            if (localDataModel.setSelectedLoadTestMode(modeIndex))
                toRows()
        } else if (focusArea === 4) {
            if (pressType === Helpers.longPress)
                openPopup()
            else
                localDataModel.configureBurnersButtonPushed()
        } else if (pressType === Helpers.longPress || list.currentIndex <= 0) {
            openPopup()
        } else {
            localDataModel.indexSelected(list.currentIndex)
        }
    }

    function buttonBackPressed(pressType) {
        if (!localDataModel)
            return
        if (focusArea === 1) {
            localDataModel.leaveChimneyScreen(true)
            localDataModel.goBack()
        } else if (focusArea === 2) {
            toRows()
        } else if (names.length === 1) {
            localDataModel.leaveChimneyScreen(true)
            localDataModel.goBack()
        } else {
            list.currentIndex = -1
            focusArea = 1
        }
    }

    function buttonMenuPressed(pressType) {
        if (!localDataModel)
            return
        if (pressType === Helpers.longPress) {
            localDataModel.saveSimulationDatapoints()
            return
        }
        localDataModel.leaveChimneyScreen(false)
        localDataModel.goToMenu()
    }

    function detachModel() {
        localDataModel = null
    }
}
