import QtQuick 2.7
import "Modules"

// A wait while the device decides what comes next: the model's title as
// the wait text above a ring round which a dot turns. No buttons of its own:
// the model leaves the page when the wait is over.
Rectangle {
    id: page

    property QtObject localDataModel: null

    color: Style.backgroundColor

    Text {
        id: waitText
        objectName: "waitText"
        anchors.bottom: spinner.top
        anchors.bottomMargin: 2 * Style.margin
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.margins: Style.margin
        horizontalAlignment: Text.AlignHCenter
        wrapMode: Text.WordWrap
        color: Style.normalTextColor
        font.family: Style.defaultFont
        font.pixelSize: Style.waitTextSize
        text: qsTrId("WAIT_SCREEN_WAIT_TEXT")
    }

    Item {
        id: spinner
        objectName: "spinner"
        anchors.centerIn: parent
        width: Style.waitSpinnerSize
        height: Style.waitSpinnerSize

        Rectangle {
            anchors.fill: parent
            radius: width / 2
            color: "transparent"
            border.width: Style.waitSpinnerBorder
            border.color: Style.waitSpinnerRingColor
        }

        // The dot sits on the ring; the item it rides on turns.
        Item {
            objectName: "spinnerTurn"
            anchors.fill: parent

            Rectangle {
                x: (parent.width - width) / 2
                y: (Style.waitSpinnerBorder - height) / 2
                width: Style.waitSpinnerDotSize
                height: Style.waitSpinnerDotSize
                radius: width / 2
                color: Style.waitSpinnerDotColor
            }

            RotationAnimation on rotation {
                objectName: "spinnerAnimation"
                from: 0
                to: 360
                duration: Style.waitSpinnerTurnMs
                loops: Animation.Infinite
                running: page.visible
            }
        }
    }
}
