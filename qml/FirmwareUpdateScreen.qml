import QtQuick 2.7
import "Modules"

// The firmware update: the hint on top, the files on offer, and once one is
// chosen the progress the update reports. Without a report for 50 s after
// the choice the update counts as failed. A long select copies the log files
// to the stick, a long menu press saves the simulation values.
Rectangle {
    id: page

    property QtObject localDataModel: null

    readonly property var files: localDataModel ? localDataModel.menuItems : []
    readonly property int percentage: localDataModel ? localDataModel.percentage : -2
    readonly property string status: localDataModel ? Helpers.us(localDataModel.status) : ""
    readonly property string shownStatus: status.replace("FW: ", "")
    property bool fileSelected: false
    property string selectedName: ""
    property string busyText: ""
    property bool updateInProgress: false
    property bool inError: false
    readonly property int timeoutMs: 50000

    signal emitDialEvent(var modelObject)

    color: Style.backgroundColor
    focus: true

    onPercentageChanged: {
        if (fileSelected)
            timeout.restart()
        if (percentage > 0) {
            updateInProgress = true
            busyText = percentage + " %"
        } else {
            //% "Calculating"
            busyText = Helpers.translated("CALCULATING", "Calculating")
        }
    }
    onStatusChanged: {
        updateInProgress = true
        var shown = status.replace("FW: ", "")
        if (shown.indexOf("Error") === 0 || shown.indexOf("error") === 0)
            inError = true
        if (fileSelected)
            timeout.restart()
    }

    Timer {
        id: timeout
        objectName: "updateTimeout"
        interval: page.timeoutMs
        repeat: false
        onTriggered: page.inError = true
    }

    HintBox {
        id: hint
        objectName: "hintBox"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        text: page.localDataModel ? Helpers.us(page.localDataModel.description) : ""
    }

    Text {
        id: header
        objectName: "listHeader"
        anchors.top: hint.bottom
        anchors.left: parent.left
        anchors.leftMargin: Style.rowMargin
        visible: list.visible
        color: Style.valueTextColor
        font.family: Style.defaultFont
        font.pixelSize: Style.menuValueTextSize
        text: page.localDataModel ? Helpers.us(page.localDataModel.header) : ""
    }

    VX7ListView {
        id: list
        objectName: "fileList"
        anchors.top: header.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        // Whole rows only: a description of two lines leaves no row cut
        // through its text by the page's bottom.
        height: Math.max(0, Math.floor((page.height - y) / Style.menuRowHeight)) * Style.menuRowHeight
        visible: !page.fileSelected && !page.updateInProgress
        model: page.files
        currentIndex: 0
        onMoved: page.emitDialEvent({ "makeClick": true })
        delegate: Rectangle {
            objectName: "row" + index
            width: list.width - Style.dialClearance
            height: Style.menuRowHeight
            color: list.currentIndex === index ? Style.menuRowHighlightColor : "transparent"
            Text {
                anchors.fill: parent
                anchors.leftMargin: Style.rowMargin
                verticalAlignment: Text.AlignVCenter
                elide: Text.ElideRight
                color: Style.normalTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.menuTextSize
                text: modelData
            }
        }
    }

    Column {
        id: progressColumn
        objectName: "progressColumn"
        anchors.top: hint.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Style.margin
        spacing: Style.margin
        visible: !list.visible

        Text {
            width: parent.width
            color: Style.normalTextColor
            font.family: Style.defaultFont
            font.pixelSize: Style.menuTextSize
            //% "Updating, please wait"
            text: Helpers.translated("UPDATE_PLEASE_WAIT", "Updating, please wait")
        }
        Text {
            width: parent.width
            elide: Text.ElideRight
            color: Style.normalTextColor
            font.family: Style.defaultFont
            font.pixelSize: Style.menuTextSize
            //% "Update to "
            text: Helpers.translated("UPDATE_TO", "Update to ") + page.selectedName
        }
        Rectangle {
            id: progressBox
            objectName: "progressBox"
            width: parent.width
            height: Style.menuRowHeight
            color: page.inError ? Style.errorColor : Style.progressTrackColor

            Rectangle {
                objectName: "progressFill"
                anchors.left: parent.left
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                width: parent.width * Math.max(0, Math.min(100, page.percentage)) / 100
                visible: !page.inError
                color: Style.progressFillColor
            }
            Text {
                objectName: "progressText"
                anchors.centerIn: parent
                color: Style.normalTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.menuValueTextSize
                //% "Update failed"
                text: page.inError ? Helpers.translated("UPDATE_FAILED", "Update failed") : page.busyText
            }
        }
        Text {
            objectName: "statusText"
            width: parent.width
            elide: Text.ElideRight
            color: Style.valueTextColor
            font.family: Style.defaultFont
            font.pixelSize: Style.menuValueTextSize
            text: page.shownStatus
        }
    }

    function buttonUpPressed(pressType, count) {
        if (localDataModel && !fileSelected)
            list.decrementCurrentIndex(count)
    }

    function buttonDownPressed(pressType, count) {
        if (localDataModel && !fileSelected)
            list.incrementCurrentIndex(count)
    }

    function buttonSelectPressed(pressType) {
        if (!localDataModel)
            return
        if (pressType === Helpers.longPress) {
            localDataModel.handleLongSelectPress()
            return
        }
        if (fileSelected || list.currentIndex < 0 || list.currentIndex >= files.length)
            return
        localDataModel.setSelectedIndex(list.currentIndex)
        selectedName = files[list.currentIndex]
        fileSelected = true
        timeout.restart()
    }

    function buttonBackPressed(pressType) {
        if (localDataModel && (!fileSelected || inError))
            localDataModel.goBack()
    }

    function buttonMenuPressed(pressType) {
        if (!localDataModel)
            return
        if (pressType === Helpers.longPress)
            localDataModel.saveSimulationDatapoints()
        else if (!fileSelected)
            localDataModel.goToMenu()
    }

    function detachModel() {
        localDataModel = null
    }
}
