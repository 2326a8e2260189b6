import QtQuick 2.7
import "Modules"

// Auto filling: the help text, the water pressure on a gauge with its value
// below, and beside the gauge up to three rows: the fill button (start,
// pause, restart or exit), abort and the auto-filling settings. Leaving
// while the appliance fills, and aborting, are confirmed in an overlay
// first.
Rectangle {
    id: page

    property QtObject localDataModel: null

    // 0 the fill row, 1 abort, 2 settings; -1 none shown.
    property int focusRow: -1
    // Presses still pending from the previous page are dropped: the rows
    // answer only 200 ms after the page shows.
    property bool buttonsEnabled: false
    // What "Leave" or "Abort" in the overlay runs; one action per showing.
    property var overlayAction: null

    readonly property bool fillShown: localDataModel ? localDataModel.fillingAllowed : false
    readonly property bool abortShown: localDataModel
                                       ? localDataModel.abortable
                                         && localDataModel.currentWaterPressure > localDataModel.currentMinimumWaterPressure
                                       : false
    readonly property bool settingsShown: localDataModel
                                          ? localDataModel.installerMode
                                            || localDataModel.currentWaterPressure < localDataModel.currentMinimumWaterPressure
                                          : false

    signal emitDialEvent(var modelObject)

    color: Style.backgroundColor
    focus: true

    function value(name, fallback) {
        return localDataModel && !Helpers.u(localDataModel[name]) ? localDataModel[name] : fallback
    }

    HintBox {
        id: hint
        objectName: "helpBox"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        text: page.value("helpText", "")
    }

    Gauge {
        id: gauge
        objectName: "pressureGauge"
        anchors.top: hint.bottom
        anchors.topMargin: Style.margin * 1.5
        anchors.left: parent.left
        anchors.leftMargin: 2 * Style.margin
        width: Style.errorGaugeDiameter
        numberTicks: Style.errorGaugeTicks
        minValue: page.value("gaugeMinimumValue", 0)
        maxValue: page.value("gaugeMaximumValue", 3)
        operatingRangeMinValue: page.value("currentMinimumWaterPressure", 0.8)
        // Read again whenever the scale changes: the gauge keeps the nominal
        // value within the maximum it had when it was set.
        operatingRangeNominalValue: Math.min(page.value("operationalWaterPressure", 2), gauge.maxValue)
        operatingRangeMaxValue: page.value("currentMaximumWaterPressure", 2.5)
        currentValue: page.value("currentWaterPressure", 0)

        Text {
            objectName: "pressureText"
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 5
            anchors.horizontalCenter: parent.horizontalCenter
            color: Style.normalTextColor
            font.family: Style.defaultFont
            font.pixelSize: Style.menuTextSize * 0.9
            //% "bar"
            text: Number(page.value("currentWaterPressure", 0)).toFixed(1) + " " + Helpers.translated("BAR", "bar")
        }
    }

    // Beside the gauge, so that the three rows fit under a help text of two
    // lines.
    Column {
        id: rows
        anchors.top: gauge.top
        anchors.left: gauge.right
        anchors.leftMargin: 2 * Style.margin
        anchors.right: parent.right
        anchors.rightMargin: Style.dialClearance

        Repeater {
            model: 3
            delegate: Rectangle {
                readonly property bool shown: index === 0 ? page.fillShown
                                                          : (index === 1 ? page.abortShown : page.settingsShown)
                objectName: ["fillRow", "abortRow", "settingsRow"][index]
                width: rows.width
                height: shown ? Style.menuRowHeight : 0
                clip: true
                visible: height > 0
                color: page.focusRow === index ? Style.menuRowHighlightColor : "transparent"
                onShownChanged: page.placeFocus()

                Behavior on height {
                    enabled: index > 0
                    NumberAnimation {
                        duration: Style.overlaySlideDuration
                    }
                }

                Text {
                    anchors.fill: parent
                    anchors.leftMargin: Style.margin
                    verticalAlignment: Text.AlignVCenter
                    elide: Text.ElideRight
                    color: page.focusRow === index ? Style.highlightedTextColor : Style.normalTextColor
                    font.family: Style.defaultFont
                    font.pixelSize: Style.menuTextSize
                    //% "Abort filling"
                    //% "Settings"
                    text: index === 0 ? page.value("buttonText", "")
                                      : (index === 1 ? Helpers.translated("ABORT_FILLING", "Abort filling")
                                                     : Helpers.translated("SETTINGS", "Settings"))
                }
            }
        }
    }

    ConfirmOverlay {
        id: overlay
        objectName: "confirmOverlay"
        y: 0
        width: page.width
        height: page.height
        onEmitDialEvent: page.emitDialEvent(modelObject)
        onContinueFlow: {
            var action = page.overlayAction
            page.overlayAction = null
            overlay.hide()
            if (confirmed && action)
                action()
        }
    }

    Timer {
        id: enableTimer
        interval: 200
        onTriggered: {
            page.buttonsEnabled = true
            page.placeFocus()
        }
    }

    Component.onCompleted: enableTimer.start()
    onVisibleChanged: {
        buttonsEnabled = false
        if (visible)
            enableTimer.restart()
        else
            enableTimer.stop()
    }

    function shown(row) {
        return row === 0 ? fillShown : (row === 1 ? abortShown : settingsShown)
    }

    // The focus stays on a shown row, else goes to the first shown one.
    function placeFocus() {
        if (focusRow >= 0 && shown(focusRow))
            return
        var to = -1
        for (var row = 0; row < 3 && to < 0; ++row) {
            if (shown(row))
                to = row
        }
        focusRow = to
        if (to >= 0 && buttonsEnabled)
            emitDialEvent({ "makeClick": true })
    }

    function moveFocus(step) {
        var to = focusRow + step
        while (to >= 0 && to < 3 && !shown(to))
            to += step
        if (to < 0 || to >= 3 || focusRow < 0)
            return
        focusRow = to
        emitDialEvent({ "makeClick": true })
    }

    function openOverlay(text, stayText, goText, action) {
        overlayAction = null
        overlay.text = text
        overlay.setChoices(stayText, goText)
        overlayAction = action
        overlay.show()
    }

    // Leaving while the appliance fills asks first.
    function handleScreenExit(action) {
        if (!localDataModel.fillingRunning()) {
            action()
            return
        }
        //% "Water filling will continue when leaving screen. Leave the water filling screen?"
        //% "Stay in water filling screen"
        //% "Leave water filling screen"
        openOverlay(Helpers.translated("WATER_FILLING_LEAVE_WHILE_FILLING_CONFIRMATION",
                                       "Water filling will continue when leaving screen. Leave the water filling screen?"),
                    Helpers.translated("WATER_FILLING_STAY_IN_SCREEN", "Stay in water filling screen"),
                    Helpers.translated("WATER_FILLING_LEAVE_SCREEN", "Leave water filling screen"), action)
    }

    function handleAbort() {
        if (!localDataModel.fillingRunning())
            return
        var model = localDataModel
        //% "Water filling not finished yet. Abort water filling?"
        //% "Continue water filling"
        //% "Abort water filling"
        openOverlay(Helpers.translated("WATER_FILLING_ABORT_BEFORE_FINISHED_CONFIRMATION",
                                       "Water filling not finished yet. Abort water filling?"),
                    Helpers.translated("WATER_FILLING_CONTINUE", "Continue water filling"),
                    Helpers.translated("WATER_FILLING_ABORT", "Abort water filling"),
                    function () { model.abortFilling() })
    }

    function buttonUpPressed(pressType, count) {
        if (overlay.shown) {
            overlay.decrementCurrentIndex()
            return
        }
        if (buttonsEnabled)
            moveFocus(-1)
    }

    function buttonDownPressed(pressType, count) {
        if (overlay.shown) {
            overlay.incrementCurrentIndex()
            return
        }
        if (!buttonsEnabled)
            return
        if (focusRow < 0)
            emitDialEvent({ "makeClick": true })
        else
            moveFocus(1)
    }

    function buttonSelectPressed(pressType) {
        if (!localDataModel)
            return
        if (overlay.shown) {
            overlay.accept()
            return
        }
        if (!buttonsEnabled || focusRow < 0 || !shown(focusRow))
            return
        var model = localDataModel
        if (focusRow === 0)
            model.fillingButtonPushed()
        else if (focusRow === 1)
            handleAbort()
        else
            handleScreenExit(function () { model.settingsButtonPushed() })
    }

    function buttonBackPressed(pressType) {
        if (!localDataModel)
            return
        if (overlay.shown) {
            overlayAction = null
            overlay.hide()
            return
        }
        var model = localDataModel
        handleScreenExit(function () { model.goBack() })
    }

    function buttonMenuPressed(pressType) {
        if (!localDataModel)
            return
        var model = localDataModel
        handleScreenExit(function () { model.goToMenu() })
    }

    function detachModel() {
        localDataModel = null
    }
}
