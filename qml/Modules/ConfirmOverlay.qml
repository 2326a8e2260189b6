import QtQuick 2.7
import "."

// A confirmation over a whole page: a hint text and the dial list "Cancel" /
// "Confirm". It lies off the page to the right and slides in when shown; it
// keeps its entry between showings. The page moves it and accepts the entry
// from its button handlers; accepting "Cancel" gives continueFlow(false),
// "Confirm" continueFlow(true).
Rectangle {
    id: overlay

    property alias text: hint.text
    property bool shown: false

    signal continueFlow(bool confirmed)
    signal emitDialEvent(var modelObject)

    x: shown ? 0 : (parent ? parent.width : Style.screenWidth)
    color: Style.backgroundColor

    Behavior on x {
        NumberAnimation {
            duration: Style.overlaySlideDuration
        }
    }

    function show() {
        shown = true
        forceActiveFocus()
    }

    function hide() {
        shown = false
    }

    function decrementCurrentIndex() {
        return dialList.decrementCurrentIndex()
    }

    function incrementCurrentIndex() {
        return dialList.incrementCurrentIndex()
    }

    // Labels of the two entries in place of "Cancel" and "Confirm"; the
    // highlight goes back to the first.
    function setChoices(cancelLabel, confirmLabel) {
        dialList.setLabel(0, cancelLabel)
        dialList.setLabel(1, confirmLabel)
        while (dialList.decrementCurrentIndex()) {
        }
    }

    function accept() {
        continueFlow(dialList.currentIndex === 1)
    }

    HintBox {
        id: hint
        objectName: "overlayHint"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
    }

    VX7DialWrapScreen {
        id: dialList
        objectName: "overlayDial"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: hint.height / 2
        width: Style.confirmListWidth
        height: 2 * Style.menuRowHeight
        onEmitDialEvent: overlay.emitDialEvent(modelObject)
    }

    Component.onCompleted: {
        dialList.append(Helpers.translated("CANCEL", "Cancel"), "Cancel")
        dialList.append(Helpers.translated("CONFIRM", "Confirm"), "Confirm")
    }
}
