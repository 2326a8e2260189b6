import QtQuick 2.5
import "Modules"

// The entry screen inside a drawing of the unit, whose buttons and dial
// press the unit's buttons. The root offers the entry screen's functions.
Rectangle {
    id: root

    width: 800
    height: 400
    color: Style.demoBackgroundColor

    readonly property int shortPress: 1
    readonly property int longPress: 3

    signal emitStateEvent(var selection)
    signal emitUpdateEvent(var modelObject)
    signal emitDialEvent(var modelObject)

    // Buttons as the thread controller numbers them.
    readonly property int upButton: 1
    readonly property int downButton: 2
    readonly property int selectButton: 3
    readonly property int backButton: 4
    readonly property int menuButton: 5

    function press(button, pressType, count) {
        if (typeof ButtonHandler !== "undefined" && ButtonHandler)
            ButtonHandler.handleButtonPressed(button, pressType, count)
    }

    // The unit's housing.
    Rectangle {
        anchors.fill: parent
        anchors.margins: 12
        radius: 24
        color: Style.housingColor
        border.color: Style.housingBorderColor
        border.width: 3
    }

    // The screen's bezel and the screen.
    Rectangle {
        x: screen.x - 6
        y: screen.y - 6
        width: screen.width + 12
        height: screen.height + 12
        radius: 4
        color: Style.bezelColor
    }

    EntryScreen {
        id: screen
        objectName: "entryScreen"
        x: 48
        y: 64
        onEmitStateEvent: root.emitStateEvent(selection)
        onEmitUpdateEvent: root.emitUpdateEvent(modelObject)
        onEmitDialEvent: root.emitDialEvent(modelObject)
    }

    // The dial: its upper half turns up, its lower half down.
    Rectangle {
        id: dial
        objectName: "demoDial"
        x: screen.x + screen.width + 60
        y: 70
        width: 150
        height: 150
        radius: 75
        color: Style.controlColor
        border.color: Style.controlBorderColor
        border.width: 3

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            y: 18
            color: Style.defaultColor
            font.pixelSize: Style.dialArrowSize
            text: "\u25b2"
        }

        Text {
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 18
            color: Style.defaultColor
            font.pixelSize: Style.dialArrowSize
            text: "\u25bc"
        }

        MouseArea {
            width: parent.width
            height: parent.height / 2
            onClicked: root.press(root.upButton, root.shortPress, 8)
        }

        MouseArea {
            y: parent.height / 2
            width: parent.width
            height: parent.height / 2
            onClicked: root.press(root.downButton, root.shortPress, 8)
        }
    }

    Row {
        anchors.horizontalCenter: dial.horizontalCenter
        y: dial.y + dial.height + 30
        spacing: 10

        DemoButton {
            objectName: "demoBack"
            label: "Back"
            onPressed: root.press(root.backButton, pressType, 1)
        }
        DemoButton {
            objectName: "demoSelect"
            label: "OK"
            onPressed: root.press(root.selectButton, pressType, 1)
        }
        DemoButton {
            objectName: "demoMenu"
            label: "Menu"
            onPressed: root.press(root.menuButton, pressType, 1)
        }
    }

    function loadPage(screenPath, injectedDataModel) { screen.loadPage(screenPath, injectedDataModel) }
    function clearPage() { screen.clearPage() }
    function clearPageHistory() { screen.clearPageHistory() }
    function loadModel(model) { screen.loadModel(model) }
    function setNotificationText(priority, text, msecVisible) { screen.setNotificationText(priority, text, msecVisible) }
    function handleButtonIgnored(text) { screen.handleButtonIgnored(text) }
    function toggleInstallerUserModeText(text) { screen.toggleInstallerUserModeText(text) }
    function upClicks(count) { screen.upClicks(count) }
    function downClicks(count) { screen.downClicks(count) }
    function buttonUpPressed(pressType, count) { screen.buttonUpPressed(pressType, count) }
    function buttonDownPressed(pressType, count) { screen.buttonDownPressed(pressType, count) }
    function buttonSelectPressed(pressType) { screen.buttonSelectPressed(pressType) }
    function buttonMenuPressed(pressType) { screen.buttonMenuPressed(pressType) }
    function buttonBackPressed(pressType) { screen.buttonBackPressed(pressType) }
    function buttonVeryLongSelectPressed() { screen.buttonVeryLongSelectPressed() }
}
