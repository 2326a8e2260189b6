import QtQuick 2.5
import GenericGaugeTemplate 1.0
import "."

// The large producer of the producer detail screen: the producer 120 by 175
// pixels with its power ring and flame, the housing line and the error mark,
// and below it the flow pipe (left) and the return pipe (right), each with
// its temperature in a box while there is one.
Item {
    id: producer

    property string flowTemp: ""
    property string returnTemp: ""
    property int powerLevel: 0
    // Not drawn: the mark stands on every producer of this screen.
    property bool errorPresent: false
    property font font: Qt.font({"family": Style.defaultFont, "pixelSize": Style.producerTextSize})
    property bool flameOn: false
    property real radius: 5

    implicitWidth: body.width
    implicitHeight: body.y + body.height + 60

    Rectangle {
        id: body
        objectName: "producerBody"
        y: 10
        width: 120
        height: 175
        anchors.horizontalCenter: parent.horizontalCenter
        radius: producer.radius
        color: Style.producerBodyColor

        GenericGaugeTemplate {
            objectName: "powerRing"
            width: 90
            height: 90
            anchors.horizontalCenter: parent.horizontalCenter
            y: 20
            minValue: 0
            maxValue: 100
            currentValue: producer.powerLevel
            rotationalOffset: 90
            rotationalSpan: 360
            clockwiseDirection: true
            strokeBackgroundColor: Style.producerRingColor
            strokeBackgroundThickness: 3
            strokeForegroundColor: Style.flowPipeColor
            strokeForegroundThickness: 7

            FlameSymbol {
                objectName: "flame"
                visible: producer.flameOn
                height: 40
                width: 28
                anchors.centerIn: parent
                outsideColor: Style.flowPipeColor
                insideColor: body.color
            }
        }

        // The housing line, with a notch of half the width in its middle.
        Item {
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.bottom: parent.bottom
            anchors.bottomMargin: 25
            height: 12

            Rectangle {
                anchors.left: parent.left
                anchors.bottom: parent.bottom
                width: parent.width / 4
                height: 6
                color: Style.producerHousingColor
            }
            Rectangle {
                x: parent.width / 4
                width: parent.width / 2
                height: parent.height
                radius: 4
                color: "transparent"
                border.color: Style.producerHousingColor
                border.width: 6
            }
            Rectangle {
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                width: parent.width / 4
                height: 6
                color: Style.producerHousingColor
            }
        }

        Rectangle {
            objectName: "errorMark"
            width: 18
            height: 18
            anchors.right: parent.right
            anchors.top: parent.top
            color: Style.producerErrorColor
            border.color: Style.producerOutlineColor
            border.width: 4
        }
    }

    Repeater {
        model: [{"name": "flow", "at": 0.25, "color": Style.flowPipeColor},
                {"name": "return", "at": 0.75, "color": Style.returnPipeColor}]

        Item {
            objectName: modelData.name + "Pipe"
            x: body.x + body.width * modelData.at - width / 2
            anchors.top: body.bottom
            anchors.bottom: parent.bottom
            width: 45
            readonly property string value: modelData.name === "flow" ? producer.flowTemp : producer.returnTemp

            Rectangle {
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.horizontalCenter: parent.horizontalCenter
                width: Style.pipeWidth
                color: modelData.color
            }

            Rectangle {
                objectName: modelData.name + "Box"
                visible: parent.value !== ""
                width: 45
                height: Style.pipeBoxHeight
                anchors.centerIn: parent
                color: modelData.color

                // White on the flow pipe's red, the page's dark colour on
                // the return pipe's blue (4.5 : 1 each).
                Text {
                    objectName: modelData.name + "Text"
                    anchors.centerIn: parent
                    color: modelData.name === "flow" ? Style.pipeTextColor : Style.returnPipeTextColor
                    font.family: producer.font.family
                    font.pixelSize: producer.font.pixelSize
                    font.bold: true
                    text: parent.parent.value
                }
            }
        }
    }
}
