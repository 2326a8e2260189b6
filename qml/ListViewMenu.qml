import QtQuick 2.5
import "Modules"

// The page of every list-shaped menu: the menu's help text at the top, its
// rows, and the description of the highlighted row at the bottom. The dial
// moves the highlight, stopping at the ends (wrapping on "DialWrapMenu");
// select opens the highlighted row through the model (a long press is the
// model's own), back goes back and the menu button to the main menu. With
// the model's sectionsEnabled a line separates rows of different sections.
// The highlight follows the model's currentIndex whenever the model sets it
// or publishes new rows, so a rebuilt menu keeps its place.
Rectangle {
    id: page

    property QtObject localDataModel: null
    property alias wraps: list.wraps

    readonly property var rows: localDataModel ? localDataModel.menuItems : []
    readonly property QtObject currentRow: list.currentIndex >= 0 && list.currentIndex < list.count
                                           ? rows[list.currentIndex] : null

    signal emitDialEvent(var modelObject)

    color: Style.backgroundColor
    focus: true

    HintBox {
        id: hint
        objectName: "hintBox"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        text: page.localDataModel ? Helpers.us(page.localDataModel.description) : ""
        icon: page.localDataModel ? Helpers.us(page.localDataModel.descriptionIcon) : ""
    }

    VX7ListView {
        id: list
        objectName: "menuList"
        anchors.top: hint.bottom
        anchors.bottom: description.top
        anchors.left: parent.left
        anchors.right: parent.right
        model: page.rows
        delegate: GenericDatapointDelegate {
            sectionsEnabled: page.localDataModel ? page.localDataModel.sectionsEnabled === true : false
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
        else if (list.count > 0 && typeof localDataModel.setSelectedIndex === "function")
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
