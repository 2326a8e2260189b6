import QtQuick 2.7
import "Modules"

// The end of a device operation: the hint across the top and, centred, a
// round badge with a check mark followed by the result line. Select
// confirms the result through the model; the other buttons are not
// available here.
Rectangle {
    id: page

    property QtObject localDataModel: null

    color: Style.backgroundColor

    HintBox {
        id: hint
        objectName: "hintBox"
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        text: page.localDataModel ? Helpers.us(page.localDataModel.hintText) : ""
    }

    Row {
        id: result
        objectName: "completionRow"
        anchors.verticalCenter: parent.verticalCenter
        anchors.horizontalCenter: parent.horizontalCenter
        height: Style.completionRowHeight
        spacing: 2 * Style.margin

        Rectangle {
            objectName: "completionBadge"
            anchors.verticalCenter: parent.verticalCenter
            width: Style.completionRowHeight
            height: Style.completionRowHeight
            radius: width / 2
            color: Style.defaultColor

            Text {
                anchors.centerIn: parent
                color: Style.backgroundColor
                font.family: Style.defaultFont
                font.pixelSize: Style.largeIconSize
                text: "\u2713"
            }
        }

        Text {
            objectName: "completionText"
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, page.width - Style.completionRowHeight - 6 * Style.margin)
            elide: Text.ElideRight
            color: Style.normalTextColor
            font.family: Style.defaultFont
            font.pixelSize: Style.menuTextSize
            text: page.localDataModel ? Helpers.us(page.localDataModel.completionText) : ""
        }
    }

    // A handler that answers false leaves the root to say that the button
    // is not available now.
    function buttonSelectPressed(pressType) {
        if (localDataModel === null)
            return false
        if (pressType === Helpers.longPress)
            localDataModel.handleLongSelectPress()
        else
            localDataModel.handleSelectPress()
        return true
    }

    function buttonBackPressed(pressType) {
        return false
    }

    function detachModel() {
        localDataModel = null
    }
}
