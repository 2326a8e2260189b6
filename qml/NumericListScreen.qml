import QtQuick 2.7
import "Modules"

// The numeric editor over a short range: every value the datapoint takes, in
// steps from its minimum to its maximum, the current one large with its unit.
// Up goes towards the minimum, down towards the maximum, stopping at the
// ends; select writes the value and leaves with a confirmation, back and menu
// leave without writing. The description of the datapoint is at the bottom.
Rectangle {
    id: page

    property QtObject localDataModel: null

    readonly property var values: localDataModel ? localDataModel.valueList : []
    readonly property string unit: localDataModel ? Helpers.us(localDataModel.unit) : ""

    signal emitDialEvent(var modelObject)

    color: Style.backgroundColor
    focus: true

    // An odd number of whole rows, in the middle of the room above the
    // description: the current value stands at the centre with as many whole
    // rows above it as below it, none cut.
    VX7ListView {
        id: list
        objectName: "valueList"
        y: Math.floor((description.y - height) / 2)
        height: (2 * Math.max(0, Math.floor((description.y - Style.menuRowHeight) / (2 * Style.menuRowHeight))) + 1)
                * Style.menuRowHeight
        anchors.left: parent.left
        anchors.right: parent.right
        model: page.values
        centred: true
        delegate: Item {
            readonly property bool current: ListView.isCurrentItem

            objectName: "row" + index
            width: ListView.view ? ListView.view.width : 0
            height: Style.menuRowHeight

            Text {
                objectName: "valueText"
                anchors.fill: parent
                horizontalAlignment: Text.AlignHCenter
                verticalAlignment: Text.AlignVCenter
                color: parent.current ? Style.activeMenuTextColor : Style.inactiveMenuTextColor
                font.family: Style.defaultFont
                font.pixelSize: parent.current ? Style.mainScreenBarrelTextSize * 1.5 : Style.mainScreenBarrelTextSize
                text: parent.current && page.unit !== "" ? modelData + " " + page.unit : modelData
            }
        }
        onMoved: {
            page.emitDialEvent({ "makeClick": true })
            if (page.localDataModel)
                page.localDataModel.indexChanged(index)
        }
        // A new list: the current value goes where the model has it.
        onModelChanged: page.followModel()
    }

    DescriptionBox {
        id: description
        objectName: "descriptionBox"
        anchors.bottom: parent.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        description: page.localDataModel ? Helpers.us(page.localDataModel.description) : ""
        symbolicName: page.localDataModel ? Helpers.us(page.localDataModel.indexText) : ""
    }

    Connections {
        target: page.localDataModel
        function onCurrentIndexChanged() {
            page.followModel()
        }
    }

    Component.onCompleted: followModel()

    // The value the model has stands in the middle of the list.
    function followModel() {
        if (localDataModel)
            list.showIndex(localDataModel.currentIndex)
    }

    function buttonUpPressed(pressType, count) {
        list.decrementCurrentIndex(count)
    }

    function buttonDownPressed(pressType, count) {
        list.incrementCurrentIndex(count)
    }

    function buttonSelectPressed(pressType) {
        if (localDataModel && list.count > 0)
            localDataModel.setSelectedValue(Number(values[list.currentIndex]))
        navigationManager.confirmAndExit()
    }

    function buttonBackPressed(pressType) {
        navigationManager.goBack()
    }

    function buttonMenuPressed(pressType) {
        navigationManager.goToMenu()
    }

    function detachModel() {
        localDataModel = null
    }
}
