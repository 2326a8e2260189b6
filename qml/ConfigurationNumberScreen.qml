import QtQuick 2.7
import "Modules"

// The two configuration numbers of a device: the devices in a row on top,
// the description, then the rows CN1, CN2 and the confirm row. Select on a
// number opens its edit pop-up (0 to 255); select on the confirm row sends
// the two row values. Numbers that could not be read show as "--". While the
// numbers are missing the model refuses back and menu.
Rectangle {
    id: page

    property QtObject localDataModel: null

    readonly property var names: localDataModel ? localDataModel.modelNames : []
    // 1 the device row, 2 the number rows, 3 the edit pop-up.
    property int focusArea: names.length > 1 ? 1 : 2
    property int highlighted: 0
    property int cn1: 0
    property int cn2: 0
    // The row's value when the pop-up opened; back restores it.
    property int valueBeforeEdit: 0

    signal emitDialEvent(var modelObject)

    color: Style.backgroundColor
    focus: true

    onLocalDataModelChanged: copyNumbers()
    Component.onCompleted: copyNumbers()
    onNamesChanged: {
        if (selector.count > 0 && localDataModel)
            selector.currentIndex = Math.max(0, Math.min(localDataModel.currentModelIndex, selector.count - 1))
        focusArea = names.length > 1 ? 1 : 2
    }

    // The model's numbers; a new reading replaces the rows' values.
    readonly property int modelCn1: localDataModel ? localDataModel.cn1 : 0
    readonly property int modelCn2: localDataModel ? localDataModel.cn2 : 0
    onModelCn1Changed: copyNumbers()
    onModelCn2Changed: copyNumbers()

    HorizontalRotatingMenu {
        id: selector
        objectName: "modelSelector"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: Style.dialClearance
        model: page.names
        opacity: page.focusArea === 1 ? 1.0 : Style.hiddenRowOpacity
    }

    DescriptionBox {
        id: description
        objectName: "descriptionBox"
        anchors.top: selector.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        description: page.localDataModel ? Helpers.us(page.localDataModel.description) : ""
    }

    Column {
        id: rows
        anchors.top: description.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.rightMargin: Style.dialClearance

        Repeater {
            model: 3
            Rectangle {
                objectName: "row" + index
                width: rows.width
                height: Style.menuRowHeight
                readonly property bool current: page.focusArea >= 2 && page.highlighted === index
                color: current ? Style.menuRowHighlightColor : "transparent"

                Text {
                    anchors.left: parent.left
                    anchors.leftMargin: Style.rowMargin
                    anchors.verticalCenter: parent.verticalCenter
                    color: parent.current ? Style.highlightedTextColor : Style.normalTextColor
                    font.family: Style.defaultFont
                    font.pixelSize: Style.menuTextSize
                    //% "CN1"
                    //% "CN2"
                    //% "Confirm"
                    text: index === 0 ? Helpers.translated("CN1", "CN1")
                                      : index === 1 ? Helpers.translated("CN2", "CN2")
                                                    : Helpers.translated("CONFIRM", "Confirm")
                }
                Text {
                    objectName: "value"
                    anchors.right: parent.right
                    anchors.rightMargin: Style.margin
                    anchors.verticalCenter: parent.verticalCenter
                    color: parent.current ? Style.highlightedTextColor : Style.normalTextColor
                    font.family: Style.defaultFont
                    font.pixelSize: Style.menuValueTextSize
                    text: index === 0 ? page.numberText(page.cn1) : index === 1 ? page.numberText(page.cn2) : ""
                }
            }
        }
    }

    Rectangle {
        id: editPopup
        objectName: "editPopup"
        anchors.centerIn: parent
        width: Style.popupWidth
        height: Style.popupHeight
        radius: Style.popupRadius
        color: Style.secondaryColor
        visible: page.focusArea === 3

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
                //% "Edit configuration number"
                text: Helpers.translated("CN_NUMBERS_EDIT", "Edit configuration number")
            }
            Text {
                objectName: "popupValue"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Style.highlightedTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.popupValueTextSize
                text: page.numberText(page.highlighted === 0 ? page.cn1 : page.cn2)
            }
        }
    }

    // A number the model could not read (-1) shows as "--".
    function numberText(value) {
        return value < 0 ? "--" : String(value)
    }

    function copyNumbers() {
        if (!localDataModel || focusArea === 3)
            return
        cn1 = modelCn1
        cn2 = modelCn2
    }

    function editedValue() {
        return highlighted === 0 ? cn1 : cn2
    }

    function setEditedValue(value) {
        if (highlighted === 0)
            cn1 = value
        else
            cn2 = value
    }

    function leaveIfAllowed() {
        if (localDataModel.exitAllowed())
            localDataModel.goBack()
    }

    function stepRows(steps) {
        if (focusArea === 1) {
            var moved = steps < 0 ? selector.decCurrentIndex() : selector.incCurrentIndex()
            if (!moved)
                return
            emitDialEvent({ "makeClick": true })
            localDataModel.modelNameChanged(selector.currentIndex)
            copyNumbers()
        } else if (focusArea === 2) {
            var to = Math.max(0, Math.min(highlighted + steps, 2))
            if (to === highlighted)
                return
            highlighted = to
            emitDialEvent({ "makeClick": true })
        } else {
            var value = Math.max(0, Math.min(editedValue() + steps, 255))
            if (value === editedValue())
                return
            setEditedValue(value)
            emitDialEvent({ "makeClick": true })
        }
    }

    function buttonUpPressed(pressType, count) {
        if (localDataModel)
            stepRows(focusArea === 3 ? count : -count)
    }

    function buttonDownPressed(pressType, count) {
        if (localDataModel)
            stepRows(focusArea === 3 ? -count : count)
    }

    function buttonSelectPressed(pressType) {
        if (!localDataModel)
            return
        if (focusArea === 1) {
            focusArea = 2
        } else if (focusArea === 3) {
            focusArea = 2
            highlighted = highlighted + 1
        } else if (highlighted === 2) {
            localDataModel.setConfigurationNumbers(cn1, cn2)
        } else {
            valueBeforeEdit = editedValue()
            focusArea = 3
        }
    }

    function buttonBackPressed(pressType) {
        if (!localDataModel)
            return
        if (focusArea === 3) {
            setEditedValue(valueBeforeEdit)
            focusArea = 2
        } else if (focusArea === 2 && names.length > 1) {
            focusArea = 1
            copyNumbers()
        } else {
            leaveIfAllowed()
        }
    }

    function buttonMenuPressed(pressType) {
        if (localDataModel && localDataModel.exitAllowed())
            localDataModel.goToMenu()
    }

    function detachModel() {
        localDataModel = null
    }
}
