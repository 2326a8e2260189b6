import QtQuick 2.7
import "Modules"

// The installer code entry: the hint (or the model's description while it has
// none) and four digit wheels, each from 0 to 9 and starting at 0. The dial
// moves the wheel in focus (down to the higher digit, no wrapping); select
// moves the focus to the next wheel and on the last one checks the code;
// back moves the focus to the previous wheel and on the first one leaves.
Rectangle {
    id: page

    property QtObject localDataModel: null
    property int focusIndex: 0

    signal emitDialEvent(var modelObject)

    color: Style.backgroundColor

    HintBox {
        id: hint
        objectName: "hint"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        text: page.localDataModel
              ? (Helpers.us(page.localDataModel.hintText) !== "" ? page.localDataModel.hintText
                                                                 : Helpers.us(page.localDataModel.description))
              : ""
    }

    Row {
        id: wheels
        anchors.top: hint.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Style.barrelSpacing

        Repeater {
            id: digits
            model: 4

            BarrelView {
                objectName: "digitWheel" + index
                width: Style.digitBarrelWidth
                height: wheels.height
                menuModel: ["0", "1", "2", "3", "4", "5", "6", "7", "8", "9"]
                inFocus: page.focusIndex === index
            }
        }
    }

    function wheel(index) {
        return digits.itemAt(index)
    }

    function move(down, count) {
        for (var i = 0; i < count; ++i) {
            var w = wheel(focusIndex)
            if (w && (down ? w.incrementCurrentIndex() : w.decrementCurrentIndex()))
                emitDialEvent({ "makeClick": true })
        }
    }

    function buttonUpPressed(pressType, count) {
        move(false, count)
    }

    function buttonDownPressed(pressType, count) {
        move(true, count)
    }

    function buttonSelectPressed(pressType) {
        if (focusIndex < 3) {
            ++focusIndex
            return
        }
        if (localDataModel)
            localDataModel.checkEntryCode(wheel(0).getCurrentIndex(), wheel(1).getCurrentIndex(),
                                          wheel(2).getCurrentIndex(), wheel(3).getCurrentIndex())
    }

    function buttonBackPressed(pressType) {
        if (focusIndex > 0) {
            --focusIndex
            return
        }
        navigationManager.goBack()
    }

    function detachModel() {
        localDataModel = null
    }
}
