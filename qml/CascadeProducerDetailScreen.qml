import QtQuick 2.5
import "Modules"

// One producer of a cascade: its drawing (power ring, flame, flow
// temperature) from the model's producer record, and the panel beside it.
// Back goes back, the menu button to the main menu; select does nothing here.
Rectangle {
    id: page

    property QtObject localDataModel: null
    readonly property QtObject producer: localDataModel ? localDataModel.producerInstance : null

    color: Style.backgroundColor

    CascadeProducerRepresentation {
        objectName: "producer"
        anchors.left: parent.left
        anchors.right: panel.left
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        flameOn: page.producer ? page.producer.heatEngineActive : false
        powerLevel: page.producer ? Math.round(page.producer.powerLevelReceived) : 0
        flowTemp: page.producer ? page.producer.flowTempValueReceived + " " + page.producer.flowTempUnitReceived : ""
        errorPresent: page.producer ? page.producer.lockingPresent : false
    }

    Rectangle {
        id: panel
        objectName: "panel"
        anchors.right: parent.right
        anchors.top: parent.top
        anchors.bottom: parent.bottom
        width: 266
        color: "#4a4a4a"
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
