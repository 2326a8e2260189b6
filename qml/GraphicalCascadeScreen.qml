import QtQuick 2.7
import Triangle 1.0
import "Modules"

// The cascade overview: the producers as a row of cells in node-id order,
// spread over the width of the page (a few stand wider apart, many scroll),
// below it the panel of the producer under the cursor, the low-loss header
// with its temperatures and pumps, and the cascade's heat demand. While the
// master function is off the row is hidden and covers tell how to enable it.
// The dial moves the cursor (no wrapping), select opens the producer's
// detail, back goes back and the menu button opens the cascade's settings.
Rectangle {
    id: page

    property QtObject localDataModel: null
    property real blinkOpacity: 1.0
    readonly property bool blinking: masterEnabled
                                     && ((producer !== null && producer.pumpActive)
                                         || (localDataModel !== null && (localDataModel.cascadePumpRunning
                                                                         || localDataModel.systemPumpRunning)))
    readonly property bool masterEnabled: localDataModel ? localDataModel.cascadeMasterEnabled : false
    readonly property var records: localDataModel ? localDataModel.menuItems : []
    readonly property QtObject producer: producers.currentIndex >= 0 && producers.currentIndex < records.length
                                         ? records[producers.currentIndex] : null
    readonly property string imageFolder: typeof resourcePath === "undefined" ? "qrc:/resources/" : resourcePath

    signal emitDialEvent(var modelObject)

    color: Style.backgroundColor

    ListView {
        id: producers
        objectName: "producers"

        // Each producer's share of the row: the page's width over the
        // producers, at least a cell and at most a few cells wide.
        readonly property real available: page.width - 2 * Style.margin - Style.dialClearance
        readonly property real slotWidth: Math.max(Style.cascadeCellWidth,
                                                   Math.min(Style.cascadeCellSlotMaximum * Style.cascadeCellWidth,
                                                            Math.floor(available / Math.max(1, count))))

        anchors.horizontalCenter: parent.horizontalCenter
        anchors.horizontalCenterOffset: -Style.dialClearance / 2
        width: Math.min(available, count * slotWidth)
        height: 160 - Style.statusBarHeight
        orientation: ListView.Horizontal
        keyNavigationEnabled: false
        interactive: false
        visible: page.masterEnabled
        model: page.records
        currentIndex: page.localDataModel ? page.localDataModel.currentIndex : 0
        delegate: Item {
            objectName: "cell" + index
            width: producers.slotWidth
            height: Style.cascadeCellHeight

            CascadeProducerRepresentationSmall {
                anchors.horizontalCenter: parent.horizontalCenter
                anchors.top: parent.top
                anchors.bottom: parent.bottom
                anchors.margins: Style.cascadeCellGap / 2
                width: Style.cascadeCellWidth - Style.cascadeCellGap
                blinkOpacity: page.blinkOpacity
                boilerSwitchRank: String(modelData.switchingRank)
                nodeID: String(modelData.nodeID)
                highlighted: index === producers.currentIndex
                powerLevelRequested: modelData.powerLevelRequested
                powerLevel: modelData.powerLevelReceived
                flowTempValue: modelData.flowTempValueReceived
                flowTempUnit: modelData.flowTempUnitReceived
                flameOn: modelData.heatEngineActive
                errorPresent: modelData.lockingPresent
            }
        }
    }

    Row {
        id: panels
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Style.cascadePanelHeight

        // The producer under the cursor.
        Rectangle {
            id: producerPanel
            objectName: "producerPanel"
            width: Style.cascadeProducerPanelWidth
            height: parent.height
            color: Style.cascadePanelColor
            border.color: Style.cascadePanelBorderColor
            border.width: 2

            Item {
                objectName: "warning"
                visible: page.producer !== null && page.producer.lockingPresent
                anchors.top: parent.top
                anchors.right: parent.right
                anchors.margins: 3
                width: 30 * 1.134
                height: 30

                Triangle { anchors.fill: parent; color: Style.normalTextColor }
                Triangle { anchors.fill: parent; anchors.margins: 2; color: Style.warningRingColor }
                Triangle { anchors.fill: parent; anchors.margins: 4; color: Style.warningFaceColor }
                Text {
                    anchors.horizontalCenter: parent.horizontalCenter
                    anchors.bottom: parent.bottom
                    anchors.bottomMargin: 4
                    color: Style.backgroundColor
                    font.family: Style.defaultFont
                    font.pixelSize: Style.producerTextSize + 3
                    font.bold: true
                    text: "!"
                }
            }

            // Hidden, not merely covered, while the cascade is off.
            Column {
                anchors.fill: parent
                anchors.margins: 6
                spacing: 4
                visible: page.masterEnabled

                Text {
                    objectName: "producerTitle"
                    color: Style.normalTextColor
                    font.family: Style.defaultFont
                    font.pixelSize: Style.producerTextSize + 2
                    font.bold: true
                    //% "BOILER"
                    text: page.producer ? Helpers.translated("BOILER", "BOILER") + " "
                                          + (page.producer.nodeID < 0 ? page.producer.instanceNumber
                                                                      : page.producer.nodeID)
                                        : ""
                }

                Row {
                    spacing: 4
                    Image {
                        width: Style.cascadeIconSize
                        height: Style.cascadeIconSize
                        source: page.imageFolder + "images/selected/Thermometer.png"
                    }
                    Text {
                        objectName: "producerFlow"
                        anchors.verticalCenter: parent.verticalCenter
                        color: Style.normalTextColor
                        font.family: Style.defaultFont
                        font.pixelSize: Style.producerTextSize
                        text: page.producer ? page.producer.flowTempValueReceived + " "
                                              + page.producer.flowTempUnitReceived : ""
                    }
                }

                Row {
                    spacing: 4
                    Image {
                        width: Style.cascadeIconSize
                        height: Style.cascadeIconSize
                        source: page.imageFolder + "images/selected/Cascade_flame.png"
                    }
                    Text {
                        objectName: "producerPower"
                        anchors.verticalCenter: parent.verticalCenter
                        color: Style.normalTextColor
                        font.family: Style.defaultFont
                        font.pixelSize: Style.producerTextSize
                        text: page.producer ? page.producer.powerValueReceived + " "
                                              + page.producer.powerUnitReceived : ""
                    }
                }

                Row {
                    objectName: "stateIcons"
                    spacing: 1
                    Repeater {
                        model: [
                            { "name": "Pump", "shown": page.producer !== null && page.producer.pumpActive, "blinks": true },
                            { "name": "Service", "shown": page.producer !== null && page.producer.serviceRequested },
                            { "name": "Antifrost_V3", "shown": page.producer !== null && page.producer.frostProtectActive },
                            { "name": "Chimney_sweep", "shown": page.producer !== null && page.producer.chimneySweep },
                            { "name": "DHW_v1", "shown": page.producer !== null && page.producer.DHWActive },
                            { "name": "CH_Off", "shown": page.producer !== null && !page.producer.CHPossible },
                            { "name": "DHW_Off_v1", "shown": page.producer !== null && !page.producer.DHWPossible }
                        ]
                        Image {
                            objectName: "state_" + modelData.name
                            visible: modelData.shown
                            width: 16
                            height: 16
                            opacity: modelData.blinks ? page.blinkOpacity : 1.0
                            source: page.imageFolder + "images/unselected/" + modelData.name + ".png"
                        }
                    }
                }
            }

            Rectangle {
                objectName: "producerCover"
                anchors.fill: parent
                visible: !page.masterEnabled
                color: Style.cascadePanelColor
                border.color: Style.cascadePanelBorderColor
                border.width: 2
            }
        }

        // The low-loss header.
        Rectangle {
            id: headerPanel
            objectName: "headerPanel"
            width: Style.cascadeHeaderPanelWidth
            height: parent.height
            color: Style.cascadePanelColor
            border.color: Style.cascadePanelBorderColor
            border.width: 2

            Rectangle {
                id: header
                anchors.horizontalCenter: parent.horizontalCenter
                y: 10
                width: 14
                height: 72
                color: Style.producerBodyColor
            }

            ValuedArrow {
                anchors.right: header.left
                y: header.y + 8
                width: 70
                color: Style.flowPipeColor
            }
            ValuedArrow {
                objectName: "systemFlow"
                anchors.left: header.right
                y: header.y + 8
                width: 80
                color: Style.flowPipeColor
                textColor: Style.pipeTextColor
                text: page.localDataModel ? page.localDataModel.flowTempValue : ""
                unit: page.localDataModel ? page.localDataModel.flowTempUnit : ""
            }
            ValuedArrow {
                anchors.left: header.right
                y: header.y + header.height - 12
                width: 80
                color: Style.returnPipeColor
                pointingLeft: true
            }
            ValuedArrow {
                objectName: "producerReturn"
                anchors.right: header.left
                y: header.y + header.height - 12
                width: 70
                color: Style.returnPipeColor
                pointingLeft: true
                text: page.localDataModel ? page.localDataModel.returnTempValue : ""
                unit: page.localDataModel ? page.localDataModel.returnTempUnit : ""
            }

            Image {
                objectName: "cascadePump"
                x: 22
                y: header.y + 24
                width: Style.cascadeIconSize
                height: Style.cascadeIconSize
                visible: page.localDataModel ? page.localDataModel.cascadePumpPresent : false
                opacity: page.localDataModel && page.localDataModel.cascadePumpRunning ? page.blinkOpacity : 0.5
                source: page.imageFolder + "images/unselected/Pump.png"
            }
            Image {
                objectName: "systemPump"
                x: parent.width - 22 - width
                y: header.y + 24
                width: Style.cascadeIconSize
                height: Style.cascadeIconSize
                visible: page.localDataModel ? page.localDataModel.systemPumpPresent : false
                opacity: page.localDataModel && page.localDataModel.systemPumpRunning ? page.blinkOpacity : 0.5
                source: page.imageFolder + "images/unselected/Pump.png"
            }

            Text {
                x: 0
                width: parent.width / 2
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 4
                horizontalAlignment: Text.AlignHCenter
                color: Style.normalTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.producerTextSize
                //% "Producer"
                text: Helpers.translated("PRODUCER", "Producer")
            }
            Text {
                x: parent.width / 2
                width: parent.width / 2
                anchors.bottom: parent.bottom
                anchors.bottomMargin: 4
                horizontalAlignment: Text.AlignHCenter
                color: Style.normalTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.producerTextSize
                //% "System"
                text: Helpers.translated("SYSTEM", "System")
            }

            Rectangle {
                objectName: "inactiveHint"
                anchors.fill: parent
                visible: !page.masterEnabled
                color: Style.cascadePanelColor
                border.color: Style.cascadePanelBorderColor
                border.width: 2

                Image {
                    id: information
                    x: 6
                    y: 6
                    width: Style.cascadeIconSize
                    height: Style.cascadeIconSize
                    source: page.imageFolder + "images/unselected/30x30/Information.png"
                }
                Text {
                    id: inactiveTitle
                    anchors.left: information.right
                    anchors.leftMargin: 6
                    anchors.verticalCenter: information.verticalCenter
                    color: Style.normalTextColor
                    font.family: Style.defaultFont
                    font.pixelSize: Style.producerTextSize + 1
                    font.bold: true
                    //% "Cascade inactive."
                    text: Helpers.translated("CASCADE_INACTIVE", "Cascade inactive.")
                }
                Text {
                    objectName: "inactiveText"
                    anchors.top: information.bottom
                    anchors.topMargin: 6
                    x: 6
                    width: parent.width - 12
                    wrapMode: Text.WordWrap
                    textFormat: Text.StyledText
                    color: Style.normalTextColor
                    font.family: Style.defaultFont
                    font.pixelSize: Style.producerTextSize
                    //% "Press"
                    //% "and enable master function to activate cascade."
                    text: Helpers.translated("PRESS", "Press") + " <img src=\"" + page.imageFolder
                          + "images/unselected/menu_button.png\" width=\"20\" height=\"20\"> "
                          + Helpers.translated("CASCADE_ENABLE_MASTER_FUNCTION_TO_ACTIVATE",
                                               "and enable master function to activate cascade.")
                }
            }
        }

        // The heat demand.
        Rectangle {
            objectName: "demandPanel"
            width: parent.width - Style.cascadeProducerPanelWidth - Style.cascadeHeaderPanelWidth
            height: parent.height
            color: Style.cascadePanelColor
            border.color: Style.cascadePanelBorderColor
            border.width: 2

            readonly property bool powerLeads: page.localDataModel ? page.localDataModel.cascadeAlgorithmPowerControlled
                                                                   : false

            Column {
                anchors.fill: parent
                anchors.margins: 6
                spacing: 4

                Image {
                    width: Style.cascadeIconSize
                    height: Style.cascadeIconSize
                    source: page.imageFolder + "images/unselected/CH_On.png"
                }

                Rectangle {
                    objectName: "demandTemperature"
                    width: parent.width
                    height: 24
                    visible: page.localDataModel ? page.localDataModel.heatDemandTemperatureValue !== "" : false
                    color: parent.parent.powerLeads ? Style.cascadePanelColor : Style.cascadeLeadingBoxColor
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        Image {
                            width: Style.cascadeIconSize
                            height: Style.cascadeIconSize
                            source: page.imageFolder + "images/selected/Thermometer.png"
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            color: Style.normalTextColor
                            font.family: Style.defaultFont
                            font.pixelSize: Style.producerTextSize
                            text: page.localDataModel ? page.localDataModel.heatDemandTemperatureValue + " "
                                                        + page.localDataModel.heatDemandTemperatureUnit : ""
                        }
                    }
                }

                Rectangle {
                    objectName: "demandPower"
                    width: parent.width
                    height: 24
                    visible: page.localDataModel ? page.localDataModel.heatDemandPowerLevelValue !== "" : false
                    color: parent.parent.powerLeads ? Style.cascadeLeadingBoxColor : Style.cascadePanelColor
                    Row {
                        anchors.verticalCenter: parent.verticalCenter
                        spacing: 4
                        Image {
                            width: Style.cascadeIconSize
                            height: Style.cascadeIconSize
                            source: page.imageFolder + "images/selected/Cascade_flame.png"
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            color: Style.normalTextColor
                            font.family: Style.defaultFont
                            font.pixelSize: Style.producerTextSize
                            text: page.localDataModel ? page.localDataModel.heatDemandPowerLevelValue + " "
                                                        + page.localDataModel.heatDemandPowerLevelUnit : ""
                        }
                    }
                }

                Text {
                    color: Style.normalTextColor
                    font.family: Style.defaultFont
                    font.pixelSize: Style.producerTextSize
                    //% "Demand"
                    text: Helpers.translated("DEMAND", "Demand")
                }
            }
        }
    }

    function buttonUpPressed(pressType, count) {
        if (!localDataModel || producers.currentIndex <= 0)
            return
        localDataModel.setCurrentIndex(producers.currentIndex - 1)
        emitDialEvent({ "makeClick": true })
    }

    function buttonDownPressed(pressType, count) {
        if (!localDataModel || producers.currentIndex >= producers.count - 1)
            return
        localDataModel.setCurrentIndex(producers.currentIndex + 1)
        emitDialEvent({ "makeClick": true })
    }

    function buttonSelectPressed(pressType) {
        if (localDataModel)
            localDataModel.setSelectedIndex(producers.currentIndex)
    }

    function buttonBackPressed(pressType) {
        navigationManager.goBack()
    }

    function buttonMenuPressed(pressType) {
        if (localDataModel)
            localDataModel.settingsButtonPushed()
    }

    function detachModel() {
        localDataModel = null
    }
}
