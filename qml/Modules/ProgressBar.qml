import QtQuick 2.5
import "."

// The bar of a progress page: filled to `progress` percent (held to 0..100),
// with a divider where each section of `sections` ends below 100.
Rectangle {
    id: bar

    property int progress: 0
    // Objects with an endPercentage.
    property var sections: []

    readonly property real fraction: Math.max(0, Math.min(100, progress)) / 100

    color: Style.progressTrackColor

    Rectangle {
        objectName: "progressFill"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: bar.width * bar.fraction
        color: Style.progressFillColor
    }

    Repeater {
        model: bar.sections
        delegate: Rectangle {
            readonly property int end: modelData && modelData.endPercentage !== undefined ? modelData.endPercentage : 100
            objectName: "sectionDivider"
            visible: end >= 0 && end < 100
            x: bar.width * end / 100 - width / 2
            width: Style.progressDividerWidth
            height: bar.height
            color: Style.progressDividerColor
        }
    }
}
