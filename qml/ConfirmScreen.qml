import QtQuick 2.7
import "Modules"

// The confirmation page: the model's description as a hint, and a dial list
// of two entries at the right, the declining one first. Select on the
// confirming entry confirms (the model runs its action and takes the page
// away); on the declining one the model hears onCanceled and the page ends
// like a back step ("BooleanQuestionScreen": like an answer). Back only goes
// back. The choice goes by the entry's value, not by its place.
Rectangle {
    id: page

    property QtObject localDataModel: null

    // The entries: their labels' texts and the values the choice goes by.
    property string declineLabel: Helpers.translated("CANCEL", "Cancel")
    property string declineValue: "Cancel"
    property string confirmLabel: Helpers.translated("CONFIRM", "Confirm")
    property string confirmValue: "Confirm"
    // Whether declining ends the page as an answer (confirm re-entry below)
    // rather than as a back step.
    property bool declineAnswers: false
    // An action that cannot be undone: the warning icon before the hint, and
    // the confirming entry highlighted in the destructive colour.
    readonly property bool destructive: localDataModel !== null && localDataModel.destructive === true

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
        icon: page.destructive ? "qrc:/resources/images/unselected/Warning.png" : ""
    }

    VX7DialWrapScreen {
        id: dialList
        objectName: "dialList"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        anchors.verticalCenterOffset: hint.height / 2
        width: Style.confirmListWidth
        height: 2 * Style.menuRowHeight
        destructiveValue: page.destructive ? page.confirmValue : ""
        onEmitDialEvent: page.emitDialEvent(modelObject)
    }

    Component.onCompleted: {
        dialList.append(declineLabel, declineValue)
        dialList.append(confirmLabel, confirmValue)
    }

    function choose(value) {
        if (!localDataModel)
            return
        if (value === confirmValue) {
            localDataModel.onBaseConfirmed()
        } else if (value === declineValue) {
            localDataModel.onCanceled()
            if (declineAnswers)
                navigationManager.confirmAndExit()
            else
                navigationManager.goBack()
        }
    }

    function buttonUpPressed(pressType, count) {
        dialList.decrementCurrentIndex()
    }

    function buttonDownPressed(pressType, count) {
        dialList.incrementCurrentIndex()
    }

    function buttonSelectPressed(pressType) {
        choose(dialList.currentValue())
    }

    function buttonBackPressed(pressType) {
        if (localDataModel)
            localDataModel.goBack()
    }

    function detachModel() {
        localDataModel = null
    }
}
