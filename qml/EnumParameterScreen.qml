import QtQuick 2.7
import "Modules"

// The enumeration editor: the texts of the values the device accepts, the
// one it holds marked with a check, and for a zone icon each value's
// picture. Up and down move the highlight, stopping at the ends; select
// writes the highlighted value and leaves with a confirmation, back and
// menu leave without writing. The datapoint's description is at the bottom.
Rectangle {
    id: page

    property QtObject localDataModel: null

    readonly property var values: localDataModel ? localDataModel.valueList : []
    readonly property int markedIndex: localDataModel ? localDataModel.currentIndex : -1
    readonly property var icons: localDataModel && !Helpers.u(localDataModel.iconList) ? localDataModel.iconList : []
    readonly property var selectedIcons: localDataModel && !Helpers.u(localDataModel.iconSelectedList)
                                         ? localDataModel.iconSelectedList : []

    signal emitDialEvent(var modelObject)

    color: Style.backgroundColor
    focus: true

    VX7ListView {
        id: list
        objectName: "valueList"
        anchors.top: parent.top
        anchors.bottom: description.top
        anchors.left: parent.left
        anchors.right: parent.right
        model: page.values
        delegate: Item {
            id: row

            readonly property bool current: ListView.isCurrentItem
            readonly property string icon: index < page.icons.length ? Helpers.us(page.icons[index]) : ""

            objectName: "row" + index
            width: ListView.view ? ListView.view.width : 0
            height: Style.menuRowHeight

            Row {
                anchors.fill: parent
                anchors.leftMargin: Style.rowMargin
                spacing: Style.margin

                // The mark of the value the device holds, in a column of its
                // own apart from the text.
                Text {
                    objectName: "mark"
                    width: Style.checkMarkWidth
                    height: parent.height
                    verticalAlignment: Text.AlignVCenter
                    color: Style.activeMenuTextColor
                    font.family: Style.defaultFont
                    font.pixelSize: Style.menuTextSize
                    text: index === page.markedIndex ? "\u2713" : ""
                }

                Image {
                    objectName: "icon"
                    visible: row.icon !== ""
                    width: visible ? row.width / 10 : 0
                    height: Style.iconSmallHeight
                    anchors.verticalCenter: parent.verticalCenter
                    fillMode: Image.PreserveAspectFit
                    source: !visible ? "" : (row.current && index < page.selectedIcons.length
                                             ? page.selectedIcons[index] : row.icon)
                }

                MarqueeText {
                    objectName: "valueText"
                    width: row.width - x - Style.rowMargin - Style.dialClearance
                    height: parent.height
                    color: row.current ? Style.activeMenuTextColor : Style.inactiveMenuTextColor
                    font.family: Style.defaultFont
                    font.pixelSize: row.current ? Style.menuTextSize * 1.3 : Style.menuTextSize
                    active: row.current
                    text: modelData
                }
            }
        }
        onMoved: page.emitDialEvent({ "makeClick": true })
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

    // The highlight starts on the value the device holds (the first row when
    // it holds none listed).
    function followModel() {
        list.showIndex(localDataModel ? localDataModel.currentIndex : 0)
    }

    function buttonUpPressed(pressType, count) {
        list.decrementCurrentIndex(count)
    }

    function buttonDownPressed(pressType, count) {
        list.incrementCurrentIndex(count)
    }

    function buttonSelectPressed(pressType) {
        if (localDataModel)
            localDataModel.setSelectedIndex(list.currentIndex)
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
