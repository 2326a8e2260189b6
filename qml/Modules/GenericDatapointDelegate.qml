import QtQuick 2.5
import MenuItemType 1.0
import "."

// One row of a menu list, drawn from a menu row object (modelData): a check
// mark for a chosen entry, the row's icon, its name (running on the
// highlighted row when it is too long for it), and at the right its
// value (dimmed while the row is read-only, one step brighter on the
// highlight) or, for a row that opens a menu or a screen, the sub-item arrow. With sectionsEnabled a row whose section
// differs from the one above it gets a separator line on top.
Item {
    id: row

    readonly property QtObject item: modelData
    readonly property bool current: ListView.isCurrentItem
    property bool sectionsEnabled: false
    readonly property bool startsSection: {
        if (!sectionsEnabled || index <= 0 || !ListView.view || !ListView.view.model)
            return false
        var above = ListView.view.model[index - 1]
        return above !== undefined && above !== null && item !== null && above.sectionName !== item.sectionName
    }
    readonly property bool opensSomething: item !== null
                                           && (item.itemType === MenuItemType.STATIC_MENU
                                               || item.itemType === MenuItemType.WIDGET)

    objectName: "row" + index
    width: ListView.view ? ListView.view.width : 0
    height: Style.menuRowHeight

    Rectangle {
        objectName: "sectionSeparator"
        visible: row.startsSection
        anchors.top: parent.top
        anchors.left: parent.left
        anchors.right: parent.right
        height: Style.sectionSeparatorHeight
        color: Style.sectionSeparatorColor
    }

    // The check mark's column, there for every row of a list of choices so
    // that their names line up; the mark stands apart from the name.
    Text {
        id: checkMark
        objectName: "checkMark"
        anchors.left: parent.left
        anchors.leftMargin: Style.rowMargin
        anchors.verticalCenter: parent.verticalCenter
        width: row.item && row.item.checkable ? Style.checkMarkWidth : 0
        visible: row.item !== null && row.item.checkable && row.item.checked
        color: Style.normalTextColor
        font.family: Style.defaultFont
        font.pixelSize: Style.menuTextSize
        text: "\u2713"
    }

    Image {
        id: rowIcon
        objectName: "rowIcon"
        anchors.left: checkMark.right
        anchors.leftMargin: checkMark.width > 0 && width > 0 ? Style.margin : 0
        anchors.verticalCenter: parent.verticalCenter
        readonly property string path: row.item === null ? ""
                                       : row.current && row.item.iconSelected !== "" ? row.item.iconSelected
                                                                                     : row.item.icon
        width: path !== "" ? Style.menuRowIconSize : 0
        height: Style.menuRowIconSize
        fillMode: Image.PreserveAspectFit
        source: path
    }

    // A name too long for the row runs on the highlighted row.
    MarqueeText {
        id: nameText
        objectName: "nameText"
        anchors.left: rowIcon.right
        anchors.leftMargin: checkMark.width > 0 || rowIcon.width > 0 ? Style.margin : 0
        anchors.right: valueText.left
        anchors.rightMargin: Style.margin
        anchors.verticalCenter: parent.verticalCenter
        active: row.current
        color: row.current ? Style.highlightedTextColor : Style.normalTextColor
        font.pixelSize: Style.menuTextSize
        text: row.item !== null ? Helpers.us(row.item.name) : ""
    }

    Text {
        id: valueText
        objectName: "valueText"
        anchors.right: arrow.left
        anchors.rightMargin: Style.margin
        anchors.verticalCenter: parent.verticalCenter
        width: Math.min(implicitWidth, row.width / 2)
        horizontalAlignment: Text.AlignRight
        elide: Text.ElideLeft
        color: {
            var readOnly = row.item !== null && row.item.readOnly
            if (row.current)
                return readOnly ? Style.highlightedReadOnlyTextColor : Style.highlightedValueTextColor
            return readOnly ? Style.readOnlyTextColor : Style.valueTextColor
        }
        font.family: Style.defaultFont
        font.pixelSize: Style.menuValueTextSize
        text: row.item !== null ? row.item.value : ""
    }

    Text {
        id: arrow
        objectName: "subItemArrow"
        anchors.right: parent.right
        anchors.rightMargin: Style.margin + Style.dialClearance
        anchors.verticalCenter: parent.verticalCenter
        width: visible ? implicitWidth : 0
        visible: row.opensSomething && valueText.text === ""
        color: Style.normalTextColor
        font.family: Style.defaultFont
        font.pixelSize: Style.menuTextSize
        text: "\u203a"
    }
}
