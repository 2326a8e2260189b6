import QtQuick 2.5
import "."

// A value in bold with its unit beside it, a blank apart ("58.0 °C"), at
// 0.9 of the size but never below the smallest text.
Row {
    id: display

    property string value: ""
    property string unit: ""
    property font font: Qt.font({"family": Style.defaultFont, "pixelSize": Style.producerTextSize})
    property color color: Style.pipeTextColor

    // About the width of a blank of the font.
    spacing: unit !== "" ? Math.round(font.pixelSize / 3) : 0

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
        font.pixelSize: Math.max(Style.minimumTextSize, Math.round(display.font.pixelSize * 0.9))
        text: display.unit
    }
}
