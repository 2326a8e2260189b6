import QtQuick 2.5
import TickedMeterGaugeTemplate 1.0
import "."

// A dial with a needle: the painted TickedMeterGaugeTemplate over 270
// degrees from minValue at lower left to maxValue at lower right, with its
// green, orange and red range arcs, and a needle that swings to currentValue.
// The width is the dial's diameter; the empty bottom of the circle is cut
// off. A page that changes the limits after the first frame may call
// repaint().
Item {
    id: gauge

    property real currentValue: 0.0
    property alias minValue: dial.minValue
    property alias maxValue: dial.maxValue
    property alias operatingRangeMinValue: dial.operatingRangeMinValue
    property alias operatingRangeNominalValue: dial.operatingRangeNominalValue
    property alias operatingRangeMaxValue: dial.operatingRangeMaxValue
    property alias numberTicks: dial.numberTicks
    property alias color: dial.color
    property alias needleColor: needle.baseColor
    readonly property real diameter: width
    // Equal limits give no scale: the dial draws no ticks, range arcs or
    // labels, and no needle.
    readonly property bool hasRange: maxValue > minValue
    // Degrees of the dial per unit of value.
    readonly property real ratio: 270 / Math.max(maxValue - minValue, 0.1)
    // The needle's angle: 45 at minValue, limited to 0 ... 360.
    readonly property real needleRotation: hasRange ? Math.min(Math.max(45 + (currentValue - minValue) * ratio, 0), 360)
                                                    : 45

    height: diameter - (diameter / 2) * (1 - Math.cos(Math.PI / 4))

    function repaint() {
        dial.repaint()
    }

    Rectangle {
        anchors.fill: parent
        color: Style.backgroundColor
        radius: Style.gaugeRadius
    }

    Item {
        width: gauge.diameter
        height: gauge.diameter

        TickedMeterGaugeTemplate {
            id: dial
            objectName: "dial"
            anchors.fill: parent
            ratio: gauge.ratio
            color: Style.gaugeScaleColor
            operationalRangeColor: Style.gaugeOperationalColor
            aboveNominalValueColor: Style.gaugeAboveNominalColor
            alarmRangeColor: Style.gaugeAlarmColor
            backgroundColor: Style.backgroundColor

            // Without a scale a needle would point at nothing.
            Needle {
                id: needle
                objectName: "needle"
                visible: gauge.hasRange
                width: dial.width * 0.85
                height: dial.height * 0.85
                anchors.centerIn: parent
                length: 0.4 * dial.width
                baseColor: Style.gaugeNeedleColor
                middleColor: dial.backgroundColor
                rotation: gauge.needleRotation
                smooth: true

                Behavior on rotation {
                    SpringAnimation {
                        spring: 1
                        damping: 0.2
                    }
                }
            }
        }
    }

    Component.onCompleted: dial.initGaugeData()
}
