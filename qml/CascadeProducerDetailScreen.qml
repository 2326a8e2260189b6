import QtQuick 2.5
import "Modules"

// One producer of a cascade: its drawing (power ring, flame, flow
// temperature) from the model's producer record at the left, and beside it
// what the record tells: the producer's name, its flow temperature, power
// and switching rank, and each state it is in now (pump running, service
// due, ...). Back goes back, the menu button to the main menu; select does
// nothing here.
Rectangle {
    id: page

    property QtObject localDataModel: null
    readonly property QtObject producer: localDataModel ? localDataModel.producerInstance : null
    readonly property string imageFolder: typeof resourcePath === "undefined" ? "qrc:/resources/" : resourcePath

    color: Style.backgroundColor

    CascadeProducerRepresentation {
        id: drawing
        objectName: "producer"
        anchors.left: parent.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: Style.producerDetailDrawingWidth
        flameOn: page.producer ? page.producer.heatEngineActive : false
        powerLevel: page.producer ? Math.round(page.producer.powerLevelReceived) : 0
        flowTemp: page.producer ? page.producer.flowTempValueReceived + " " + page.producer.flowTempUnitReceived : ""
        errorPresent: page.producer ? page.producer.lockingPresent : false
    }

    Column {
        id: panel
        objectName: "panel"
        anchors.left: drawing.right
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.leftMargin: Style.margin
        anchors.rightMargin: Style.margin + Style.dialClearance
        anchors.topMargin: Style.margin

        Text {
            objectName: "producerName"
            width: parent.width
            height: Style.producerDetailRowHeight
            verticalAlignment: Text.AlignVCenter
            elide: Text.ElideRight
            color: Style.normalTextColor
            font.family: Style.defaultFont
            font.pixelSize: Style.menuTextSize
            font.bold: true
            //% "BOILER"
            text: page.producer ? Helpers.translated("BOILER", "BOILER") + " "
                                  + (page.producer.nodeID < 0 ? page.producer.instanceNumber : page.producer.nodeID)
                                : ""
        }

        // What the producer reports: a name and its value in each row.
        Repeater {
            model: [
                //% "Flow temperature"
                { "id": "flow", "icon": "selected/Thermometer.png",
                  "name": Helpers.translated("FLOW_TEMP", "Flow temperature"),
                  "value": page.producer ? page.producer.flowTempValueReceived + " "
                                           + page.producer.flowTempUnitReceived : "" },
                //% "Power"
                { "id": "power", "icon": "selected/Cascade_flame.png",
                  "name": Helpers.translated("CASCADE_PRODUCER_POWER", "Power"),
                  "value": page.producer ? page.producer.powerValueReceived + " "
                                           + page.producer.powerUnitReceived : "" },
                //% "Switching rank"
                { "id": "rank", "icon": "",
                  "name": Helpers.translated("CASCADE_PRODUCER_RANK", "Switching rank"),
                  "value": page.producer && page.producer.switchingRank > 0 ? String(page.producer.switchingRank)
                                                                              : "--" }
            ]

            Item {
                objectName: "detail_" + modelData.id
                width: panel.width
                height: Style.producerDetailRowHeight

                Image {
                    id: detailIcon
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: Style.cascadeIconSize
                    height: Style.cascadeIconSize
                    visible: modelData.icon !== ""
                    source: modelData.icon !== "" ? page.imageFolder + "images/" + modelData.icon : ""
                }
                Text {
                    objectName: "name"
                    anchors.left: parent.left
                    anchors.leftMargin: Style.cascadeIconSize + Style.margin
                    anchors.right: value.left
                    anchors.rightMargin: Style.margin
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    color: Style.normalTextColor
                    font.family: Style.defaultFont
                    font.pixelSize: Style.menuValueTextSize
                    text: modelData.name
                }
                Text {
                    id: value
                    objectName: "value"
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    color: Style.valueTextColor
                    font.family: Style.defaultFont
                    font.pixelSize: Style.menuValueTextSize
                    text: modelData.value
                }
            }
        }

        Rectangle {
            width: parent.width
            height: Style.sectionSeparatorHeight
            color: Style.sectionSeparatorColor
        }

        // The states the producer is in now, each with its picture.
        Repeater {
            model: [
                //% "Locking error"
                { "id": "locked", "icon": "", "shown": page.producer !== null && page.producer.lockingPresent,
                  "name": Helpers.translated("CASCADE_PRODUCER_LOCKED", "Locking error") },
                //% "Pump running"
                { "id": "pump", "icon": "unselected/Pump.png", "shown": page.producer !== null && page.producer.pumpActive,
                  "name": Helpers.translated("CASCADE_PRODUCER_PUMP_ON", "Pump running") },
                //% "Service due"
                { "id": "service", "icon": "unselected/Service.png",
                  "shown": page.producer !== null && page.producer.serviceRequested,
                  "name": Helpers.translated("CASCADE_PRODUCER_SERVICE", "Service due") },
                //% "Frost protection"
                { "id": "frost", "icon": "unselected/Antifrost_V3.png",
                  "shown": page.producer !== null && page.producer.frostProtectActive,
                  "name": Helpers.translated("CASCADE_PRODUCER_FROST_PROTECTION", "Frost protection") },
                //% "Chimney sweep test"
                { "id": "chimney", "icon": "unselected/Chimney_sweep.png",
                  "shown": page.producer !== null && page.producer.chimneySweep,
                  "name": Helpers.translated("CASCADE_PRODUCER_CHIMNEY_SWEEP", "Chimney sweep test") },
                //% "Heating hot water"
                { "id": "dhw", "icon": "unselected/DHW_v1.png", "shown": page.producer !== null && page.producer.DHWActive,
                  "name": Helpers.translated("CASCADE_PRODUCER_DHW_ACTIVE", "Heating hot water") },
                //% "Central heating off"
                { "id": "chOff", "icon": "unselected/CH_Off.png", "shown": page.producer !== null && !page.producer.CHPossible,
                  "name": Helpers.translated("CASCADE_PRODUCER_CH_OFF", "Central heating off") },
                //% "Hot water off"
                { "id": "dhwOff", "icon": "unselected/DHW_Off_v1.png",
                  "shown": page.producer !== null && !page.producer.DHWPossible,
                  "name": Helpers.translated("CASCADE_PRODUCER_DHW_OFF", "Hot water off") }
            ]

            Item {
                objectName: "state_" + modelData.id
                visible: modelData.shown
                width: panel.width
                height: visible ? Style.producerDetailRowHeight : 0

                Image {
                    anchors.left: parent.left
                    anchors.verticalCenter: parent.verticalCenter
                    width: Style.cascadeIconSize
                    height: Style.cascadeIconSize
                    visible: modelData.icon !== ""
                    source: modelData.icon !== "" ? page.imageFolder + "images/" + modelData.icon : ""
                }
                // The locking error's mark, as the drawing shows it.
                Rectangle {
                    anchors.left: parent.left
                    anchors.leftMargin: (Style.cascadeIconSize - width) / 2
                    anchors.verticalCenter: parent.verticalCenter
                    visible: modelData.icon === ""
                    width: Style.cascadeIconSize * 0.7
                    height: width
                    color: Style.producerErrorColor
                    border.color: Style.producerOutlineColor
                    border.width: 2
                }
                Text {
                    objectName: "name"
                    anchors.left: parent.left
                    anchors.leftMargin: Style.cascadeIconSize + Style.margin
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    elide: Text.ElideRight
                    color: Style.normalTextColor
                    font.family: Style.defaultFont
                    font.pixelSize: Style.menuValueTextSize
                    text: modelData.name
                }
            }
        }
    }

    function buttonBackPressed(pressType) {
        if (localDataModel)
            localDataModel.goBack()
    }

    function buttonMenuPressed(pressType) {
        if (localDataModel)
            localDataModel.goToMenu()
    }

    function detachModel() {
        localDataModel = null
    }
}
