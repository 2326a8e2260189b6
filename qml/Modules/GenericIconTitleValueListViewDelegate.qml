import QtQuick 2.5
import "."

// One row of a list of entries with a picture (modes, devices, overview
// rows): the entry's icon (its selected variant while highlighted), its name
// (running on the highlighted row when it is too long for it) and its value
// at the right, from a row object (modelData) with the
// properties icon, iconSelected, name and value.
Item {
    id: row

    readonly property QtObject item: modelData
    readonly property bool current: ListView.isCurrentItem

    objectName: "row" + index
    width: ListView.view ? ListView.view.width : 0
    height: Style.menuRowHeight

    Image {
        id: rowIcon
        objectName: "rowIcon"
        anchors.left: parent.left
        anchors.leftMargin: Style.rowMargin
        anchors.verticalCenter: parent.verticalCenter
        readonly property string path: row.item === null ? ""
                                       : row.current && row.item.iconSelected ? row.item.iconSelected
                                                                              : (row.item.icon ? row.item.icon : "")
        width: path !== "" ? Style.menuRowIconSize : 0
        height: Style.menuRowIconSize
        fillMode: Image.PreserveAspectFit
        source: path
    }

    // A name too long for the row runs on the highlighted row.
    MarqueeText {
        objectName: "titleText"
        anchors.left: rowIcon.right
        anchors.leftMargin: rowIcon.width > 0 ? Style.margin : 0
        anchors.right: valueText.left
        anchors.rightMargin: Style.margin
        anchors.verticalCenter: parent.verticalCenter
        active: row.current
        color: row.current ? Style.highlightedTextColor : Style.normalTextColor
        font.pixelSize: Style.menuTextSize
        text: row.item !== null && row.item.name ? row.item.name : ""
    }

    Text {
        id: valueText
        objectName: "valueText"
        anchors.right: parent.right
        anchors.rightMargin: Style.margin + Style.dialClearance
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, row.width / 2)
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideLeft
        color: row.current ? Style.highlightedValueTextColor : Style.valueTextColor
        font.family: Style.defaultFont
        font.pixelSize: Style.menuValueTextSize
        text: row.item !== null && row.item.value ? row.item.value : ""
    }
}
