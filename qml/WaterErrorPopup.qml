import QtQuick 2.5
import "Modules"

// The error popup of a water-pressure error: the popup of every error, with
// the installation's water pressure on a gauge beside the texts, its range
// and operating range from the appliance, and the pressure below it (alone
// while the range is not known).
ErrorPopup {
    id: waterPage

    sideContent: Component {
        Column {
            width: Style.errorGaugeDiameter
            spacing: Style.margin / 2

            // Drawn on the range the appliance gives; while there is none
            // the pressure stands alone.
            Gauge {
                id: gauge
                objectName: "waterGauge"
                visible: hasRange
                width: Style.errorGaugeDiameter
                numberTicks: Style.errorGaugeTicks
                minValue: waterPage.pressure("gaugeMinimumValue")
                maxValue: waterPage.pressure("gaugeMaximumValue")
                operatingRangeMinValue: waterPage.pressure("currentMinimumWaterPressure")
                // Read again whenever the scale changes: the gauge keeps the
                // nominal value within the maximum it had when it was set.
                operatingRangeNominalValue: Math.min(waterPage.pressure("operationalWaterPressure"), gauge.maxValue)
                operatingRangeMaxValue: waterPage.pressure("currentMaximumWaterPressure")
                currentValue: waterPage.pressure("currentWaterPressure")
            }

            Text {
                objectName: "waterPressure"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                color: Style.normalTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.menuTextSize
                //% "bar"
                text: waterPage.pressure("currentWaterPressure").toFixed(1) + " " + qsTrId("BAR")
            }
        }
    }

    // A pressure of the model; 0 while there is none.
    function pressure(name) {
        var model = waterPage.localDataModel
        return model && typeof model[name] === "number" ? model[name] : 0
    }
}
