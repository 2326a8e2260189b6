import QtQuick 2.7
import "Modules"

// The installer overview: every unit of every device, one row each (the
// unit's icon, name and value), under a heading with the device's name.
// The dial moves the highlight, select opens what the row's tile opens,
// back goes back and the menu button to the main menu. The highlight
// follows the model's currentIndex whenever the model sets it or publishes
// new rows.
Rectangle {
    id: page

    property QtObject localDataModel: null

    readonly property var rows: localDataModel ? localDataModel.menuItems : []

    signal emitDialEvent(var modelObject)

    color: Style.backgroundColor
    focus: true

    VX7ListView {
        id: list
        objectName: "overviewList"
        anchors.fill: parent
        model: page.rows
        view.section.property: "modelData.parentName"
        view.section.criteria: ViewSection.FullString
        view.section.delegate: Item {
            objectName: "sectionHeading"
            width: list.width
            // A heading is as high as a row, so that the list shows whole
            // rows.
            height: section !== "" ? Style.menuRowHeight : 0

            Text {
                objectName: "sectionText"
                anchors.left: parent.left
                anchors.leftMargin: Style.rowMargin
                anchors.right: parent.right
                anchors.rightMargin: Style.margin + Style.dialClearance
                anchors.verticalCenter: parent.verticalCenter
                visible: section !== ""
                elide: Text.ElideRight
                color: Style.valueTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.menuValueTextSize
                font.bold: true
                text: section
            }

            Rectangle {
                anchors.left: parent.left
                anchors.right: parent.right
                anchors.bottom: parent.bottom
                height: Style.sectionSeparatorHeight
                visible: section !== ""
                color: Style.sectionSeparatorColor
            }
        }
        delegate: Item {
            id: row

            readonly property QtObject item: modelData
            readonly property bool current: ListView.isCurrentItem

            objectName: "row" + index
            width: list.width
            height: Style.menuRowHeight

            Image {
                id: rowIcon
                objectName: "rowIcon"
                anchors.left: parent.left
                anchors.leftMargin: Style.rowMargin
                anchors.verticalCenter: parent.verticalCenter
                width: Style.menuRowIconSize
                height: Style.menuRowIconSize
                fillMode: Image.PreserveAspectFit
                source: row.item === null ? ""
                                          : row.current && row.item.iconSelected ? row.item.iconSelected
                                                                                 : Helpers.us(row.item.icon)
            }

            Text {
                objectName: "nameText"
                anchors.left: rowIcon.right
                anchors.leftMargin: Style.margin
                anchors.verticalCenter: parent.verticalCenter
                width: Style.overviewNameWidth
                elide: Text.ElideRight
                color: row.current ? Style.highlightedTextColor : Style.normalTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.menuTextSize
                text: row.item !== null ? Helpers.us(row.item.name) : ""
            }

            Text {
                objectName: "valueText"
                anchors.right: parent.right
                anchors.rightMargin: Style.margin + Style.dialClearance
                anchors.verticalCenter: parent.verticalCenter
                width: Style.overviewValueWidth
                horizontalAlignment: Text.AlignRight
                elide: Text.ElideLeft
                color: row.current ? Style.highlightedValueTextColor : Style.valueTextColor
                font.family: Style.defaultFont
                font.pixelSize: Style.menuValueTextSize
                text: row.item !== null ? Helpers.us(row.item.value) : ""
            }
        }
        onMoved: page.emitDialEvent({ "makeClick": true })
        // New rows: the highlight goes where the model has it.
        onModelChanged: page.followModel()
    }

    Connections {
        target: page.localDataModel
        function onCurrentIndexChanged() {
            page.followModel()
        }
    }

    Component.onCompleted: followModel()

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
            localDataModel.setSelectedIndex(list.currentIndex)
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
