import QtQuick 2.5
import GenericGaugeTemplate 1.0
import "."

// One producer cell of the cascade overview, top to bottom: the rank badge
// (hidden for rank "0"), the producer with its power ring, flame, node label
// and error mark, and the flow pipe with the flow temperature (shown with
// the badge, while there is a value). A cell that is not highlighted is
// shaded. The flame shows while power is asked for or the flame burns; it
// stands still while it burns and otherwise follows blinkOpacity, which the
// page lends from the root's blink phase.
Item {
    id: cell

    property bool highlighted: false
    property string flowTempValue: ""
    property string flowTempUnit: ""
    property int powerLevelRequested: 0
    property int powerLevel: 0
    property string boilerSwitchRank: ""
    property string nodeID: ""
    property bool errorPresent: false
    property font font: Qt.font({"family": Style.defaultFont, "pixelSize": Style.producerTextSize})
    property bool flameOn: false
    property real radius: 3
    property real blinkOpacity: 1.0
    // Whether the flame blinks now (shown without burning).
    readonly property bool flameBlinking: flame.visible && !flameOn

    readonly property string imageFolder: (typeof resourcePath === "undefined" ? "qrc:/resources/" : resourcePath)
                                          + "images/"

    Rectangle {
        id: badge
        objectName: "rankBadge"
        visible: cell.boilerSwitchRank !== "0"
        width: 25
        height: 25
        radius: width / 2
        anchors.horizontalCenter: parent.horizontalCenter
        color: cell.highlighted ? Style.producerBodyColor : Style.producerOutlineColor
        border.color: Style.producerOutlineColor
        border.width: 3

        Rectangle {
            width: 17
            height: 17
            radius: width / 2
            anchors.centerIn: parent
            color: Style.producerBodyColor
            border.color: Style.producerRankColor
            border.width: 2

            Text {
                objectName: "rankText"
                anchors.centerIn: parent
                color: cell.highlighted ? Style.producerRankColor : Style.producerOutlineColor
                font.family: cell.font.family
                font.pixelSize: cell.font.pixelSize
                font.bold: true
                text: cell.boilerSwitchRank
            }
        }
    }

    Rectangle {
        id: body
        objectName: "producerBody"
        y: badge.height + 4
        width: cell.width
        height: cell.width * 1.5
        radius: cell.radius
        color: Style.producerBodyColor

        GenericGaugeTemplate {
            id: ring
            objectName: "powerRing"
            width: body.width * 0.7
            height: width
            anchors.horizontalCenter: parent.horizontalCenter
            y: body.width * 0.15
            minValue: 0
            maxValue: 100
            currentValue: cell.powerLevel
            rotationalOffset: 90
            rotationalSpan: 360
            clockwiseDirection: true
            strokeBackgroundColor: Style.producerRingColor
            strokeBackgroundThickness: 2
            strokeForegroundColor: Style.flowPipeColor
            strokeForegroundThickness: 4

            Image {
                id: flame
                objectName: "flame"
                width: 10
                height: 15
                anchors.centerIn: parent
                fillMode: Image.PreserveAspectFit
                source: cell.imageFolder + "selected/Cascade_flame_large.png"
                visible: (cell.powerLevelRequested > 0 && cell.powerLevelRequested < 0xFFFF) || cell.flameOn
                opacity: cell.flameOn ? 1.0 : cell.blinkOpacity
            }
        }

        Text {
            objectName: "nodeLabel"
            anchors.left: parent.left
            anchors.leftMargin: 3
            anchors.bottom: housing.top
            anchors.bottomMargin: 2
            // As the rank: black under the shade, where grey would not read.
            color: cell.highlighted ? Style.producerLabelColor : Style.producerOutlineColor
            font.family: cell.font.family
            font.pixelSize: cell.font.pixelSize
            text: cell.nodeID
        }

        // The housing line, with a notch of half the width in its middle.
        Item {
            id: housing
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 10
            height: 6

            Rectangle {
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                width: parent.width / 4
                height: 2
                color: Style.producerHousingColor
            }
            Rectangle {
                x: parent.width / 4
                width: parent.width / 2
                height: parent.height
                color: "transparent"
                border.color: Style.producerHousingColor
                border.width: 2
            }
            Rectangle {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: parent.width / 4
                height: 2
                color: Style.producerHousingColor
            }
        }

        Rectangle {
            objectName: "errorMark"
            visible: cell.errorPresent
            width: 10
            height: 10
            anchors.right: parent.right
            anchors.top: parent.top
            color: Style.producerErrorColor
            border.color: Style.producerOutlineColor
            border.width: 2
            opacity: cell.highlighted ? 1.0 : Style.producerErrorDimOpacity
        }
    }

    // The flow pipe, down from the producer to the bottom of the cell.
    Rectangle {
        id: pipe
        objectName: "flowPipe"
        anchors.top: body.bottom
        anchors.bottom: parent.bottom
        anchors.horizontalCenter: parent.horizontalCenter
        width: Style.pipeWidth
        color: Style.flowPipeColor
    }

    // The value stands over the shade, in a box of the shaded colour, so
    // that it reads on a cell that stands back as well.
    Rectangle {
        objectName: "flowBox"
        z: 1
        visible: cell.flowTempValue !== "" && badge.visible
        width: Math.max(flowText.width + 6, cell.width * 0.8)
        height: Style.pipeBoxHeight
        anchors.centerIn: pipe
        radius: 2
        color: cell.highlighted ? Style.flowPipeColor
                                : Qt.tint(Style.flowPipeColor, Qt.rgba(0, 0, 0, Style.producerShadeOpacity))

        ValueUnitDisplay {
            id: flowText
            anchors.centerIn: parent
            value: cell.flowTempValue
            unit: cell.flowTempUnit
            font: cell.font
            color: cell.highlighted ? Style.pipeTextColor : Style.producerPipeTextColor
        }
    }

    // Cells that are not highlighted stand back.
    Rectangle {
        objectName: "shade"
        anchors.fill: parent
        visible: !cell.highlighted
        color: Style.producerShadeColor
        opacity: Style.producerShadeOpacity
    }
}
