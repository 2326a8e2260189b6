import QtQuick 2.5
import "Modules"

// The installation's current error: how to hide or reset it at the top, a
// bar with the error's class colour, code and device, and below it the body
// with the time it occurred, its description and the installer's contact
// details. A locking error blinks the body with the red LED until a button
// hides the blinker; a long select resets it. The water-pressure popup puts
// its gauge into sideContent, right of the texts.
Rectangle {
    id: page

    property QtObject localDataModel: null
    // Shown right of the texts in the body, when given.
    property Component sideContent: null

    readonly property QtObject error: localDataModel ? localDataModel.currentError : null
    readonly property int errorPriority: error ? error.errorPriority : -1
    readonly property bool lockingError: errorPriority === 0
    readonly property bool wizardStep: localDataModel !== null && localDataModel.wizardStep === true
    // The blinking highlight: on for a locking error until a button hides it.
    property bool blinkerHidden: localDataModel ? localDataModel.forceBlinkingOff === true : true
    readonly property bool blinkerVisible: lockingError && !blinkerHidden
    readonly property bool highlighted: blinkerVisible && localDataModel !== null
                                        && localDataModel.redLedState === true
    property bool leaving: false
    readonly property string iconFolder: typeof resourcePath === "undefined" ? "qrc:/resources/" : resourcePath
    readonly property real bodyHeight: Math.min(Style.screenHeight * Style.errorBodyScreenRatio,
                                                height - topBar.y - Style.errorTopBarHeight)

    color: Style.backgroundColor
    focus: true
    clip: true

    HintBox {
        id: hint
        objectName: "hintBox"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        text: {
            if (!page.error)
                return ""
            // A wizard's error step first says what the error holds up.
            var held = page.localDataModel ? Helpers.us(page.localDataModel.heldText) : ""
            var how
            if (page.lockingError && page.error.powerDownResetRequired)
                //% "Too many resets; switch the appliance off and on again"
                how = qsTrId("ERROR_TO_MANY_RESETS_PERFORMED")
            else if (page.lockingError)
                //% "Press and hold %1 to reset"
                how = qsTrId("ERROR_PRESS_AND_HOLD_TO_RESET").arg("\u2713")
            else if (page.wizardStep && page.localDataModel.menuAvailable === true)
                // Select and back bring a wizard's error step back while the
                // error lasts: only the menu button leaves it.
                //% "It goes on once the error is gone; press Menu to leave."
                how = qsTrId("ERROR_WIZARD_STEP_MENU_LEAVES")
            else if (page.wizardStep)
                //% "It goes on once the error is gone."
                how = qsTrId("ERROR_WIZARD_STEP_WAITS")
            else
                //% "Press %1 to hide"
                how = qsTrId("ERROR_PRESS_BTN_TO_HIDE").arg("\u2713")
            return held !== "" ? held + " " + how : how
        }
    }

    Item {
        id: topBar
        objectName: "topBar"
        anchors.top: hint.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: Style.errorTopBarHeight
        clip: true

        Rectangle {
            id: iconCircle
            objectName: "errorIconCircle"
            anchors.left: parent.left
            anchors.leftMargin: Style.margin
            anchors.verticalCenter: parent.verticalCenter
            width: Style.errorIconCircleSize
            height: width
            radius: width / 2
            color: page.errorPriority === 0 ? Style.errorLockingColor
                 : page.errorPriority === 3 || page.errorPriority === 6 ? Style.errorBlockingColor
                 : Style.errorOtherColor

            Image {
                anchors.centerIn: parent
                width: Style.iconSize
                height: Style.iconSize
                fillMode: Image.PreserveAspectFit
                source: page.iconFolder + "images/unselected/Error.png"
            }
        }

        Text {
            id: codeText
            objectName: "errorCode"
            anchors.left: iconCircle.right
            anchors.leftMargin: Style.margin
            anchors.verticalCenter: parent.verticalCenter
            color: Style.normalTextColor
            font.family: Style.defaultFont
            font.pixelSize: Style.menuTextSize
            font.bold: true
            //% "Error code"
            text: qsTrId("ERROR_CODE") + ": " + (page.error ? Helpers.us(page.error.kvoErrorCode) : "")
        }

        MarqueeText {
            id: deviceName
            objectName: "deviceName"
            anchors.left: codeText.right
            anchors.leftMargin: Style.margin * 2
            anchors.right: parent.right
            anchors.rightMargin: Style.margin + Style.dialClearance
            anchors.verticalCenter: parent.verticalCenter
            paused: true
            text: page.error ? Helpers.us(page.error.deviceName) : ""
        }
    }

    Rectangle {
        id: body
        objectName: "body"
        anchors.top: topBar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        height: 0
        clip: true
        color: page.highlighted ? Style.errorBodyBlinkColor : Style.errorBodyColor

        Column {
            id: texts
            anchors.top: parent.top
            anchors.topMargin: Style.margin
            anchors.left: parent.left
            anchors.leftMargin: Style.margin
            anchors.right: side.left
            anchors.rightMargin: Style.margin
            spacing: Style.margin / 2

            Text {
                objectName: "timestamp"
                width: parent.width
                color: Style.normalTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.errorTextSize
                text: page.error && !isNaN(page.error.timestamp)
                      ? Qt.formatDateTime(page.error.timestamp, "dd/MM/yyyy hh:mm") + ": " : ""
            }

            VerticalMarqueeText {
                objectName: "description"
                width: parent.width
                lines: Style.errorDescriptionLines
                font.family: Style.defaultFont
                font.pixelSize: Style.errorTextSize
                text: page.error ? Helpers.us(page.error.description) : ""
            }

            Row {
                objectName: "installerDetails"
                spacing: Style.margin
                visible: installerRows.count > 0

                Image {
                    width: Style.iconSize
                    height: Style.iconSize
                    fillMode: Image.PreserveAspectFit
                    source: page.iconFolder + "images/unselected/Service.png"
                }

                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    Repeater {
                        id: installerRows
                        model: page.localDataModel ? page.localDataModel.menuItems : []
                        delegate: Text {
                            objectName: "installerRow" + index
                            width: texts.width - Style.iconSize - Style.margin
                            elide: Text.ElideRight
                            color: Style.normalTextColor
                            font.family: Style.defaultFont
                            font.pixelSize: Style.errorTextSize
                            text: Helpers.us(modelData.value)
                        }
                    }
                }
            }
        }

        Loader {
            id: side
            objectName: "sideContent"
            anchors.top: parent.top
            anchors.topMargin: Style.margin
            anchors.right: parent.right
            anchors.rightMargin: Style.dialClearance + Style.margin
            width: item ? item.width : 0
            sourceComponent: page.sideContent
        }
    }

    NumberAnimation {
        id: opening
        target: body
        property: "height"
        from: 0
        to: page.bodyHeight
        duration: Style.errorBodyAnimationMs
        // Open, the body follows the room left to it (a hint of two lines).
        onRunningChanged: {
            if (!running && !page.leaving)
                body.height = Qt.binding(function () { return page.bodyHeight })
        }
    }

    SequentialAnimation {
        id: closing
        property var action: null

        ParallelAnimation {
            NumberAnimation {
                target: body
                property: "height"
                to: 0
                duration: Style.errorBodyAnimationMs
            }
            NumberAnimation {
                target: topBar
                property: "height"
                to: 0
                duration: Style.errorBodyAnimationMs
            }
        }
        ScriptAction {
            script: {
                if (closing.action)
                    closing.action()
            }
        }
    }

    // The device name starts scrolling a while after the popup opened.
    Timer {
        interval: Style.errorMarqueeDelayMs
        running: true
        onTriggered: deviceName.paused = false
    }

    Component.onCompleted: opening.start()

    // Collapses, then leaves as the confirmed end of the popup.
    function confirmExit() {
        if (leaving)
            return
        leaving = true
        opening.stop()
        closing.action = function () {
            if (typeof navigationManager !== "undefined" && navigationManager)
                navigationManager.confirmAndExit()
        }
        closing.start()
    }

    function resetAndExit() {
        blinkerHidden = true
        if (localDataModel)
            localDataModel.resetLockingError()
        confirmExit()
    }

    function buttonUpPressed(pressType, count) {
        blinkerHidden = true
    }

    function buttonDownPressed(pressType, count) {
        blinkerHidden = true
    }

    function buttonSelectPressed(pressType) {
        if (!localDataModel || leaving)
            return
        if (pressType === Helpers.longPress) {
            if (lockingError)
                resetAndExit()
            return
        }
        if (blinkerVisible) {
            blinkerHidden = true
        } else if (!lockingError) {
            localDataModel.dismissCurrentError()
            confirmExit()
        } else {
            // A lockout is not hidden: not available.
            return false
        }
    }

    function buttonVeryLongSelectPressed() {
        if (localDataModel && !leaving && lockingError)
            resetAndExit()
    }

    function buttonBackPressed(pressType) {
        if (!localDataModel || leaving)
            return
        if (blinkerVisible) {
            blinkerHidden = true
            return
        }
        localDataModel.dismissCurrentError()
        localDataModel.goBack()
    }

    function buttonMenuPressed(pressType) {
        if (localDataModel && !leaving)
            localDataModel.goToMenu()
    }

    function detachModel() {
        localDataModel = null
    }
}
