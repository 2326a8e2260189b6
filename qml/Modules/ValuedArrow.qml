import QtQuick 2.5
import "."

// An arrow across the item's width, pointing right (or left), with a value
// and its unit in a box of the arrow's colour in its middle; the box is shown
// while there is a value.
Item {
    id: arrow

    property int thickness: 4
    property color color: "white"
    property color textColor: Style.backgroundColor
    property bool pointingLeft: false
    property string text: ""
    property string unit: ""
    property font font: Qt.font({"family": Style.defaultFont, "pixelSize": Style.producerTextSize})

    readonly property int headLength: 10
    implicitHeight: Math.max(box.height, 2 * headLength)

    // The shaft, along the width less the head.
    Rectangle {
        objectName: "shaft"
        x: arrow.pointingLeft ? arrow.headLength / 2 : 0
        width: Math.max(arrow.width - arrow.headLength / 2, 0)
        height: arrow.thickness
        anchors.verticalCenter: parent.verticalCenter
        color: arrow.color
    }

    // The head: two bars of 10 pixels turned by plus and minus 45 degrees.
    Repeater {
        model: [45, -45]
        Rectangle {
            objectName: "head"
            width: arrow.headLength
            height: arrow.thickness
            radius: arrow.thickness / 2
            color: arrow.color
            antialiasing: true
            x: arrow.pointingLeft ? 0 : arrow.width - width
            y: (arrow.height - height) / 2
            transformOrigin: arrow.pointingLeft ? Item.Left : Item.Right
            rotation: modelData
        }
    }

    Rectangle {
        id: box
        objectName: "valueBox"
        visible: arrow.text !== ""
        width: display.width + 4
        height: display.height
        radius: 3
        anchors.centerIn: parent
        color: arrow.color

        ValueUnitDisplay {
            id: display
            anchors.centerIn: parent
            value: arrow.text
            unit: arrow.unit
            font: arrow.font
            color: arrow.textColor
        }
    }
}
