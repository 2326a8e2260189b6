import QtQuick 2.5
import "."

// A value in bold with its unit right behind it, of the same size (the
// drawings' texts are small already).
Row {
    id: display

    property string value: ""
    property string unit: ""
    property font font: Qt.font({"family": Style.defaultFont, "pixelSize": Style.producerTextSize})
    property color color: Style.pipeTextColor

    Text {
        id: valueText
        objectName: "valueText"
        color: display.color
        font.family: display.font.family
        font.pixelSize: display.font.pixelSize
        font.bold: true
        text: display.value
    }

    Text {
        objectName: "unitText"
        anchors.baseline: valueText.baseline
        color: display.color
        font.family: display.font.family
        font.pixelSize: display.font.pixelSize
        text: display.unit
    }
}
