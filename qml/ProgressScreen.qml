import QtQuick 2.7
import "Modules"

// The page of a long operation of a device: the hint, the percentage and the
// remaining time above the bar (its sections as dividers), the current stage
// and the live value below. Back offers to abort, where the model allows it,
// in an overlay that slides in: there the dial chooses "Cancel" or
// "Confirm", select takes the choice and back hides it again. Select
// dismisses the page where the model allows it. Everything else is not
// available here.
Rectangle {
    id: page

    property QtObject localDataModel: null

    signal emitDialEvent(var modelObject)

    color: Style.backgroundColor
    focus: true
    // The overlay waits off the page at the right.
    clip: true

    HintBox {
        id: hint
        objectName: "hintBox"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        text: page.localDataModel ? Helpers.us(page.localDataModel.hintText) : ""
    }

    Column {
        anchors.top: hint.bottom
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        topPadding: Math.max(0, (height - implicitHeight) / 2)
        spacing: Style.margin

        Item {
            anchors.horizontalCenter: parent.horizontalCenter
            width: bar.width
            height: Math.max(progressLabel.implicitHeight, timeRemaining.implicitHeight)

            Text {
                id: progressLabel
                objectName: "progressLabel"
                anchors.left: parent.left
                color: Style.normalTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.pageTextSize
                text: page.localDataModel ? Helpers.us(page.localDataModel.progressLabel) : ""
            }

            Text {
                id: timeRemaining
                objectName: "timeRemaining"
                anchors.left: progressLabel.right
                anchors.leftMargin: Style.margin
                anchors.right: parent.right
                horizontalAlignment: Text.AlignRight
                color: Style.normalTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.pageTextSize
                // A long time and its word shrink beside the percentage
                // rather than run into it.
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: Style.minimumTextSize
                elide: Text.ElideRight
                // The time with the word that says what it is, as the other
                // pages write a time that runs out ("07:05 remaining").
                readonly property string time: page.localDataModel ? Helpers.us(page.localDataModel.timeRemaining) : ""
                //% "remaining"
                text: time === "" ? "" : time + " " + Helpers.translated("REMAINING", "remaining")
            }
        }

        ProgressBar {
            id: bar
            objectName: "progressBar"
            anchors.horizontalCenter: parent.horizontalCenter
            width: Math.max(0, page.width - Style.progressBarInset)
            height: Style.progressBarHeight
            progress: page.localDataModel && !Helpers.u(page.localDataModel.progress) ? page.localDataModel.progress : 0
            sections: page.localDataModel && page.localDataModel.sectionList ? page.localDataModel.sectionList : []
        }

        Text {
            objectName: "statusText"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            color: Style.normalTextColor
            font.family: Style.defaultFont
            font.pixelSize: Style.menuTextSize
            text: page.localDataModel ? Helpers.us(page.localDataModel.statusText) : ""
        }

        Text {
            objectName: "datapointLabel"
            width: parent.width
            horizontalAlignment: Text.AlignHCenter
            elide: Text.ElideRight
            color: Style.valueTextColor
            font.family: Style.defaultFont
            font.pixelSize: Style.menuValueTextSize
            text: page.localDataModel ? Helpers.us(page.localDataModel.datapointLabel) : ""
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
            page.hideOverlay()
            if (confirmed && page.localDataModel)
                page.localDataModel.abort()
        }
    }

    // The abort question is the model's text when the page is made.
    Component.onCompleted: overlay.text = localDataModel ? Helpers.us(localDataModel.confirmAbortText()) : ""

    function hideOverlay() {
        overlay.hide()
        page.forceActiveFocus()
    }

    // A handler that answers false leaves the root to say that the button
    // is not available now.
    function buttonBackPressed(pressType) {
        var allowed = localDataModel !== null && localDataModel.isAbortAllowed()
        if (overlay.shown) {
            hideOverlay()
            return allowed
        }
        if (!allowed)
            return false
        overlay.show()
        return true
    }

    function buttonSelectPressed(pressType) {
        if (overlay.shown) {
            overlay.accept()
            return true
        }
        if (localDataModel === null || !localDataModel.isDismissAllowed())
            return false
        localDataModel.dismiss()
        return true
    }

    function buttonUpPressed(pressType, count) {
        if (!overlay.shown)
            return false
        overlay.decrementCurrentIndex()
        return true
    }

    function buttonDownPressed(pressType, count) {
        if (!overlay.shown)
            return false
        overlay.incrementCurrentIndex()
        return true
    }

    function detachModel() {
        localDataModel = null
    }
}
