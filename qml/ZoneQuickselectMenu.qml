import QtQuick 2.5
import "Modules"

// The quick-select menu of a zone or of the hot water: a header with the
// unit's mode icon and two scrolling lines (mode, then activity, set point
// and end time), the mode entries and the unit's further entries, and the
// description of the highlighted row at the bottom. The dial moves the
// highlight, select runs the highlighted entry through the model, back goes
// back and the menu button to the main menu. A line separates sections. The
// highlight follows the model's currentIndex whenever the model sets it or
// publishes new rows.
Rectangle {
    id: page

    property QtObject localDataModel: null

    readonly property var rows: localDataModel ? localDataModel.menuItems : []
    readonly property QtObject currentRow: list.currentIndex >= 0 && list.currentIndex < list.count
                                           ? rows[list.currentIndex] : null

    signal emitDialEvent(var modelObject)

    color: Style.backgroundColor
    focus: true

    Item {
        id: header
        objectName: "header"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: 2 * Style.hintTextSize + 2 * Style.margin

        Image {
            id: modeIcon
            objectName: "modeIcon"
            anchors.left: parent.left
            anchors.leftMargin: Style.rowMargin
            anchors.verticalCenter: parent.verticalCenter
            width: Style.iconSmallHeight
            height: Style.iconSmallHeight
            fillMode: Image.PreserveAspectFit
            source: page.localDataModel ? Helpers.us(page.localDataModel.modeIcon) : ""
        }

        // The header's two lines run for as long as the page shows.
        MarqueeText {
            id: topLine
            objectName: "topLine"
            anchors.left: modeIcon.right
            anchors.leftMargin: Style.margin
            anchors.right: parent.right
            anchors.rightMargin: 120
            anchors.bottom: parent.verticalCenter
            height: Style.hintTextSize + Style.margin
            color: Style.hintTextColor
            font.pixelSize: Style.hintTextSize
            text: page.localDataModel ? Helpers.us(page.localDataModel.topLine) + " " : ""
        }

        MarqueeText {
            id: bottomLine
            objectName: "bottomLine"
            anchors.left: topLine.left
            anchors.right: topLine.right
            anchors.top: parent.verticalCenter
            height: Style.hintTextSize + Style.margin
            color: Style.hintTextColor
            font.pixelSize: Style.hintTextSize
            text: page.localDataModel ? Helpers.us(page.localDataModel.bottomLine) + " " : ""
        }
    }

    VX7ListView {
        id: list
        objectName: "menuList"
        anchors.top: header.bottom
        anchors.bottom: description.top
        anchors.left: parent.left
        anchors.right: parent.right
        model: page.rows
        delegate: GenericDatapointDelegate {
            sectionsEnabled: true
        }
        onMoved: page.emitDialEvent({ "makeClick": true })
        // New rows: the highlight goes where the model has it.
        onModelChanged: page.followModel()
    }

    DescriptionBox {
        id: description
        objectName: "descriptionBox"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        description: page.currentRow ? Helpers.us(page.currentRow.description) : ""
        symbolicName: page.currentRow ? Helpers.us(page.currentRow.symbolicName) : ""
    }

    Connections {
        target: page.localDataModel
        function onCurrentIndexChanged() {
            page.followModel()
        }
    }

    Component.onCompleted: followModel()

    function followModel() {
        if (localDataModel)
            list.showIndex(localDataModel.currentIndex)
    }

    function buttonUpPressed(pressType, count) {
        list.decrementCurrentIndex(count)
    }

    function buttonDownPressed(pressType, count) {
        list.incrementCurrentIndex(count)
    }

    function buttonSelectPressed(pressType) {
        if (!localDataModel)
            return
        if (pressType === Helpers.longPress)
            localDataModel.handleLongSelectPress()
        else if (list.count > 0)
            localDataModel.setSelectedIndex(list.currentIndex)
    }

    function buttonVeryLongSelectPressed() {
        if (localDataModel)
            localDataModel.handleVeryLongSelectPress()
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
